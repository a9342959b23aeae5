#include "engine/core/RunState.h"

#include "engine/core/Contract.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"

namespace eng {

RunState& RunState::Current() {
  if (World* world = World::Current()) return world->runState();
  static RunState detached;  // the safe path of a release build
  contract::Holds(false,
                  "run-wide state (the session, progress, the channel, the random source, ...) used with no "
                  "eng::World alive: create the world first and keep it alive while the game runs");
  return detached;
}

void RunState::Clear() {
  for (;;) {
    std::unique_ptr<EntryBase> newest;
    {
      const std::lock_guard lock(mutex_);
      if (entries_.empty()) return;
      newest = std::move(entries_.back().second);
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    newest.reset();  // outside the lock: its destructor may use the run state
  }
}

// The services layer knows nothing of worlds; the run's random source is kept here.
Random& Random::Game() { return RunState::Current().Get<Random>(); }

}  // namespace eng
