#include "engine/channel/ActivityReplies.h"

namespace eng {

std::mutex& ActivityReplies::Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<ActivityReply>& ActivityReplies::Queue() {
  static std::vector<ActivityReply> queue;
  return queue;
}

void ActivityReplies::Post(ActivityReply reply) {
  const std::lock_guard lock(Mutex());
  Queue().push_back(std::move(reply));
}

std::vector<ActivityReply> ActivityReplies::TakeAll() {
  const std::lock_guard lock(Mutex());
  std::vector<ActivityReply> taken;
  taken.swap(Queue());
  return taken;
}

void ActivityReplies::Clear() {
  const std::lock_guard lock(Mutex());
  Queue().clear();
}

size_t ActivityReplies::pendingCount() {
  const std::lock_guard lock(Mutex());
  return Queue().size();
}

}  // namespace eng
