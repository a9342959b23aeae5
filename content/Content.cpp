#include "content/Content.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/catalog/ContentPacks.h"
#include "content/catalog/Demonstration.h"
#include "content/catalog/InputTable.h"
#include "content/catalog/Worlds.h"
#include "content/scenes/demo/DemonstrationScene.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/scenes/packs/PackScenes.h"
#include "content/scenes/startup/StartUpScene.h"
#include "content/templates/Templates.h"
#include "content/ViewReport.h"
#include "engine/channel/ActivityReplySystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/input/Input.h"
#include "game/settings/Settings.h"
#include "game/shared/Scenes.h"

namespace content {
namespace {

std::string NameOf(game::Scenes scene) { return std::string(game::SceneName(scene)); }

}  // namespace

void RegisterContent(eng::World& world) {
  // The SDK's replies are delivered to the scene each frame, whichever scene the run starts in.
  world.system<eng::ActivityReplySystem>();
  eng::Input::Of(world).SetAxes(catalog::GameInputAxes());
  templates::RegisterTemplates(world);
  world.system<eng::RenderWorld>().quality = catalog::QualityPreset(catalog::kDefaultQuality);
  // The settings screen offers the catalogue's presets; the settings file may only name one of them.
  game::Settings::SetQualityPresets(catalog::QualityPresets(), catalog::kDefaultQuality);
  // The preset drawn with, whoever chose it (the settings, --quality).
  eng::StateReport::Add("renderQuality", [&world] {
    return nlohmann::ordered_json{{"preset", world.system<eng::RenderWorld>().quality.name}};
  });
  ReportView(world);

  // Build order. Index 0 is the start-up scene; the others are named after the Scenes values.
  eng::SceneRegistry& buildOrder = world.sceneRegistry();
  buildOrder.Add("StartUp", scenes::BuildStartUpScene);
  buildOrder.Add(NameOf(game::Scenes::SplashScreen), scenes::BuildSplashScreen);
  buildOrder.Add(NameOf(game::Scenes::MainMenu), scenes::BuildMainMenu);
  buildOrder.AddInParts(NameOf(game::Scenes::LevelSelection), scenes::BuildLevelSelection);
  buildOrder.AddInParts(NameOf(game::Scenes::PlayerSelection), scenes::BuildPlayerSelection);
  buildOrder.AddInParts(NameOf(game::Scenes::GamePlay), scenes::BuildGamePlayScene);
  // The demonstration scene follows the Scenes values.
  buildOrder.Add(std::string(catalog::kDemonstrationScene), scenes::BuildDemonstration);
  buildOrder.Add(std::string(catalog::kContentPacksScene), scenes::BuildContentPacks);
  // Content packs may bring scenes of their own.
  scenes::RegisterPackScenes(world);
}

std::string QualityPresetNames() {
  std::string names;
  for (const eng::RenderQuality& preset : catalog::QualityPresets()) names += (names.empty() ? "" : ", ") + std::string(preset.name);
  return names;
}

void ChooseRenderQuality(eng::World& world, const std::string& forThisRun) {
  if (game::Settings::OverrideQuality(world, forThisRun)) return;
  eng::Log::Error("--quality: no preset named \"" + forThisRun + "\" (presets: " + QualityPresetNames() +
                  "); playing with " + game::Settings::QualityInUse());
}

}  // namespace content
