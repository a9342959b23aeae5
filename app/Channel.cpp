/*
 * Maps each channel kind to a newly made bridge, whose ownership passes to ActivityBridge, and to
 * the word used for it in the log.
 */
#include "app/Channel.h"

#include <memory>

#include "engine/channel/ActivityBridge.h"
#include "engine/channel/PublisherShell.h"

namespace app {

void InstallChannel(ChannelKind kind) {
  switch (kind) {
    case ChannelKind::None: eng::ActivityBridge::Install(std::make_unique<eng::NullBridge>()); break;
    case ChannelKind::Shell: eng::ActivityBridge::Install(std::make_unique<eng::PublisherShell>()); break;
    case ChannelKind::Record: eng::ActivityBridge::Install(std::make_unique<eng::RecordingBridge>()); break;
  }
}

const char* ChannelKindName(ChannelKind kind) {
  switch (kind) {
    case ChannelKind::Shell: return "shell";
    case ChannelKind::Record: return "record";
    case ChannelKind::None: return "none";
  }
  // Reached only by a value outside the cases above; "record" matches the fallback of
  // ChannelFromName.
  return "record";
}

}  // namespace app
