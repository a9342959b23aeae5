#pragma once
// The combat mech the robot climbs into. While it has control it walks forward and back at one
// speed, turns on the spot, fires its gun while the primary pointer button is held (at most every
// 0.5 s) and feeds its animator each physics step; in every state it is pushed down by a fall
// velocity that only grows (its character controller keeps it on the ground). The robot switches
// it on (`activated`) and hands it the player's input (`canControll`).

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/CharacterController.h"

namespace eng {
class Input;
}  // namespace eng

namespace game {

class MechControll : public eng::Component {
 public:
  eng::Vec3 moveDirection{0.0f};         // fall velocity; only y changes
  eng::Ref<eng::GameObject> sitPoint;     // the seat the robot is put into
  eng::TemplateRef bulletPrefab;          // what the gun fires
  eng::Ref<eng::GameObject> gun;          // the muzzle
  bool activated = false;                 // powered (the animator's "controll")
  bool canControll = false;               // takes the player's input
  bool firing = false;
  float _walkSpeed = 2;                   // units per second, whatever the stick's deflection
  float rotationSpeed = 60;               // degrees per second at full stick
  float gravity = 10;
  float speed = 5;                        // multiplier of the fall velocity
  float shootTime = 1;                    // game time from which the next shot is allowed

  eng::Animator* animator() const { return _animator; }
  eng::CharacterController* charCtrl() const { return _charCtrl; }
  float speedAxis() const { return _speed; }
  float strafe() const { return _strafe; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static constexpr float kShotInterval = 0.5f;
  // Holds the gun down like the primary pointer button, for a game controller and the screen.
  static constexpr const char* kFireButton = "MechFire";

 private:
  void Fire();
  static bool FireHeld(const eng::Input& input);

  eng::Animator* _animator = nullptr;
  eng::CharacterController* _charCtrl = nullptr;
  float _speed = 0, _strafe = 0;
};

}  // namespace game
