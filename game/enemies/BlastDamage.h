#pragma once
// The harm in a droid shot's explosion: each time the pooled explosion is switched on, what lies
// within its radius takes the damage (droid health by record, the hero by "ApplyDamage"), once per
// object. The combat events hear of the blast in its first frame out. While its pool makes the
// copies (PoolWarmUp) it hurts nothing.

#include <array>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

class BlastDamage : public eng::Component {
 public:
  float radius = 1.5f;
  float damage = 5;
  uint32_t layers = eng::kDefaultRaycastLayers;
  bool hurtsDroids = false;  // a droid's own shots spare droids

  void OnEnable() override;
  void Update() override;

 private:
  bool reported_ = true;  // the combat events know of this blast
  std::array<eng::Collider*, 16> found_{};
  std::array<eng::GameObject*, 16> hurt_{};
};

}  // namespace game
