#pragma once
// The start-up step every scene controller runs when its scene starts: progress is read once per
// process, in whichever scene starts first.

namespace game {

class StartupStep {
 public:
  // If progress has not been loaded in this process: a fresh SaveData.Instance, LoadProgress,
  // and GameManager.Initialized = true.
  static void Run();
};

}  // namespace game
