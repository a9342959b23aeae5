#pragma once
// Chooses the backend of the publisher activity bridge for this run (--channel).

#include "app/ProgramOptions.h"

namespace app {

void InstallChannel(ChannelKind kind);
// "shell", "record" or "none".
const char* ChannelKindName(ChannelKind kind);

}  // namespace app
