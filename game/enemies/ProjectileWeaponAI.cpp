/*
 * Fires in two stages: the start shows the flash and sets a launch time, and the step function
 * waits for it, launches one pooled shot and ends the firing.
 */
#include "game/enemies/ProjectileWeaponAI.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace game {

void ProjectileWeaponAI::OnAwake() { projectiles = SmallObjectPool(world(), projectilePrefab.name, kPoolSize); }

void ProjectileWeaponAI::StartFireSequence() {
  launchAt_ = time().time + projectileDelay;
  if (spawnPositions.empty()) return;
  eng::GameObject* flash = muzzle.get();
  // Launch advances _next only later, so flash and shot share one position.
  eng::Transform* from = spawnPositions[static_cast<size_t>(_next)].get();
  if (flash && from) {
    flash->transform().SetPosition(from->position());
    flash->SetActive(true);
  }
}

bool ProjectileWeaponAI::StepFireSequence() {
  if (time().time < launchAt_) return true;
  Launch();
  StopFiring();
  return false;
}

void ProjectileWeaponAI::Launch() {
  if (spawnPositions.empty()) {
    if (!warned_) eng::Log::Warning("ProjectileWeaponAI " + gameObject().name + " has no spawn positions; it does not fire");
    warned_ = true;
    return;
  }
  eng::Transform* from = spawnPositions[static_cast<size_t>(_next)].get();
  // Advances before the checks below, so a lost spawn point costs one shot and does not block the
  // rest.
  _next = (_next + 1) % static_cast<int>(spawnPositions.size());
  eng::GameObject* shot = projectiles.Get();
  if (!shot || !from) return;  // no template, or the spawn point is gone: the shot is skipped
  shot->transform().SetPositionAndRotation(from->position(), aim().rotation());
  // Switched on only once placed, so code run on enabling sees the launch pose.
  shot->SetActive(true);
}

}  // namespace game
