/*
 * Requests the scene first, then sends the channel its native-ad message.
 */
#include "game/flow/loading.h"

#include "engine/core/World.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"

namespace game {

void loading::Start() {
  world().LoadScene(1);
  ClientIdeSystem::Control(ClientIde::Native, "102");
}

}  // namespace game
