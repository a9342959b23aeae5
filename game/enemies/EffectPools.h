#pragma once
// The world's shared pools of effects that droid shots leave behind (explosions, hit sparks), one
// per template, so that a swarm's shots reuse a few copies instead of building one per hit.
// Pools go with the scene that holds them; a holder that cached one asks again after a change.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/WorldSystem.h"
#include "game/enemies/SmallObjectPool.h"

namespace game {

class EffectPools : public eng::WorldSystem {
 public:
  static constexpr int kCopiesPerTemplate = 24;

  explicit EffectPools(eng::World& world) : world_(world) {}
  // The pool of `templateName`, made on first use.
  SmallObjectPool& Of(const std::string& templateName);
  // Counts up whenever the pools are forgotten, so holders know a cached pool is gone.
  int generation() const { return generation_; }
  void SceneUnloading(eng::World&, eng::Scene&) override;

 private:
  eng::World& world_;
  std::unordered_map<std::string, std::unique_ptr<SmallObjectPool>> pools_;
  int generation_ = 0;
};

}  // namespace game
