#include "engine/channel/ActivityBridge.h"

namespace eng {

namespace {
std::unique_ptr<ActivityBridge>& Slot() {
  static std::unique_ptr<ActivityBridge> bridge = std::make_unique<RecordingBridge>();
  return bridge;
}
}  // namespace

ActivityBridge& ActivityBridge::Current() { return *Slot(); }

void ActivityBridge::Install(std::unique_ptr<ActivityBridge> bridge) {
  Slot() = bridge ? std::move(bridge) : std::make_unique<RecordingBridge>();
}

}  // namespace eng
