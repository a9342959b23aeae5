/*
 * Fills the scene with two objects, each named after the one component it carries, the channel
 * receiver first.
 */
#include "content/scenes/startup/StartUpScene.h"

#include "content/builder/ObjectBuilder.h"
#include "game/channel/ClientIdeMessage.h"
#include "game/flow/loading.h"

namespace content::scenes {

void BuildStartUpScene(eng::Scene& scene) {
  Build(scene, "ClientIdeMessage").With<game::ClientIdeMessage>();
  Build(scene, "loading").With<game::loading>();
}

}  // namespace content::scenes
