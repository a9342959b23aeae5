// The channel SDK's replies to the receiver: the first byte picks the reply (channel settings,
// native-ad records, icon ads, the content-pack path list, rewarded-video results), the rest is
// its text.

#include <functional>
#include <memory>

#include "FuzzSupport.h"
#include "engine/channel/ActivityBridge.h"
#include "engine/channel/ActivityReplies.h"
#include "engine/core/World.h"
#include "game/channel/ClientIdeMessage.h"

namespace {

constexpr const char* kReplies[] = {"callChannel", "callNaviteData", "callIconNaviteData", "callAbPath",
                                    "callMsg",     "callFail",       "IconSetActive"};

eng::World& ReceiverWorld() {
  static eng::World* world = [] {
    auto* made = new eng::World();  // lives for the process, as the game's receiver does
    eng::ActivityBridge::Install(std::make_unique<eng::NullBridge>());
    made->sceneRegistry().Add("StartUp", [](eng::Scene& scene) {
      scene.CreateObject("ClientIdeMessage").AddComponent<game::ClientIdeMessage>();
    });
    made->LoadSceneImmediately(0);
    return made;
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareProcess();
  if (size == 0) return 0;
  eng::World& world = ReceiverWorld();
  game::ClientIdeMessage* receiver = game::ClientIdeMessage::Instance();
  if (!receiver) __builtin_trap();
  // A pending request of each kind, so that every reply reaches its callback.
  receiver->Action = [](bool) {};
  receiver->ActionCh.assign(1, [](const game::ChannelObj&) {});
  receiver->ActionAb = [](const std::vector<std::string>&) {};
  const char* reply = kReplies[data[0] % std::size(kReplies)];
  eng::ActivityReplies::Post({"ClientIdeMessage", reply, std::string(fuzz::Text(data + 1, size - 1))});
  world.Step(1.0 / 60.0);
  return 0;
}
