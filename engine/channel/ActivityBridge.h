#pragma once
// The bridge to the publisher's Android activity: calls one of its methods by name with one
// text argument. Replies come back later as named messages (one text argument) to a scene object,
// delivered on the main thread by the backend.
//
// Backends: a recorder (tests, `--channel record`), the desktop publisher shell
// (`--channel shell`, PublisherShell.h), none (`--channel none`: calls are dropped), and later JNI
// on Android. Backends post replies to ActivityReplies (ActivityReplies.h); the
// ActivityReplySystem delivers them in the world's BeginFrame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class ActivityBridge {
 public:
  virtual ~ActivityBridge() = default;
  // Calls the activity method `method` with `argument`. Never blocks for a reply.
  virtual void Call(std::string_view method, std::string_view argument) = 0;
  // Advances a simulated SDK's own clock (videos, toasts). Called on the main thread once per
  // frame, before replies are delivered, with the real (unscaled) seconds of the frame.
  virtual void Update(double realDeltaSeconds) {}
  // The game saw the SDK reply `message` arrive, by whatever route: the backend's own reply, or a
  // test or automation script answering in the SDK's place (a simulated SDK then drops its own
  // pending answer to the same request).
  virtual void ReplyReceived(std::string_view message, std::string_view argument) {}

  // The bridge the game uses (the recorder until the program installs another).
  static ActivityBridge& Current();
  static void Install(std::unique_ptr<ActivityBridge> bridge);
};

// Keeps every call, in order.
class RecordingBridge : public ActivityBridge {
 public:
  struct CallRecord {
    std::string method;
    std::string argument;
  };
  void Call(std::string_view method, std::string_view argument) override {
    calls_.push_back({std::string(method), std::string(argument)});
  }
  const std::vector<CallRecord>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<CallRecord> calls_;
};

// Drops every call.
class NullBridge : public ActivityBridge {
 public:
  void Call(std::string_view, std::string_view) override {}
};

}  // namespace eng
