/*
 * Waits for the camera path to stop, then repeats the handover every frame until currentSceneState
 * leaves CameraMoveAround. That change comes from outside: the door is sent Motion here, and its
 * StartDemonstration writes the new state. Awake registers the state report and OnDestroy removes
 * it, so the two belong together.
 */
#include "game/enemies/demo/SceneControllerScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Log.h"
#include "game/enemies/demo/DemoReport.h"
#include "game/shared/Messages.h"

namespace game {

const char* SceneStateName(SceneState state) {
  return state == SceneState::Motion ? "Motion" : "CameraMoveAround";
}

void SceneControllerScript::Awake() {
  world().system<eng::RenderWorld>().settings.pixelLightCount = 20;
  FindFollower();
  ReportDemonstration();
}

// The camera may be built after this object; look again before the first frame.
void SceneControllerScript::Start() {
  if (!_CameraSplineInterpolator) FindFollower();
}

void SceneControllerScript::FindFollower() {
  if (eng::Camera* camera = eng::Camera::main(world())) {
    _CameraSplineInterpolator = camera->gameObject().GetComponent<CameraSplineInterpolator>();
  }
}

void SceneControllerScript::Update() {
  // The state is tested first, so once it is Motion the path is no longer asked about and no
  // warning about a missing one is written.
  if (currentSceneState != SceneState::CameraMoveAround || !PathStopped()) return;
  if (!handedOver_) {
    handedOver_ = true;
    eng::Log::Info("Demonstration: the camera path has stopped; the camera rides with the Tyrannosaurus");
  }
  // Runs again each frame, so a dinosaur or door that turns up late is still picked up; whatever
  // is added there must bear repeating.
  HandOverToTheDinosaur();
}

bool SceneControllerScript::PathStopped() {
  if (!_CameraSplineInterpolator) {
    // Without a path to wait for, the dinosaur takes over at once.
    WarnOnce(warnedFollower_, "SceneControllerScript: the main camera has no CameraSplineInterpolator; no camera path is played");
    return true;
  }
  return _CameraSplineInterpolator->state() == "Stopped";
}

void SceneControllerScript::HandOverToTheDinosaur() {
  // The dinosaur and the door are handled apart: a missing one is warned about and does not hold
  // up the other.
  if (eng::GameObject* dinosaur = world().Find("Tyrannosaurus")) {
    if (eng::Camera* camera = eng::Camera::main(world())) camera->transform().SetParent(&dinosaur->transform());
    if (eng::Animator* animator = dinosaur->GetComponent<eng::Animator>()) animator->SetBool("isMotion", true);
  } else {
    WarnOnce(warnedDinosaur_, "SceneControllerScript: there is no object named \"Tyrannosaurus\"");
  }
  if (eng::GameObject* door = world().Find("Door")) {
    door->SendMessage(messages::Motion);
  } else {
    WarnOnce(warnedDoor_, "SceneControllerScript: there is no object named \"Door\"");
  }
}

// The flag comes in by reference, so each missing thing has its own and one warning does not
// silence another.
void SceneControllerScript::WarnOnce(bool& warned, const std::string& text) {
  if (warned) return;
  warned = true;
  eng::Log::Warning(text);
}

void SceneControllerScript::OnDestroy() { RemoveDemonstrationReport(); }

}  // namespace game
