#include "content/scenes/gameplay/GamePlayScene.h"

#include <memory>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Levels.h"
#include "content/catalog/Weapons.h"
#include "content/scenes/gameplay/GamePlayHeroes.h"
#include "content/scenes/gameplay/GamePlayHud.h"
#include "content/scenes/gameplay/GamePlayLevels.h"
#include "content/scenes/channel/NativeAdViews.h"
#include "content/templates/Materials.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/flow/NimboDemo.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/hero/HelicopterInputModel.h"
#include "game/hero/InputController.h"

namespace content::scenes {
namespace {

using templates::Coloured;

void Box(eng::Scene& scene, const char* name, const eng::Vec3& at, const eng::Vec3& size,
         const std::shared_ptr<eng::Material>& material) {
  ObjectBuilder box = Build(scene, name).At(at + eng::Vec3(0, size.y / 2, 0));
  box.Add<eng::MeshRenderer>(eng::Mesh::Box(size)).SetSharedMaterial(material);
  box.With<eng::BoxCollider>([&size](eng::BoxCollider& solid) { solid.size = size; });
}

void BuildEnvironment(eng::Scene& scene) {
  eng::RenderSettings& look = scene.world().system<eng::RenderWorld>().settings;
  look.fog = true;
  look.fogColor = eng::Color(0.72f, 0.8f, 0.88f, 1);
  look.fogDensity = 0.006f;
  look.ambientLight = eng::Color(0.35f, 0.38f, 0.42f, 1);

  Build(scene, "Directional Light").Euler({50, -30, 0}).With<eng::Light>([](eng::Light& light) {
    light.type = eng::LightType::Directional;
    light.intensity = 1.1f;
    light.color = eng::Color(1, 0.96f, 0.88f, 1);
  });

  // Solid, so that the heroes stand and land on it and the eagle's ground probe finds it.
  ObjectBuilder ground = Build(scene, "Ground").Tag("Ground");
  ground.Add<eng::MeshRenderer>(eng::Mesh::Plane(1200, 1200)).SetSharedMaterial(Coloured("Grass", eng::Color(0.3f, 0.52f, 0.25f, 1)));
  ground.With<eng::BoxCollider>([](eng::BoxCollider& slab) {
    slab.size = {1200, 1, 1200};
    slab.center = {0, -0.5f, 0};
  });
  Build(scene, "River")
      .At({catalog::kRiverCentre.x, 0.02f, catalog::kRiverCentre.z})
      .Add<eng::MeshRenderer>(eng::Mesh::Plane(1200, 18))
      .SetSharedMaterial(Coloured("Water", eng::Color(0.15f, 0.4f, 0.7f, 1)));

  if (eng::GameObject* water = scene.world().Instantiate("WaterVolume", catalog::kRiverCentre)) water->name = "RiverWater";

  const auto concrete = Coloured("Concrete", eng::Color(0.62f, 0.62f, 0.6f, 1));
  const auto glass = Coloured("Glass", eng::Color(0.35f, 0.5f, 0.62f, 1));
  Box(scene, "Tower", {-55, 0, 20}, {12, 34, 12}, glass);
  Box(scene, "Block", {55, 0, 25}, {18, 16, 14}, concrete);
  Box(scene, "Hangar", {-60, 0, -25}, {22, 9, 16}, concrete);
  Box(scene, "Depot", {60, 0, -20}, {14, 7, 20}, concrete);
  Box(scene, "Office", {0, 0, 105}, {30, 20, 12}, glass);
}

void BuildSound(eng::Scene& scene, game::SFX_Objects& sfx) {
  eng::AudioClips& clips = eng::Audio::Of(scene.world()).clips();
  ObjectBuilder root = Build(scene, "SFXController");
  root.Child("BGMusic", [&](ObjectBuilder& music) {
    music.With<eng::AudioSource>([&](eng::AudioSource& loop) {
      loop.clip = clips.Get("GamePlayMusic");
      loop.loop = true;
      loop.volume = 0.5f;
    });
    sfx.BGMusicLoops.push_back(music.object());
  });
  root.Child("CountDown", [&](ObjectBuilder& countdown) {
    countdown.With<eng::AudioSource>([&](eng::AudioSource& tick) {
      tick.clip = clips.Get("CountDownTick");
      tick.loop = true;
    });
    countdown.Active(false);
    sfx.CountDown = countdown.object();
  });
  sfx.LevelCompleteSFX = clips.Get("LevelComplete");
  sfx.LevelFailedSFX = clips.Get("LevelFailed");
}

// The one input controller the heroes register with, polling the helicopter model.
void BuildInput(eng::Scene& scene) {
  ObjectBuilder input = Build(scene, "InputController");
  game::HelicopterInputModel& model = input.Add<game::HelicopterInputModel>();
  input.With<game::InputController>([&model](game::InputController& controller) { controller.InputModel = model; });
}

std::vector<game::GameOver> FailureStates() {
  std::vector<game::GameOver> states;
  for (const catalog::FailureRow& row : catalog::FailureReasons()) {
    game::GameOver state;
    state.Icon.name = row.icon;
    state.Reason = row.reason;
    states.push_back(state);
  }
  return states;
}

}  // namespace

eng::SceneBuild BuildGamePlayScene(eng::Scene& scene) {
  BuildEnvironment(scene);
  game::SFX_Objects sfx;
  BuildSound(scene, sfx);
  co_yield 0.25f;

  ObjectBuilder levels = Build(scene, "Levels");
  std::vector<game::Level_Data> records = BuildLevels(levels);
  co_yield 0.7f;

  // Scripts and tests reach the session operations through it.
  game::NimboDemo& demo = Build(scene, "NimboDemo").Add<game::NimboDemo>();
  BuildInput(scene);
  game::Nimbo_GameController& controller =
      Build(scene, "GameController").Tag("GameController").Add<game::Nimbo_GameController>();
  BuildHeroRig(scene, controller);
  controller.PreviousScene = game::Scenes::MainMenu;
  controller.NextScene = game::Scenes::GamePlay;
  controller.PlayableLevels = catalog::LevelCount();
  controller.Levels = std::move(records);
  controller.ReasonBased = true;
  controller.States = FailureStates();
  controller.GameWinDelay = catalog::kGameWinDelay;
  controller.GameLooseDelay = catalog::kGameLooseDelay;
  controller.SFX_Elements = sfx;
  controller.Game_Elements = BuildHud(scene, controller, demo);
  PlaceNativeAdViews(scene);
}

}  // namespace content::scenes
