#include "content/ViewReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace content {
namespace {

nlohmann::ordered_json Triple(const eng::Vec3& v) { return {v.x, v.y, v.z}; }

// The "camera" and "sun" keys are left out when nothing qualifies, so a reader has to check that
// they exist.
nlohmann::ordered_json ViewState(eng::World& world) {
  nlohmann::ordered_json view = nlohmann::ordered_json::object();
  // The camera drawn last to the whole screen is the one the picture shows.
  const eng::Camera* shown = nullptr;
  for (const eng::Camera* camera : eng::Camera::allCameras(world)) {
    // No break here: a later match replaces an earlier one, which relies on the list being in draw
    // order. A camera with a rect 0.5 wide is passed over.
    if (camera->targetTexture.empty() && camera->rect.width >= 1 && camera->rect.height >= 1) shown = camera;
  }
  if (const eng::Camera* camera = shown) {
    const eng::Transform& pose = camera->transform();
    const eng::Quat turn = pose.rotation();
    view["camera"] = {{"object", camera->gameObject().name},
                      {"position", Triple(pose.position())},
                      {"rotation", {turn.x, turn.y, turn.z, turn.w}},
                      {"fieldOfView", camera->fieldOfView},
                      {"nearClipPlane", camera->nearClipPlane},
                      {"farClipPlane", camera->farClipPlane}};
  }
  for (const eng::Light* light : world.system<eng::RenderWorld>().lights()) {
    if (light->type != eng::LightType::Directional) continue;
    view["sun"] = {{"direction", Triple(light->transform().forward())}};  // the way its light travels
    break;
  }
  return view;
}

}  // namespace

void ReportView(eng::World& world) {
  // The callback keeps a reference to the world, so the world must still exist whenever it runs.
  eng::StateReport::Add("view", [&world] { return ViewState(world); });
}

}  // namespace content
