#pragma once
// What play may tell the run's session and read of it, without knowing the level flow above it:
// an objective is done, the level is lost (and why), whether the level still runs. The session
// (game/flow/GameManager.h) implements it; hit points, water, the HUD and the launchers use only
// this.

namespace game {

// Why a running level is lost. The value is the failure reason's index in the level controller's
// list (its icon and text on the failed panel).
enum class LossReason : int { TimeRanOut = 0, Drowned = 1, Destroyed = 2 };

class ISession {
 public:
  // One objective of the running level is done.
  virtual void TaskComplete() = 0;
  // The running level is lost for `reason`.
  virtual void GameLoose(LossReason reason) = 0;
  // The level is over or paused: nothing more is aimed, drawn or warned of.
  virtual bool LevelHalted() const = 0;
  // The running level has been lost.
  virtual bool LevelLost() const = 0;

 protected:
  ~ISession() = default;
};

// The session of the current run (created on first use).
ISession& Session();

}  // namespace game
