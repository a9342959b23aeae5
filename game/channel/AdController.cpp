#include "game/channel/AdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIdeSystem.h"

namespace game {

void AdController::Awake() {
  if (_AdController && _AdController.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  world().DontDestroyOnLoad(gameObject());
  _AdController = this;
}

void AdController::ShowAD() {
  eng::Log::Info("ShowAD");
  // The activity method takes no argument; the bridge's one text stays empty.
  ClientIdeSystem::ClientCell("ShowAD", "");
}

void AdController::exit() {
  eng::Log::Info("exit");
  ClientIdeSystem::ClientCell("VexToAndroidExit", "");
}

}  // namespace game
