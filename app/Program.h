#pragma once
// One run of the game: sets up services from the options, builds the world and its content,
// loads the first scene and runs the loop (headless or in a window) until the time is up or the
// game quits, then writes the snapshot and the screenshot asked for.

#include <cstdint>

#include "app/AutomationScript.h"
#include "app/ProgramOptions.h"

namespace eng {
class World;
}

namespace app {

class Program {
 public:
  explicit Program(ProgramOptions options) : options_(std::move(options)) {}
  // The process exit code: the game's own on quit, 0 when the time ran out, 1 on a failure at
  // start-up or while writing results, 2 for a bad script or scene name, 3 instead of 0 when the
  // run's progress could not be saved, 130 / 143 for a headless run ended by SIGINT / SIGTERM
  // (after its frame, its log and its snapshot).
  int Run();

 private:
  bool PrepareScript(AutomationScript& script);
  void ApplyServices();
  // Finds the files installed with the program and hands them to the game and the snapshot.
  void LocateFiles();
  // The build index of the first scene, or -1 (and a message) when --scene names no scene.
  int FirstScene(eng::World& world) const;
  // Loads the first scene; one chosen by --scene comes after the start-up scene's persistent
  // objects, which a run from build index 0 would have made.
  static void LoadFirstScene(eng::World& world, int firstScene);
  int RunHeadless(eng::World& world, int firstScene);
  int RunWindowed(eng::World& world, int firstScene);
  bool TimeIsUp(const eng::World& world) const;
  int Finish(eng::World& world);

  ProgramOptions options_;
  uint64_t seed_ = 0;  // of the game's random source, for the start-up line
};

}  // namespace app
