#pragma once
// A world whose first scene holds the channel receiver, as the game's start-up scene does.

#include "game/GameFixture.h"
#include "game/channel/ClientIdeMessage.h"

namespace game::test {

class ChannelFixture : public GameFixture {
 protected:
  ChannelFixture() {
    world_.sceneRegistry().Add("StartUp", [](eng::Scene& scene) {
      scene.CreateObject("ClientIdeMessage").AddComponent<ClientIdeMessage>();
    });
    world_.sceneRegistry().Add("Other", [](eng::Scene& scene) { scene.CreateObject("Other"); });
    world_.LoadSceneImmediately(0);
    receiver_ = ClientIdeMessage::Instance();
    bridge_->Clear();
    log_.clear();
  }

  // Delivers a reply the way the SDK does: a named message with one text to the object by name.
  void Reply(const std::string& message, const std::string& argument) {
    eng::ActivityReplies::Post({"ClientIdeMessage", message, argument});
    world_.Step(1.0 / 60.0);
  }

  ClientIdeMessage* receiver_ = nullptr;
};

}  // namespace game::test
