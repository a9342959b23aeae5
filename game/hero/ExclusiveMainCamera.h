#pragma once
// Makes its own camera the main one while it is enabled: the other cameras tagged "MainCamera"
// (the eagle's rig in a robot level) are switched off, and on again when this one goes. The
// robot reads the stick against the main camera, and the view is the one the player steers by.
// A main camera switched on after this one is silenced too, before the frame is drawn: a scene
// wakes its objects in creation order, so the eagle's rig may come on after the level's camera.
// The HUD follows: the objects named in `shownWhileOn` are shown and those in `hiddenWhileOn`
// hidden for as long (the robot's on-screen controls instead of the eagle's).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class ExclusiveMainCamera : public eng::Component {
 public:
  std::vector<std::string> shownWhileOn;   // object paths ("Canvas/RobotControls")
  std::vector<std::string> hiddenWhileOn;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void SilenceOthers();
  void Show(const std::vector<std::string>& paths, bool active);
  std::vector<eng::Ref<eng::Camera>> silenced_;
  std::vector<eng::Camera*> drawing_;  // kept between frames so that the check allocates nothing
};

}  // namespace game
