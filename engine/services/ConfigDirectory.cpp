/*
 * Holds the one configuration UserDirectory, built on the first call and shared by every caller.
 */
#include "engine/services/ConfigDirectory.h"

namespace eng {

UserDirectory& ConfigDirectory() {
  static UserDirectory directory({"XDG_CONFIG_HOME", ".config", "config", "configuration directory"});
  return directory;
}

}  // namespace eng
