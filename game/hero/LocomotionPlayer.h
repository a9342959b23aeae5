#pragma once
// The robot on foot: each frame it reads the stick relative to the main camera and feeds its
// animator (Locomotion), notices the mount trigger ("MountPoint") of a mech, climbs in on E and
// climbs out while F is held, handing control to the mech and back through two timed sequences:
//
//   E (inside a mount trigger, on foot): placed on the mount point, drivingMech, root motion on;
//     4.5 s later the mech is activated and the robot sits on its seat (root motion off),
//     2 s after that the mech takes the input and switchCam is set.
//   F held (driving, seated): root motion on, the mech loses input and power;
//     2 s later drivingMech clears and the robot is freed from the seat,
//     2 s after that it stands on the mount point turned to the mech's heading, switchCam clear.
//
// F is tested as held: every frame it holds while driving and seated starts one more dismount,
// until the first one clears drivingMech; each runs to its end. A game controller and the
// on-screen controls press E and F through the virtual buttons "MountMech" and "LeaveMech".

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hero/Locomotion.h"

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class Input;
}

namespace game {

class MechControll;

class LocomotionPlayer : public eng::Component {
 public:
  static constexpr float kClimbInSeconds = 4.5f;
  static constexpr float kSeatingSeconds = 2.0f;
  static constexpr float kClimbOutSeatedSeconds = 2.0f;
  static constexpr float kClimbOutFreeSeconds = 2.0f;
  static constexpr float kSeatRaise = 0.1f;
  static constexpr float kSpeedScale = 6;       // the animator's speed runs 0..6
  static constexpr float kDirectionScale = 180; // and its direction in degrees

  eng::Ref<eng::GameObject> currentMech;  // the mech whose mount trigger was entered last
  eng::Ref<eng::GameObject> mountPoint;   // that mech's child "MountPoint"
  bool drivingMech = false;
  bool canMountMech = false;
  bool switchCam = false;
  eng::Animator* animator = nullptr;
  float speed = 0;
  float direction = 0;
  std::unique_ptr<Locomotion> locomotion;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  eng::Routine getOnMech();
  eng::Routine getOffMech();

  // The MechControll of currentMech, or null.
  MechControll* mech() const;
  // How many dismount sequences are under way (F held for several frames starts several).
  int dismountsUnderWay() const { return dismounts_; }

  static constexpr const char* kMountPointName = "MountPoint";
  // The virtual buttons that stand for E and F on a game controller and on screen.
  static constexpr const char* kMountButton = "MountMech";
  static constexpr const char* kLeaveButton = "LeaveMech";
  static constexpr const char* kLocomotionStates[] = {"Locomotion.Idle", "Locomotion.WalkRun", "Locomotion.TurnOnSpot",
                                                      "Locomotion.PlantNTurnLeft", "Locomotion.PlantNTurnRight"};

 private:
  static bool MountPressed(const eng::Input& input);
  static bool LeaveHeld(const eng::Input& input);
  void TryMount();
  void RideInside(eng::GameObject& mechObject);
  nlohmann::ordered_json Report() const;
  void WarnOfMissingStates() const;
  void SetRootMotion(bool on);

  int dismounts_ = 0;
};

}  // namespace game
