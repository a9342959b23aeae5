#pragma once
// The flying motor: pushes the body towards the wanted velocity in all three axes, lifts it when
// the ground is nearer than hoverHeight, turns it towards the wanted facing and banks into turns.

#include "game/enemies/MovementMotor.h"

namespace eng {
class PhysicsWorld;
}

namespace game {

class HoverMovementMotor : public MovementMotor {
 public:
  float hoverHeight = 1.2f;
  float flyingSpeed = 5;
  float flyingSnappyness = 2;
  bool turn = true;
  float turningSpeed = 3;       // largest turn asked for, degrees
  float turningSnappyness = 3;
  float bankingAmount = 1;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionStay(const eng::Collision& collision) override;

 private:
  eng::PhysicsWorld* physics_ = nullptr;  // owned by the world, which outlives its components
};

}  // namespace game
