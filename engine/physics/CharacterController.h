#pragma once
// An upright capsule moved by code: Move(delta) slides along walls, climbs steps up to
// `stepOffset`, walks slopes up to `slopeLimit`, and stops on the ground. It collides with static
// colliders and rigid bodies (it does not push them; dynamic bodies bounce off it) and enters
// trigger volumes like a body. The capsule keeps `skinWidth` of air around it, so a controller
// standing on the ground has its capsule bottom that much above the surface.
//
// The capsule stays vertical whatever the object's rotation; `center` is in local units and the
// radius scales with the larger horizontal scale, the height with the vertical one.

#include <cstdint>

#include "engine/physics/Collider.h"

namespace eng {

namespace CollisionFlags {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t Sides = 1;  // touched a wall or a slope too steep to walk
inline constexpr uint32_t Above = 2;  // touched a ceiling
inline constexpr uint32_t Below = 4;  // stands on walkable ground
}  // namespace CollisionFlags

class CharacterController : public Collider {
 public:
  float radius = 0.5f;             // local units
  float height = 2.0f;             // total, caps included
  float stepOffset = 0.3f;         // metres of ledge it walks up
  float slopeLimit = 45.0f;        // degrees; steeper surfaces count as walls
  float skinWidth = 0.08f;         // metres of clearance kept to every surface
  float minMoveDistance = 0.001f;  // metres; shorter moves are ignored

  // Moves by `motion` (world space, metres) as far as the world allows. Returns CollisionFlags.
  uint32_t Move(const Vec3& motion);
  // Moves at `speed` (m/s, its y ignored) for this frame's delta time, falling under the
  // world's gravity while not grounded. Returns isGrounded().
  bool SimpleMove(const Vec3& speed);

  bool isGrounded() const { return (flags_ & CollisionFlags::Below) != 0; }
  uint32_t collisionFlags() const { return flags_; }
  // Distance actually moved by the last Move, divided by that frame's delta time.
  Vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;

 private:
  uint32_t flags_ = CollisionFlags::None;
  Vec3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;  // SimpleMove's accumulated gravity, m/s
};

}  // namespace eng
