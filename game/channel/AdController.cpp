/*
 * Keeps one instance alive across scenes and passes its two button actions to the activity by
 * method name. The instance is registered in the state of the current run, and Awake reads and
 * writes it through the returned reference.
 */
#include "game/channel/AdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIdeSystem.h"

namespace game {

namespace {

struct Registration {
  eng::Ref<AdController> instance;
};

}  // namespace

eng::Ref<AdController>& AdController::_AdController() { return eng::RunState::Current().Get<Registration>().instance; }

void AdController::Awake() {
  eng::Ref<AdController>& registered = _AdController();
  // A second instance destroys its whole object and leaves the first registered. An empty
  // reference, as after the first was destroyed, lets the new one take its place.
  if (registered && registered.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  world().DontDestroyOnLoad(gameObject());
  registered = this;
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
