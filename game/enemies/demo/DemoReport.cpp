#include "game/enemies/demo/DemoReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/enemies/demo/DemoController.h"
#include "game/enemies/demo/DemoTrigger.h"
#include "game/enemies/demo/DinosaurController.h"
#include "game/enemies/demo/DoorScript.h"
#include "game/enemies/demo/DummyController.h"
#include "game/enemies/demo/PlayVideoOnUGUI.h"
#include "game/enemies/demo/SceneControllerScript.h"

namespace game {
namespace {

// Adding and removing the entry must use the same key, so both go through this constant.
constexpr const char* kKey = "demonstration";

// The clip on the UI image: which picture it shows (and a digest of its pixels, so that a run can
// tell pictures apart), or why it shows none.
nlohmann::ordered_json DescribeVideo(const eng::World& world) {
  const PlayVideoOnUGUI* screen = world.FindObjectOfType<PlayVideoOnUGUI>(true);
  const eng::VideoPlayer* player = screen ? screen->videoPlayer() : nullptr;
  // The null pointer becomes a JSON null, so the "video" key is present even without a screen, or
  // before the screen's Start has fetched its player.
  if (!player) return nullptr;
  nlohmann::ordered_json out = {{"url", player->url},         {"playing", player->isPlaying()},
                                {"failed", player->failed()}, {"frame", player->frame()},
                                {"frameCount", player->frameCount()}};
  const eng::TextureHandle& texture = player->texture();
  out["texture"] = texture ? std::to_string(texture->width) + "x" + std::to_string(texture->height) : "none";
  uint32_t digest = 2166136261u;  // FNV-1a over the pixels
  if (texture) {
    // Unsigned arithmetic wraps modulo 2^32, and each byte goes in before the multiplication, so
    // the order of the bytes counts as well as their values.
    for (const uint8_t byte : texture->rgba) digest = (digest ^ byte) * 16777619u;
  }
  out["pixelDigest"] = texture ? digest : 0;
  return out;
}

nlohmann::ordered_json Describe(const eng::World& world) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  const SceneControllerScript* scene = world.FindObjectOfType<SceneControllerScript>();
  if (!scene) return out;
  out["sceneState"] = SceneStateName(scene->currentSceneState);
  const CameraSplineInterpolator* path = scene->cameraSplineInterpolator();
  out["cameraPath"] = path ? path->state() : "none";
  const DoorScript* door = world.FindObjectOfType<DoorScript>();
  // A missing door reads as false, the same as a door that has not been told to open.
  out["doorOpening"] = door && door->opening();
  const DinosaurController* dinosaur = world.FindObjectOfType<DinosaurController>();
  out["dinosaurHasCaught"] = dinosaur && dinosaur->hasCaught();
  // The dinosaur keeps this flag itself, so it can still be reported after the dummy has been
  // destroyed.
  out["preyBlownUp"] = dinosaur && dinosaur->hasBlownUpItsPrey();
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
  out["video"] = DescribeVideo(world);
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
