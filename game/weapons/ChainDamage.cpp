/*
 * Looks up the objects of each targeted tag once per start and spawns projectiles at its own
 * position, turned towards the chosen targets.
 */
#include "game/weapons/ChainDamage.h"

#include "engine/core/World.h"
#include "game/weapons/Spawning.h"

namespace game::weapons {

void ChainDamage::Initialize() {
  int spawned = 0;  // counts on across all tags
  const eng::Vec3 own = transform().position();
  const eng::Vec3 forward = transform().forward();
  for (const std::string& targetTag : TargetTag) {
    const std::vector<eng::GameObject*> found = world().FindGameObjectsWithTag(targetTag);
    if (found.empty()) continue;
    float best = static_cast<float>(Distance);
    for (eng::GameObject* target : found) {
      const eng::Vec3 to = target->transform().position();
      const float d = eng::math::Distance(own, to);
      const float dot = eng::math::Dot(forward, eng::math::Normalized(to - own));
      if (d >= best) continue;
      // Narrowed before the direction test, so a target behind shuts out farther ones too: of
      // targets found at 80, 90 and 60 units, the second is passed over.
      best = d;
      if (!ChainObject || dot < Direction || spawned > NumberChain) continue;
      if (eng::GameObject* chained = Spawn(ChainObject, own, transform().rotation())) {
        chained->transform().LookAt(to);
        ++spawned;
      }
    }
  }
}

}  // namespace game::weapons
