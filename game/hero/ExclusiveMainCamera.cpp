#include "game/hero/ExclusiveMainCamera.h"

#include "engine/core/GameObject.h"

namespace game {

void ExclusiveMainCamera::OnEnable() {
  const eng::Camera* own = gameObject().GetComponent<eng::Camera>();
  for (eng::Camera* camera : eng::Camera::allCameras(world())) {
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
}

}  // namespace game
