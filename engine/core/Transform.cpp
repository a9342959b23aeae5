/*
 * World poses are not stored: each read walks the parent links up to the root, so moving a parent
 * shows in its descendants at once, and deep hierarchies pay for every read. World setters convert
 * their argument into the parent's space and store only local values. Hierarchy edits keep parent_
 * and the parent's children_ in agreement, which every walk up or down relies on.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

namespace eng {

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so it is approximate under a turned child: with
// parent scale (2,1,1) and a child turned 90 degrees about z, x reads 2 although the child's x
// axis lies along the parent's unscaled y.
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quat& q) {
  localRotation_ = glm::normalize(parent_ ? math::Inverse(parent_->rotation()) * q : q);
}

Mat4 Transform::localToWorldMatrix() const {
  const Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
  return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::TransformVector(const Vec3& v) const {
  // w = 0 drops the translation but keeps scale, unlike TransformDirection, which only rotates.
  return Vec3(localToWorldMatrix() * Vec4(v, 0.0f));
}

void Transform::Translate(const Vec3& delta, Space space) {
  // A Self move follows the object's axes but is measured in world units, since TransformDirection
  // applies no scale.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  const Quat turn = math::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * turn);
  else SetRotation(turn * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  const Quat turn = math::AngleAxis(degrees, axis);
  if (space == Space::Self) SetLocalRotation(localRotation_ * turn);
  else SetRotation(turn * rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 direction = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (math::SqrMagnitude(direction) < 1e-12f) return;
  SetRotation(math::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the object itself, so self-parenting is refused too; a cycle would make the
  // parent walks endless.
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("SetParent refused: \"" + gameObject_.name + "\" cannot become a child of its own descendant");
    return;
  }
  // Read before the links change, because these values depend on the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  // A hierarchy lives in one scene: were this object left in its own, unloading that scene would
  // free it while a parent in another scene (one that survives loads) still lists it.
  if (parent_ && &parent_->gameObject_.scene() != &gameObject_.scene()) MoveToScene(parent_->gameObject_.scene());
  // Runs after the links and scene are settled but before the world pose is restored, so it sees
  // the old local values under the new parent.
  gameObject_.OnParentChanged();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 6 under parent scale 2 stores 3; a zero parent axis stores the world value,
    // avoiding a division by zero.
    localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
}

void Transform::MoveToScene(Scene& target) {
  if (std::unique_ptr<GameObject> owned = gameObject_.scene().Release(gameObject_)) target.Adopt(std::move(owned));
  for (Transform* child : children_) child->MoveToScene(target);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// An empty path returns this object. Each step takes the first child of that name, active or not,
// without backtracking: if two children are called "Panel" and only the second holds "Button",
// "Panel/Button" gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->gameObject_.name == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The other siblings keep their order: moving A in [A, B, C] gives [B, C, A].
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
}

}  // namespace eng
