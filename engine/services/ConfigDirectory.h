#pragma once
// The user's configuration directory, where the settings file lives: $XDG_CONFIG_HOME/skypatrol,
// else $HOME/.config/skypatrol, else ./config. The program points it at --data-dir when one is
// given, so that a run with a data directory of its own (every test) never reads or writes the
// player's settings.

#include "engine/services/UserDirectory.h"

namespace eng {

UserDirectory& ConfigDirectory();

}  // namespace eng
