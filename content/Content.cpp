#include "content/Content.h"

#include "content/gameplay/GamePlayScene.h"
#include "engine/channel/ActivityReplySystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/channel/ClientIdeMessage.h"
#include "game/shared/Scenes.h"

namespace content {
namespace {

void StartUpScene(eng::Scene& scene) {
  // The channel SDK reaches the receiver by this object's name.
  scene.CreateObject("ClientIdeMessage").AddComponent<game::ClientIdeMessage>();
  // The loader that opens build index 1 joins with the menu screens.
  scene.CreateObject("StartUp");
}

// A menu scene that is still to be laid out.
void EmptyScene(eng::Scene& scene) { scene.CreateObject(scene.name()); }

}  // namespace

void RegisterContent(eng::World& world) {
  // The SDK's replies are delivered to the scene each frame, whichever scene the run starts in.
  world.system<eng::ActivityReplySystem>();
  gameplay::RegisterGamePlayAssets(world);

  // Build order. Index 0 is the start-up scene; the others are named after the Scenes values.
  world.sceneRegistry().Add("StartUp", StartUpScene);
  world.sceneRegistry().Add(std::string(game::SceneName(game::Scenes::SplashScreen)), EmptyScene);
  world.sceneRegistry().Add(std::string(game::SceneName(game::Scenes::MainMenu)), EmptyScene);
  world.sceneRegistry().Add(std::string(game::SceneName(game::Scenes::LevelSelection)), EmptyScene);
  world.sceneRegistry().Add(std::string(game::SceneName(game::Scenes::PlayerSelection)), EmptyScene);
  world.sceneRegistry().Add(std::string(game::SceneName(game::Scenes::GamePlay)), gameplay::BuildGamePlayScene);
}

}  // namespace content
