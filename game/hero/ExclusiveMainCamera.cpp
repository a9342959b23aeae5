#include "game/hero/ExclusiveMainCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void ExclusiveMainCamera::OnEnable() {
  SilenceOthers();
  Show(shownWhileOn, true);
  Show(hiddenWhileOn, false);
}

// After every update and before the scene is drawn.
void ExclusiveMainCamera::LateUpdate() { SilenceOthers(); }

void ExclusiveMainCamera::SilenceOthers() {
  const eng::Camera* own = gameObject().GetComponent<eng::Camera>();
  eng::Camera::allCameras(world(), drawing_);
  for (eng::Camera* camera : drawing_) {
    if (camera == own || !camera->CompareTag("MainCamera")) continue;
    camera->SetEnabled(false);
    silenced_.emplace_back(camera);
  }
}

void ExclusiveMainCamera::OnDisable() {
  for (const eng::Ref<eng::Camera>& camera : silenced_) {
    if (camera) camera->SetEnabled(true);
  }
  silenced_.clear();
  Show(shownWhileOn, false);
  Show(hiddenWhileOn, true);
}

void ExclusiveMainCamera::Show(const std::vector<std::string>& paths, bool active) {
  for (const std::string& path : paths) {
    // Inactive objects must be found too, or a hidden control could not be shown again.
    if (eng::GameObject* object = world().FindIncludingInactive(path)) object->SetActive(active);
  }
}

}  // namespace game
