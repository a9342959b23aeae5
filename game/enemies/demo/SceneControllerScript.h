#pragma once
// Stages the demonstration: while the camera flies its path nothing else moves; once the path has
// stopped, the camera rides with the dinosaur, the dinosaur starts walking and the door is told to
// open, every frame, until the door's animation starts the demonstration (state Motion).
// Sits on the object tagged "GameController".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/enemies/demo/CameraSplineInterpolator.h"

namespace game {

enum class SceneState { CameraMoveAround = 0, Motion = 1 };

const char* SceneStateName(SceneState state);

class SceneControllerScript : public eng::Component {
 public:
  SceneState currentSceneState = SceneState::CameraMoveAround;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  CameraSplineInterpolator* cameraSplineInterpolator() const { return _CameraSplineInterpolator.get(); }

 private:
  void FindFollower();
  bool PathStopped();
  void HandOverToTheDinosaur();
  void WarnOnce(bool& warned, const std::string& text);

  eng::Ref<CameraSplineInterpolator> _CameraSplineInterpolator;
  bool handedOver_ = false;  // the "path stopped" line is written once
  bool warnedFollower_ = false, warnedDinosaur_ = false, warnedDoor_ = false;
};

}  // namespace game
