#pragma once
// The session state that outlives scenes: the chosen level and hero, the objectives left, whether
// the level is lost or over. It is the one way hit points, water and the tutorial report that a task
// is done or the level is lost; both are forwarded to the gameplay scene's level controller.
// A plain object, created on first use and kept for the whole run: it lives in the world's run
// state (engine/core/RunState.h), so each world has its own and a new one starts afresh.

#include <memory>
#include <string>

#include "game/shared/Session.h"

namespace game {

class Nimbo_GameController;

class GameManager final : public ISession {
 public:
  // "Loose": the value of GameStatus once the running level is lost.
  static constexpr const char* kLoose = "Loose";

  bool Initialized = false;  // progress has been loaded in this process (the start-up step)
  int CurrentLevel = 1;      // level chosen on the level-selection screen, 1-based
  int CurrentPlayer = 1;     // hero chosen on the player-selection screen
  std::string GameStatus;    // empty while the level runs; kLoose once it is lost
  int Objectives = 0;        // objectives still to be done in the running level
  bool SessionAd = false;    // the offer wall's rewarded video completed in this process
  bool GameComplete = false; // the level is over or paused (launchers draw no crosshair)

  // The one GameManager of the run, created with the initial values on first use (CurrentLevel
  // from --level when the command line gave one).
  static GameManager& Instance();
  // Forgets the run's instance, so the next Instance() starts afresh (a restart within one world).
  static void ResetInstance();

  // One objective of the running level is done. Ignored (with an information line) once the
  // level has been won or lost.
  void TaskComplete() override;
  // The running level is lost. Ignored (with an information line) once the level has been won.
  void GameLoose(LossReason reason) override;
  bool LevelHalted() const override { return GameComplete; }
  bool LevelLost() const override { return !GameStatus.empty(); }
  // Freeze and unfreeze the level countdown.
  void PauseTimer();
  void ResumeTimer();
  // Has no effect; the coin store calls it after a purchase with coins.
  void UpdateInventory() {}

 private:
  // The level controller of the gameplay scene, or null (with an error line naming `operation`).
  static Nimbo_GameController* FindLevelController(const char* operation);
  // True (with an information line) when the level has already been won or lost.
  static bool IgnoredAfterTheEnd(const char* operation, const Nimbo_GameController& controller);

  // The run's instance (absent until first use).
  struct Slot {
    std::unique_ptr<GameManager> instance;
  };
};

}  // namespace game
