/*
 * Builds one inactive ray per valid mount at creation, then fires by switching them all on. The
 * step function first waits for the front ray to go off, then for the cooldown, and returns true
 * while the shot lasts.
 */
#include "game/enemies/LaserWeaponAI.h"

#include "engine/core/World.h"

namespace game {

void LaserWeaponAI::OnAwake() {
  for (const TransformRef& at : laserTransforms) {
    eng::Transform* t = at.get();
    if (!t) continue;
    eng::GameObject* ray = world().Instantiate(laserPrefab.name, t->position(), t->rotation(), t);
    if (!ray) continue;
    ray->SetActive(false);
    laserRays_.emplace_back(ray);
  }
}

void LaserWeaponAI::StartFireSequence() {
  releaseAt_ = -1;
  for (const auto& ray : laserRays_) {
    if (eng::GameObject* r = ray.get()) r->SetActive(true);
  }
}

bool LaserWeaponAI::StepFireSequence() {
  if (releaseAt_ < 0) {
    eng::GameObject* first = laserRays_.empty() ? nullptr : laserRays_.front().get();
    // With no rays, the cooldown starts at once.
    if (first && first->activeSelf()) return true;
    releaseAt_ = time().time + cooldown;
  }
  if (time().time < releaseAt_) return true;
  StopFiring();
  return false;
}

}  // namespace game
