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
#include "game/flow/GameManager.h"
#include "game/flow/NimboDemo.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/flow/ObjectiveMarker.h"
#include "game/hero/HelicopterInputModel.h"
#include "game/hero/InputController.h"
#include "game/settings/ControlSettings.h"

namespace content::scenes {
namespace {

void BuildEnvironment(eng::Scene& scene) {
  eng::RenderSettings& look = scene.world().system<eng::RenderWorld>().settings;
  look.fog = true;
  look.fogColor = eng::Color(0.72f, 0.8f, 0.88f, 1);
  look.fogDensity = 0.0032f;  // the hills beyond the city still show through the haze
  look.ambientLight = eng::Color(0.35f, 0.38f, 0.42f, 1);
  look.horizonColor = look.fogColor;

  // The sun of the level played (the scene is built for it).
  const int chosen = game::GameManager::Instance().CurrentLevel;
  const catalog::WorldRow& world =
      catalog::Levels()[chosen >= 1 && chosen <= catalog::LevelCount() ? static_cast<size_t>(chosen - 1) : 0].world;
  Build(scene, "Directional Light").Euler({world.sunElevation, world.sunYaw, 0}).With<eng::Light>([](eng::Light& light) {
    light.type = eng::LightType::Directional;
    light.intensity = 1.1f;
    light.color = eng::Color(1, 0.96f, 0.88f, 1);
  });

  // Each level builds its own ground, river and city (GamePlayLevels).
  if (eng::GameObject* water = scene.world().Instantiate("WaterVolume", catalog::kRiverCentre)) water->name = "RiverWater";
}

// Looping sounds go into `sfx` as scene objects, which can be switched on and off; the two
// end-of-level sounds go in as bare clips with no source of their own.
void BuildSound(eng::Scene& scene, game::SFX_Objects& sfx) {
  eng::AudioClips& clips = eng::Audio::Of(scene.world()).clips();
  ObjectBuilder root = Build(scene, "SFXController");
  root.Child("BGMusic", [&](ObjectBuilder& music) {
    music.With<eng::AudioSource>([&](eng::AudioSource& loop) {
      loop.clip = clips.Get("GamePlayMusic");
      loop.loop = true;
      loop.volume = 0.5f;
      loop.bus = eng::AudioBus::Music;
    });
    sfx.BGMusicLoops.push_back(music.object());
  });
  root.Child("CountDown", [&](ObjectBuilder& countdown) {
    countdown.With<eng::AudioSource>([&](eng::AudioSource& tick) {
      tick.clip = clips.Get("CountDownTick");
      tick.loop = true;
    });
    // The tick loops, so its object starts inactive to keep it silent at load; sfx.CountDown is
    // the handle for switching it on.
    countdown.Active(false);
    sfx.CountDown = countdown.object();
  });
  sfx.LevelCompleteSFX = clips.Get("LevelComplete");
  sfx.LevelFailedSFX = clips.Get("LevelFailed");
}

// The one input controller the heroes register with, polling the helicopter model in the scheme
// the player's settings choose.
void BuildInput(eng::Scene& scene) {
  ObjectBuilder input = Build(scene, "InputController");
  game::HelicopterInputModel& model = input.Add<game::HelicopterInputModel>();
  // The model is added first because the controller is pointed at it here; both sit on the same
  // object and so share its lifetime.
  input.With<game::InputController>([&model](game::InputController& controller) { controller.InputModel = model; });
  input.Add<game::InputSettings>();
}

// Keeps the catalogue's row order, so a position in the controller's States is the same position
// in FailureReasons().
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
  // The way to the current objective, on the screen.
  controller.gameObject().AddComponent<game::ObjectiveMarker>().Controller = controller;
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
