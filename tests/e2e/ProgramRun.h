#pragma once
// Runs the game binary (GAME_BINARY) with arguments and collects what it printed and its exit
// code. Every run gets its own fresh data directory unless the arguments name one.

#include <string>
#include <vector>

#include "engine/services/TempDirectory.h"

namespace e2e {

struct RunResult {
  int exitCode = -1;  // -1 when the program did not exit normally (a crash)
  std::string out;    // standard output
  std::string err;    // standard error
};

// The game binary from GAME_BINARY; fails the test when it is not set.
std::string GameBinary();

// Runs the program; `work` holds its captured output and the data directory "data". A `wrapper`
// (such as xvfb-run and its flags) runs the program inside it, in a window: such a run steps by a fixed
// 1/60 s and seeds the game's random source with the headless runs' seed unless the arguments name
// --frame-time or --seed, so that what it shows depends on frames, never on how many of them a
// loaded machine manages to draw in the seconds given.
RunResult RunGame(const std::vector<std::string>& args, const eng::test::TempDirectory& work,
                  const std::vector<std::string>& wrapper = {});

// A run of the game binary in the background, for tests that signal or kill it mid-run. Output
// goes to work/stdout.txt and work/stderr.txt as with RunGame.
struct RunningGame {
  int pid = -1;
};
RunningGame StartGame(const std::vector<std::string>& args, const eng::test::TempDirectory& work);
// Sends `signal` (none when 0) and waits for the run to end.
RunResult StopGame(RunningGame& game, const eng::test::TempDirectory& work, int signal);
// Waits up to `seconds` until standard output holds `text`; false when it never did.
bool WaitForOutput(const eng::test::TempDirectory& work, const std::string& text, double seconds);

// Writes `text` into `work/name` and returns the full path.
std::string WriteFile(const eng::test::TempDirectory& work, const std::string& name, const std::string& text);
std::string ReadFile(const std::string& path);

// Does `log` hold each of `texts`, one after another?
bool InOrder(const std::string& log, const std::vector<std::string>& texts);
// The log line of a send to the channel SDK without a callback (the blue one).
std::string Cell(const std::string& name, const std::string& parameter);

}  // namespace e2e
