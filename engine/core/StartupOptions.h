#pragma once
// What the command line chose before the first scene loads, for game code to read at start-up.
// The program fills it in once, right after it creates the world; everything else only reads it.

#include <filesystem>
#include <string>

#include "engine/core/RunState.h"

namespace eng {

struct StartupOptions {
  int level = -1;     // --level: the chosen level, 1-based; -1 when the command line gave none
  std::string scene;  // --scene: the first scene's name; empty means build index 0
  bool debug = false; // --debug: developer controls (the HUD's objective shortcut); off for players
  std::filesystem::path programData;  // the files installed with the program (share/skypatrol); empty: none

  // The options of this run (defaults until the program sets them); kept in the run state.
  static StartupOptions& Current() { return RunState::Current().Get<StartupOptions>(); }
};

}  // namespace eng
