#pragma once
// Tells the robot's player what the mech lets it do now: "按 E 登机" at a mech's mount point, and
// how to climb out while driving (the on-screen buttons' names on the mobile scheme). Hidden
// whenever neither applies, and in levels without a robot.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class LocomotionPlayer;

class MechPrompt : public eng::Component {
 public:
  static constexpr const char* kClimbIn = "按 E 登机";
  static constexpr const char* kClimbInTouch = "点击「登机」进入机甲";
  static constexpr const char* kClimbOut = "按住 F 离开机甲";
  static constexpr const char* kClimbOutTouch = "按住「离开」离开机甲";

  eng::Ref<eng::Text> Prompt;

  MechPrompt();
  void Update() override;
  void OnDestroy() override;

  // The prompt shown now, or null.
  const char* shown() const { return shown_; }

 private:
  eng::Ref<LocomotionPlayer> robot_;
  float nextLook_ = 0;  // game time of the next search for a robot, while there is none
  const char* shown_ = nullptr;
};

}  // namespace game
