/*
 * Keeps one bridge per run in the run state and holds the alert dialog that backends share, from
 * ShowAlert until PressAlertButton.
 */
#include "engine/channel/ActivityBridge.h"

#include "engine/core/RunState.h"
#include "engine/services/Log.h"

namespace eng {

namespace {
// The run's bridge: a recorder until the program installs another.
struct InstalledBridge {
  std::unique_ptr<ActivityBridge> bridge = std::make_unique<RecordingBridge>();
};
std::unique_ptr<ActivityBridge>& Slot() { return RunState::Current().Get<InstalledBridge>().bridge; }
}  // namespace

ActivityBridge& ActivityBridge::Current() { return *Slot(); }

void ActivityBridge::Install(std::unique_ptr<ActivityBridge> bridge) {
  // The previous bridge is destroyed by this assignment, so a reference from Current must not be
  // kept across Install.
  Slot() = bridge ? std::move(bridge) : std::make_unique<RecordingBridge>();
}

void ActivityBridge::ShowAlert(const AlertDialog& alert) {
  Log::Info("Alert dialog \"" + alert.title + "\": \"" + alert.message + "\" [" + alert.button + "]");
  openAlert_ = alert;
}

bool ActivityBridge::PressAlertButton() {
  // A second press finds no dialog and returns false.
  if (!openAlert_) return false;
  Log::Info("Alert dialog \"" + openAlert_->title + "\" closed with [" + openAlert_->button + "]");
  openAlert_.reset();
  return true;
}

}  // namespace eng
