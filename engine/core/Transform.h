#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
// Every game object owns exactly one; parent and children are plain links kept consistent by the
// scene (a child never outlives its parent).

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;
class Scene;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return gameObject_; }

  // ---- local pose (relative to the parent) ----
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  void SetLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) { localRotation_ = math::Euler(e); }

  // ---- world pose ----
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 forward() const { return rotation() * math::kForward; }
  Vec3 right() const { return rotation() * math::kRight; }
  Vec3 up() const { return rotation() * math::kUp; }
  // Turns the object so that its forward is `direction` (up kept as close to world up as it can).
  void SetForward(const Vec3& direction) { SetRotation(math::LookRotation(direction, math::kUp)); }

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return math::Inverse(rotation()) * d; }
  Vec3 TransformVector(const Vec3& v) const;

  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = math::kUp);

  // ---- hierarchy ----
  Transform* parent() const { return parent_; }
  Transform& root();
  // Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
  // A null parent makes the object a root. Refuses (and logs) cycles.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path of names separated by '/' ("Panel/Button"); null if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;  // true for itself, as engines usually do
  int GetSiblingIndex() const;
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;
  // Hands this object and its descendants over to `target`.
  void MoveToScene(Scene& target);
  void DetachFromParent();

  GameObject& gameObject_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{math::kIdentity};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace eng
