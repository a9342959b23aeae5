/*
 * Hands out one pool per template name and drops them all when a scene unloads.
 */
#include "game/enemies/EffectPools.h"

namespace game {

SmallObjectPool& EffectPools::Of(const std::string& templateName) {
  auto found = pools_.find(templateName);
  if (found != pools_.end()) return *found->second;
  auto pool = std::make_unique<SmallObjectPool>(world_, templateName, kCopiesPerTemplate);
  // Taken before the move empties `pool`; the object's heap address doesn't change.
  SmallObjectPool& made = *pool;
  pools_.emplace(templateName, std::move(pool));
  return made;
}

void EffectPools::SceneUnloading(eng::World&, eng::Scene&) {
  pools_.clear();
  ++generation_;
}

}  // namespace game
