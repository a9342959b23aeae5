#pragma once
// The camera of the robot levels: it glides behind a point on the robot while the robot is on
// foot, and behind the mech (further back and higher) once the robot sits in one with control
// handed over (the robot's switchCam).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class LocomotionPlayer;

class cameraFollow : public eng::Component {
 public:
  static constexpr float kRobotDistance = 2, kRobotHeight = 1;
  static constexpr float kMechDistance = 6, kMechHeight = 4;

  eng::Ref<eng::GameObject> target;          // chosen anew every frame
  eng::Ref<eng::GameObject> playerCamPoint;  // the point on the robot followed on foot
  float distance = 3;                        // both overwritten every frame
  float height = 3;
  float damping = 5;                         // position follow rate
  bool smoothRotation = true;
  bool followBehind = true;                  // behind the target (its negative z), else in front
  float rotationDamping = 10;
  eng::Ref<eng::GameObject> Player;          // the robot
  LocomotionPlayer* playerScript = nullptr;

  void Start() override;
  void Update() override;

  static constexpr const char* kCamPointName = "CamPoint";

 private:
  void FindPlayer();
  std::vector<eng::GameObject*> found_;
};

}  // namespace game
