#include "content/Content.h"

#include <string>

#include "content/gameplay/GamePlayScene.h"
#include "content/input/InputTable.h"
#include "content/menus/MenuScenes.h"
#include "content/startup/StartUpScene.h"
#include "engine/channel/ActivityReplySystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/shared/Scenes.h"

namespace content {
namespace {

std::string NameOf(game::Scenes scene) { return std::string(game::SceneName(scene)); }

}  // namespace

void RegisterContent(eng::World& world) {
  // The SDK's replies are delivered to the scene each frame, whichever scene the run starts in.
  world.system<eng::ActivityReplySystem>();
  eng::Input::Of(world).SetAxes(input::GameInputAxes());
  gameplay::RegisterGamePlayAssets(world);
  menus::RegisterMenuAssets(world);

  // Build order. Index 0 is the start-up scene; the others are named after the Scenes values.
  eng::SceneRegistry& scenes = world.sceneRegistry();
  scenes.Add("StartUp", startup::BuildStartUpScene);
  scenes.Add(NameOf(game::Scenes::SplashScreen), menus::BuildSplashScreen);
  scenes.Add(NameOf(game::Scenes::MainMenu), menus::BuildMainMenu);
  scenes.AddInParts(NameOf(game::Scenes::LevelSelection), menus::BuildLevelSelection);
  scenes.AddInParts(NameOf(game::Scenes::PlayerSelection), menus::BuildPlayerSelection);
  scenes.AddInParts(NameOf(game::Scenes::GamePlay), gameplay::BuildGamePlayScene);
}

}  // namespace content
