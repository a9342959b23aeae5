/*
 * Advances the bridge before draining the queue, so a reply that its clock produces is delivered
 * in the same frame.
 */
#include "engine/channel/ActivityReplySystem.h"

#include "engine/channel/ActivityBridge.h"
#include "engine/channel/ActivityReplies.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace eng {

void ActivityReplySystem::BeginFrame(World& world) {
  ActivityBridge::Current().Update(world.time().unscaledDeltaTime);
  // The batch is fixed here: what a receiver posts while handling a reply waits for the next
  // frame.
  for (ActivityReply& reply : ActivityReplies::TakeAll()) {
    GameObject* receiver = world.Find(reply.object);
    if (!receiver) {
      Log::Warning("SendMessage: object " + reply.object + " not found! (reply " + reply.message + " dropped)");
      continue;
    }
    receiver->SendMessage(reply.message, std::move(reply.argument));
  }
}

}  // namespace eng
