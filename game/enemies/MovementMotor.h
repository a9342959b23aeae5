#pragma once
// Base of the droid motors: holds what the brain wants (IMovementMotor) and the body's rigid body.
// The motors turn it into forces each physics step, only while the droid's brain is ready.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/IMovementMotor.h"

namespace game {

class AI;

class MovementMotor : public eng::Component, public IMovementMotor {
 public:
  eng::Vec3 movementDirection() const override { return movementDirection_; }
  void SetMovementDirection(const eng::Vec3& d) override { movementDirection_ = d; }
  eng::Vec3 movementTarget() const override { return movementTarget_; }
  void SetMovementTarget(const eng::Vec3& t) override { movementTarget_ = t; }
  eng::Vec3 facingDirection() const override { return facingDirection_; }
  void SetFacingDirection(const eng::Vec3& d) override { facingDirection_ = d; }

  // The body's rigid body, looked up on first use on this object.
  eng::Rigidbody* rigidbody();
  // The first brain on this object or below, looked up on first use.
  AI* ai();
  // The facing direction, or the movement direction when no facing is wanted.
  eng::Vec3 WantedFacing() const;

 private:
  eng::Vec3 movementDirection_{0.0f};
  eng::Vec3 movementTarget_{0.0f};
  eng::Vec3 facingDirection_{0.0f};
  eng::Ref<eng::Rigidbody> _rigidbody;
  eng::Ref<AI> _ai;
};

}  // namespace game
