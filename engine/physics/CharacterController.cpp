#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

using physics::SweepHit;

// One Move, in the three passes engines use: up by the step height, along the ground sliding
// on walls, then down by the step height plus any fall. Positions are the capsule's centre.
class Mover {
 public:
  Mover(physics::BulletScene& scene, physics::ColliderState& self, const CharacterController& cc, float reach)
      : scene_(scene),
        self_(self),
        skin_(std::max(0.0f, cc.skinWidth)),
        minWalkableY_(std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad) - 1e-4f),
        groundReach_(reach) {}

  Vec3 position;
  uint32_t flags = CollisionFlags::None;

  // Moves by `delta` until something blocks; the hit's fraction becomes the share travelled.
  SweepHit Travel(const Vec3& delta) {
    const float length = math::Magnitude(delta);
    if (length < 1e-7f) return {};
    const Vec3 dir = delta / length;
    SweepHit hit = scene_.Sweep(self_, Pose(), dir * (length + skin_));
    if (!hit.collider) {
      position += delta;
      return hit;
    }
    const float travel = std::clamp(hit.fraction * (length + skin_) - skin_, 0.0f, length);
    position += dir * travel;
    hit.fraction = travel / length;
    return hit;
  }

  // A contact normal at an edge leans; the surface under the capsule says what it stands on.
  bool Walkable(const SweepHit& hit) {
    if (hit.normal.y >= minWalkableY_) return true;
    const physics::QueryFilter solidsButSelf{kAllLayers, false, self_.object.get()};
    const auto below = scene_.Raycast(position, -math::kUp, groundReach_, solidsButSelf, scene_.scratch());
    return below && below->normal.y >= minWalkableY_;
  }

  void Up(float distance, float wantedRise) {
    if (distance <= 0.0f) return;
    const SweepHit hit = Travel(Vec3(0.0f, distance, 0.0f));
    if (hit.collider && hit.fraction * distance < wantedRise - 1e-5f) flags |= CollisionFlags::Above;
  }

  void Side(Vec3 remaining) {
    const Vec3 wanted = remaining;
    for (int i = 0; i < 4 && math::SqrMagnitude(remaining) > 1e-12f; ++i) {
      const SweepHit hit = Travel(remaining);
      if (!hit.collider) return;
      Vec3 left = remaining * (1.0f - hit.fraction);
      // Walls stop the part of the motion that goes into them; the rest slides along.
      if (hit.normal.y < minWalkableY_) flags |= CollisionFlags::Sides;
      const Vec3 across = math::Normalized(Vec3(hit.normal.x, 0.0f, hit.normal.z));
      if (across == Vec3(0.0f)) return;
      left -= across * math::Dot(left, across);
      if (math::Dot(left, wanted) <= 0.0f) return;
      remaining = left;
    }
  }

  // Returns whether it ended on walkable ground; `support` is where it touched last.
  bool Down(float distance, Vec3& support) {
    if (distance <= 0.0f) return false;
    Vec3 remaining(0.0f, -distance, 0.0f);
    for (int i = 0; i < 3 && math::SqrMagnitude(remaining) > 1e-12f; ++i) {
      const SweepHit hit = Travel(remaining);
      if (!hit.collider) return false;
      support = hit.point;
      if (Walkable(hit)) {
        flags |= CollisionFlags::Below;
        return true;
      }
      // Too steep to stand on: slide down along it.
      flags |= CollisionFlags::Sides;
      remaining = math::ProjectOnPlane(remaining * (1.0f - hit.fraction), hit.normal);
      if (remaining.y >= 0.0f) return false;
    }
    return false;
  }

  // One piece of a move: up by the step (and any rise), along, then down again (and any fall).
  // A step is only a step if what it lands on is no higher than `step` above where the feet
  // were: otherwise the piece is walked again without stepping.
  bool Piece(const Vec3& side, float vertical, float step, float halfHeight) {
    const Vec3 start = position;
    const uint32_t startFlags = flags;
    const float feet = start.y - halfHeight;
    for (const float stepUp : {step, 0.0f}) {
      position = start;
      flags = startFlags;
      const float rise = std::max(vertical, 0.0f);
      Up(rise + stepUp, rise);
      const float moved = position.y - start.y;
      const float climbed = std::max(0.0f, moved - std::min(rise, moved));
      Side(side);
      Vec3 support(0.0f);
      const bool grounded = Down(climbed + std::max(-vertical, 0.0f), support);
      if (stepUp <= 0.0f) return grounded;
      const bool tooHigh = grounded ? support.y - feet > step + 1e-3f : position.y > start.y + 1e-4f;
      if (!tooHigh) return grounded;
    }
    return false;
  }

  // Looks for ground within `distance` below without moving there unless it is walkable.
  bool Snap(float distance) {
    const Vec3 start = position;
    const SweepHit hit = Travel(Vec3(0.0f, -distance, 0.0f));
    if (hit.collider && Walkable(hit)) {
      flags |= CollisionFlags::Below;
      return true;
    }
    position = start;
    return false;
  }

  Vec3 Depenetrate() {
    Vec3 total(0.0f);
    for (int i = 0; i < 2; ++i) {
      scene_.MoveOwnObject(self_, Pose());
      const Vec3 push = scene_.Depenetration(self_);
      if (math::SqrMagnitude(push) < 1e-10f) break;
      position += push;
      total += push;
    }
    return total;
  }

 private:
  btTransform Pose() const { return btTransform(btQuaternion::getIdentity(), physics::ToBt(position)); }

  physics::BulletScene& scene_;
  physics::ColliderState& self_;
  float skin_;
  float minWalkableY_;
  float groundReach_;
};

}  // namespace

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = 1;
  return s;
}

uint32_t CharacterController::Move(const Vec3& motion) {
  physics::ColliderState* self = physics::Internals::State(*this);
  if (!self) {
    Log::Warning("CharacterController.Move called on inactive controller \"" + gameObject().name + "\"");
    return CollisionFlags::None;
  }
  if (math::Magnitude(motion) < minMoveDistance || std::isnan(motion.x + motion.y + motion.z)) {
    velocity_ = Vec3(0.0f);
    return flags_;
  }
  physics::BulletScene& scene = *self->scene;
  scene.PrepareMover(*self);
  const bool wasGrounded = isGrounded();
  const btTransform startPose = physics::BulletScene::ShapePose(*self);
  const Vec3 start = physics::ToVec3(startPose.getOrigin());

  const Vec3 scale = glm::abs(transform().lossyScale());
  const float halfHeight = std::max(height * scale.y * 0.5f, radius * std::max(scale.x, scale.z));
  const float step = std::max(0.0f, stepOffset);
  const float reach = halfHeight + step + 2.0f * skinWidth;

  // Long moves go in pieces, so that each piece rises at most a step on a slope.
  const Vec3 horizontal(motion.x, 0.0f, motion.z);
  const float horizontalLength = math::Magnitude(horizontal);
  const float piece = std::max(0.05f, std::min(radius * std::max(scale.x, scale.z), step > 0.0f ? step : radius));
  const int pieces = std::clamp(static_cast<int>(std::ceil(horizontalLength / piece)), 1, 64);

  Mover m(scene, *self, *this, reach);
  m.position = start;
  const Vec3 side = horizontal / static_cast<float>(pieces);
  const float vertical = motion.y / static_cast<float>(pieces);
  const float stepUp = horizontalLength > 0.0f ? step : 0.0f;
  bool grounded = false;
  for (int i = 0; i < pieces; ++i) grounded = m.Piece(side, vertical, stepUp, halfHeight);
  // Walking down a slope or off a small step: keep to the ground instead of floating off.
  if (!grounded && wasGrounded && motion.y <= 0.0f && step > 0.0f) m.Snap(step);
  m.Depenetrate();

  const Vec3 shapeOffset = start - transform().position();
  transform().SetPosition(m.position - shapeOffset);
  scene.PrepareMover(*self);
  flags_ = m.flags;
  const float dt = time().deltaTime;
  velocity_ = dt > 0.0f ? (m.position - start) / dt : Vec3(0.0f);
  return flags_;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
  const float dt = time().deltaTime;
  fallSpeed_ = isGrounded() ? 0.0f : fallSpeed_ + world().system<PhysicsWorld>().gravity().y * dt;
  Move(Vec3(speed.x, fallSpeed_, speed.z) * dt);
  if (isGrounded()) fallSpeed_ = 0.0f;
  return isGrounded();
}

}  // namespace eng
