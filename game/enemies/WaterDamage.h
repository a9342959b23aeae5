#pragma once
// A water volume: the hero falling in loses the level (reason 1, drowned).

#include "engine/core/Component.h"

namespace game {

class WaterDamage : public eng::Component {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
