#pragma once
// Replies of the publisher's SDK on their way to the game: named messages with one argument for a
// scene object found by name. Any thread may post (a native SDK answers on its own threads) while
// the world lives; the ActivityReplySystem delivers them on the main thread, in the order they
// were posted. The queue is the current run's (RunState.h): a new world starts with it empty.

#include <any>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

struct ActivityReply {
  std::string object;   // name of the receiving scene object ("ClientIdeMessage")
  std::string message;  // the receiver's operation ("callMsg")
  std::any argument;    // a std::string, or a std::vector<std::string> for path lists
};

class ActivityReplies {
 public:
  static void Post(ActivityReply reply);
  // Every reply posted so far, oldest first; the queue is empty afterwards.
  static std::vector<ActivityReply> TakeAll();
  static void Clear();
  static size_t pendingCount();

 private:
  struct Queue {
    std::mutex mutex;
    std::vector<ActivityReply> replies;
  };
  static Queue& Current();
};

}  // namespace eng
