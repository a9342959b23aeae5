#include "app/Channel.h"

#include <memory>

#include "engine/channel/ActivityBridge.h"

namespace app {

void InstallChannel(ChannelKind kind) {
  switch (kind) {
    case ChannelKind::None: eng::ActivityBridge::Install(std::make_unique<eng::NullBridge>()); break;
    // This build has no desktop publisher shell: the shell behaves as a recorder, that is an SDK
    // that takes every call and never answers.
    case ChannelKind::Shell:
    case ChannelKind::Record: eng::ActivityBridge::Install(std::make_unique<eng::RecordingBridge>()); break;
  }
}

const char* ChannelKindName(ChannelKind kind) {
  switch (kind) {
    case ChannelKind::Shell: return "shell";
    case ChannelKind::Record: return "record";
    case ChannelKind::None: return "none";
  }
  return "record";
}

}  // namespace app
