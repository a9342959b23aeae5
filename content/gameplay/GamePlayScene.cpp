/*
 * Assembles the gameplay scene in two stages. RegisterGamePlayAssets puts the sound clips and the
 * hero template into the world, and BuildGamePlayScene then creates the objects that use them by
 * name, so registration has to come first. The build is a coroutine: environment and sound, then
 * the levels, then the controller and HUD, with the sound objects and level records carried along
 * as locals until the controller receives them.
 */
#include "content/gameplay/GamePlayScene.h"

#include <memory>

#include "content/gameplay/GamePlayHud.h"
#include "content/gameplay/GamePlayLevels.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/flow/NimboDemo.h"
#include "game/flow/Nimbo_GameController.h"

namespace content::gameplay {
namespace {

std::shared_ptr<eng::Material> Coloured(const char* name, eng::Color color) {
  auto material = std::make_shared<eng::Material>(name);
  material->SetColor(color);
  return material;
}

// Takes the centre of the footprint, not of the box: the tower, 34 high, is lifted by 17 so that
// its base sits at ground level.
void Box(eng::Scene& scene, const char* name, const eng::Vec3& at, const eng::Vec3& size,
         const std::shared_ptr<eng::Material>& material) {
  eng::GameObject& box = scene.CreateObject(name);
  box.transform().SetPosition(at + eng::Vec3(0, size.y / 2, 0));
  box.AddComponent<eng::MeshRenderer>(eng::Mesh::Box(size)).SetSharedMaterial(material);
}

void BuildEnvironment(eng::Scene& scene) {
  // A reference into the render world, so these assignments take effect there directly and nothing
  // has to be written back.
  eng::RenderSettings& look = scene.world().system<eng::RenderWorld>().settings;
  look.fog = true;
  look.fogColor = eng::Color(0.72f, 0.8f, 0.88f, 1);
  look.fogDensity = 0.006f;
  look.ambientLight = eng::Color(0.35f, 0.38f, 0.42f, 1);

  eng::GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0, 38, -70});
  // Pitched down 28 degrees from a height of 38, the view meets the ground about 71 units ahead,
  // close to the origin and the middle of the play area.
  camera.transform().SetEulerAngles({28, 0, 0});
  camera.AddComponent<eng::Camera>().farClipPlane = 600;

  eng::GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform().SetEulerAngles({50, -30, 0});
  eng::Light& light = sun.AddComponent<eng::Light>();
  light.type = eng::LightType::Directional;
  light.intensity = 1.1f;
  light.color = eng::Color(1, 0.96f, 0.88f, 1);

  eng::GameObject& ground = scene.CreateObject("Ground");
  ground.tag = "Ground";
  ground.AddComponent<eng::MeshRenderer>(eng::Mesh::Plane(1200, 1200))
      .SetSharedMaterial(Coloured("Grass", eng::Color(0.3f, 0.52f, 0.25f, 1)));
  eng::GameObject& river = scene.CreateObject("River");
  // Raised slightly above the ground plane, since two surfaces at the same height would flicker.
  // With a width of 18 it covers z from 66 to 84, beyond the farthest finish point at z = 60.
  river.transform().SetPosition({0, 0.02f, 75});
  river.AddComponent<eng::MeshRenderer>(eng::Mesh::Plane(1200, 18))
      .SetSharedMaterial(Coloured("Water", eng::Color(0.15f, 0.4f, 0.7f, 1)));

  const auto concrete = Coloured("Concrete", eng::Color(0.62f, 0.62f, 0.6f, 1));
  const auto glass = Coloured("Glass", eng::Color(0.35f, 0.5f, 0.62f, 1));
  Box(scene, "Tower", {-55, 0, 20}, {12, 34, 12}, glass);
  Box(scene, "Block", {55, 0, 25}, {18, 16, 14}, concrete);
  Box(scene, "Hangar", {-60, 0, -25}, {22, 9, 16}, concrete);
  Box(scene, "Depot", {60, 0, -20}, {14, 7, 20}, concrete);
  Box(scene, "Office", {0, 0, 105}, {30, 20, 12}, glass);
}

// Fills the caller's struct. The clip names here must match those added in RegisterGamePlayAssets.
void BuildSound(eng::Scene& scene, game::SFX_Objects& sfx) {
  eng::Audio& audio = eng::Audio::Of(scene.world());
  eng::GameObject& root = scene.CreateObject("SFXController");
  eng::GameObject& music = scene.CreateObject("BGMusic", &root.transform());
  eng::AudioSource& loop = music.AddComponent<eng::AudioSource>();
  loop.clip = audio.clips().Get("GamePlayMusic");
  loop.loop = true;
  loop.volume = 0.5f;
  sfx.BGMusicLoops.push_back(music);
  eng::GameObject& countdown = scene.CreateObject("CountDown", &root.transform());
  eng::AudioSource& tick = countdown.AddComponent<eng::AudioSource>();
  tick.clip = audio.clips().Get("CountDownTick");
  tick.loop = true;
  // Starts inactive, unlike the music object; the tick belongs to the countdown only.
  countdown.SetActive(false);
  sfx.CountDown = countdown;
  // The two end sounds are kept as plain clips, with no object or AudioSource made for them here.
  sfx.LevelCompleteSFX = audio.clips().Get("LevelComplete");
  sfx.LevelFailedSFX = audio.clips().Get("LevelFailed");
}

std::vector<game::GameOver> FailureReasons() {
  std::vector<game::GameOver> states;
  // The first entry spells out std::pair so the compiler can deduce the list's type; the others
  // then convert to it. The order fixes the index of each reason: time 0, water 1, wreck 2.
  for (const auto& [icon, reason] : {std::pair{"icon_time", "时间耗尽"}, {"icon_water", "坠入水中"}, {"icon_wreck", "被击毁"}}) {
    game::GameOver state;
    state.Icon.name = icon;
    state.Reason = reason;
    states.push_back(state);
  }
  return states;
}

}  // namespace

void RegisterGamePlayAssets(eng::World& world) {
  eng::AudioClips& clips = eng::Audio::Of(world).clips();
  // BuildSound looks these clips up by name, so a rename has to be made in both places.
  clips.Add({"GamePlayMusic", 16, "music", {}, 44100});
  clips.Add({"CountDownTick", 1, "click", {}, 44100});
  clips.Add({"LevelComplete", 2, "music", {1}, 44100});
  clips.Add({"LevelFailed", 2, "explosion", {}, 44100});

  // The hero until the flying hero exists: a body and a cockpit, tagged "Player".
  world.templates().Add(kHeroTemplate, [](eng::GameObject& root) {
    // Made the first time the template runs and shared by later heroes, rather than created per
    // hero.
    static const auto hull = Coloured("HeroHull", eng::Color(0.15f, 0.35f, 0.85f, 1));
    static const auto canopy = Coloured("HeroCanopy", eng::Color(0.8f, 0.9f, 1.0f, 1));
    root.tag = "Player";
    root.AddComponent<eng::MeshRenderer>(eng::Mesh::Capsule(0.9f, 4.5f)).SetSharedMaterial(hull);
    // Lays the upright capsule down along z, so the body points forward.
    root.transform().SetLocalEulerAngles({90, 0, 0});
    eng::GameObject& cockpit = root.scene().CreateObject("Cockpit", &root.transform());
    // With the root pitched by 90 degrees, local y points forward and local -z points up. The
    // cockpit therefore sits 1.2 ahead of the body's centre and 0.8 above it.
    cockpit.transform().SetLocalPosition({0, 1.2f, -0.8f});
    cockpit.AddComponent<eng::MeshRenderer>(eng::Mesh::Sphere(1.3f)).SetSharedMaterial(canopy);
  });
}

// Locals live in the coroutine's frame, so they survive each co_yield. The scene is held by
// reference and must outlive the build.
eng::SceneBuild BuildGamePlayScene(eng::Scene& scene) {
  BuildEnvironment(scene);
  game::SFX_Objects sfx;
  BuildSound(scene, sfx);
  co_yield 0.25f;

  eng::GameObject& levels = scene.CreateObject("Levels");
  std::vector<game::Level_Data> records = BuildLevels(scene, levels);
  co_yield 0.7f;

  // Created before the HUD, whose objective button takes a Ref to it.
  game::NimboDemo& demo = scene.CreateObject("NimboDemo").AddComponent<game::NimboDemo>();
  eng::GameObject& holder = scene.CreateObject("GameController");
  holder.tag = "GameController";
  game::Nimbo_GameController& controller = holder.AddComponent<game::Nimbo_GameController>();
  controller.PreviousScene = game::Scenes::MainMenu;
  controller.NextScene = game::Scenes::GamePlay;
  // Has to agree with the number of records from BuildLevels, one per row of its table.
  controller.PlayableLevels = 6;
  // The records are moved, so the local vector must not be read after this.
  controller.Levels = std::move(records);
  controller.ReasonBased = true;
  controller.States = FailureReasons();
  controller.GameWinDelay = 2;
  controller.GameLooseDelay = 2;
  controller.SFX_Elements = sfx;
  // Comes last because the button listeners need the finished controller component, and the struct
  // they are built with goes back into it.
  controller.Game_Elements = BuildHud(scene, controller, demo);
}

}  // namespace content::gameplay
