/*
 * A mutex-guarded queue kept in the run state: posting appends, and taking empties it in one step.
 */
#include "engine/channel/ActivityReplies.h"

#include "engine/core/RunState.h"

namespace eng {

ActivityReplies::Queue& ActivityReplies::Current() { return RunState::Current().Get<Queue>(); }

void ActivityReplies::Post(ActivityReply reply) {
  Queue& queue = Current();
  const std::lock_guard lock(queue.mutex);
  queue.replies.push_back(std::move(reply));
}

std::vector<ActivityReply> ActivityReplies::TakeAll() {
  Queue& queue = Current();
  const std::lock_guard lock(queue.mutex);
  std::vector<ActivityReply> taken;
  // The swap keeps the lock short; replies posted while the taken batch is being handled wait for
  // the next call.
  taken.swap(queue.replies);
  return taken;
}

void ActivityReplies::Clear() {
  Queue& queue = Current();
  const std::lock_guard lock(queue.mutex);
  queue.replies.clear();
}

size_t ActivityReplies::pendingCount() {
  Queue& queue = Current();
  const std::lock_guard lock(queue.mutex);
  return queue.replies.size();
}

}  // namespace eng
