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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

// The platform's native alert dialog: a title, a message and one button that closes it.
struct AlertDialog {
  std::string title;
  std::string message;
  std::string button;
};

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

  // Shows the modal alert dialog. Every backend logs it; it stays open (replacing one still
  // open) until its button is pressed: by the player where a backend draws it (the publisher
  // shell), by an automation script's click on kAlertButtonPath, or by a test.
  virtual void ShowAlert(const AlertDialog& alert);
  // The dialog on show, if any.
  const std::optional<AlertDialog>& openAlert() const { return openAlert_; }
  // Closes the open dialog as its button would; false when none is open.
  bool PressAlertButton();
  // The object path by which a script presses the open dialog's button.
  static constexpr std::string_view kAlertButtonPath = "NativeAlert/Button";

  // The bridge of the current run (the recorder until the program installs another). It belongs
  // to the world's run state and goes with the world.
  static ActivityBridge& Current();
  // Null puts a fresh recorder in.
  static void Install(std::unique_ptr<ActivityBridge> bridge);

 private:
  std::optional<AlertDialog> openAlert_;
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
  void ShowAlert(const AlertDialog& alert) override {
    alerts_.push_back(alert);
    ActivityBridge::ShowAlert(alert);
  }
  const std::vector<CallRecord>& calls() const { return calls_; }
  // Every alert dialog shown, in order.
  const std::vector<AlertDialog>& alerts() const { return alerts_; }
  void Clear() {
    calls_.clear();
    alerts_.clear();
  }

 private:
  std::vector<CallRecord> calls_;
  std::vector<AlertDialog> alerts_;
};

// Drops every call.
class NullBridge : public ActivityBridge {
 public:
  void Call(std::string_view, std::string_view) override {}
};

}  // namespace eng
