#pragma once
// Everything the command line decides about one run of the program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/LocalClock.h"

namespace app {

enum class ChannelKind { Shell, Record, None };

struct ProgramOptions {
  bool headless = false;                   // no window, no GL, no sound device
  bool debug = false;                      // the developer's controls on the HUD
  std::filesystem::path dataDir;           // empty: the platform's data directory (and the
                                           // settings in the configuration directory)
  std::string scene;                       // empty: build index 0
  int level = -1;                          // 1-based; -1: the game's own choice
  std::optional<double> seconds;           // simulated real seconds to run; none: until quit
  double frameTime = 1.0 / 60.0;           // seconds per headless frame
  bool fixedWindowedFrames = false;        // --frame-time given: a windowed run steps by it too
  std::filesystem::path script;            // empty: no automation script
  std::optional<ChannelKind> channel;      // none: record when headless, shell in a window
  std::optional<uint64_t> seed;            // none: fixed when headless, random in a window
  std::optional<eng::LocalDateTime> today; // none: the device's local date and time
  std::filesystem::path dumpState;         // empty: no snapshot at exit
  std::filesystem::path screenshot;        // empty: no screenshot (windowed runs only)
  std::optional<std::string> quality;      // render quality preset for this run; none: the settings'

  // The window: given on the command line, these hold for the run instead of the player's
  // settings (which they leave as they are).
  bool fullscreen = false;
  bool fullscreenGiven = false;
  int width = 1280;                        // window size in screen pixels
  int height = 720;
  bool sizeGiven = false;                  // --width or --height

  ChannelKind channelKind() const { return channel.value_or(headless ? ChannelKind::Record : ChannelKind::Shell); }
};

}  // namespace app
