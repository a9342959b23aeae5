#include "game/enemies/demo/DemoReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/enemies/demo/DemoController.h"
#include "game/enemies/demo/DemoTrigger.h"
#include "game/enemies/demo/DinosaurController.h"
#include "game/enemies/demo/DoorScript.h"
#include "game/enemies/demo/DummyController.h"
#include "game/enemies/demo/SceneControllerScript.h"

namespace game {
namespace {

constexpr const char* kKey = "demonstration";

nlohmann::ordered_json Describe(const eng::World& world) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  const SceneControllerScript* scene = world.FindObjectOfType<SceneControllerScript>();
  if (!scene) return out;
  out["sceneState"] = SceneStateName(scene->currentSceneState);
  const CameraSplineInterpolator* path = scene->cameraSplineInterpolator();
  out["cameraPath"] = path ? path->state() : "none";
  const DoorScript* door = world.FindObjectOfType<DoorScript>();
  out["doorOpening"] = door && door->opening();
  const DinosaurController* dinosaur = world.FindObjectOfType<DinosaurController>();
  out["dinosaurHasCaught"] = dinosaur && dinosaur->hasCaught();
  nlohmann::ordered_json dummies = nlohmann::ordered_json::array();
  for (const DummyController* dummy : world.FindObjectsOfType<DummyController>(true)) {
    dummies.push_back({{"name", dummy->name()}, {"state", DummyStateName(dummy->state())}, {"caught", dummy->caught()}});
  }
  out["dummies"] = dummies;
  const DemoController* help = world.FindObjectOfType<DemoController>(true);
  out["helpShown"] = help && help->activate();
  nlohmann::ordered_json zones = nlohmann::ordered_json::array();
  for (const DemoTrigger* zone : world.FindObjectsOfType<DemoTrigger>(true)) {
    zones.push_back({{"name", zone->name()}, {"triggered", zone->triggered()}});
  }
  out["triggerZones"] = zones;
  return out;
}

}  // namespace

void ReportDemonstration() {
  eng::StateReport::Add(kKey, [] {
    const eng::World* world = eng::World::Current();
    return world ? Describe(*world) : nlohmann::ordered_json::object();
  });
}

void RemoveDemonstrationReport() { eng::StateReport::Remove(kKey); }

}  // namespace game
