#include "game/shared/CombatEvents.h"

#include "engine/core/RunState.h"

namespace game::combat {
namespace {

// The innermost open scope. Not run state: a scope lives within one synchronous call on the main
// thread, so nothing of it outlasts the call, let alone the world.
thread_local const DamageSource* current = nullptr;

}  // namespace

Events& Of() { return eng::RunState::Current().Get<Events>(); }

DamageSourceScope::DamageSourceScope(const eng::Vec3& position, bool byHero)
    : source_{position, byHero}, outer_(current) {
  current = &source_;
}

DamageSourceScope::~DamageSourceScope() { current = outer_; }

const DamageSource* CurrentDamageSource() { return current; }

void ReportShotFired(bool byHero) { Of().shotFired.Invoke({byHero}); }

void ReportEnemyHit(const eng::Vec3& at, bool killed) { Of().enemyHit.Invoke({at, killed}); }

void ReportEnemyHitIfByHero(const eng::Vec3& at, bool killed) {
  if (current && current->byHero) ReportEnemyHit(at, killed);
}

void ReportHeroHurt(float amount, float healthFraction) {
  HeroHurt hurt{amount, healthFraction, current != nullptr, current ? current->position : eng::Vec3(0.0f)};
  Of().heroHurt.Invoke(hurt);
}

void ReportBlast(const eng::Vec3& at, float radius) { Of().blast.Invoke({at, radius}); }

}  // namespace game::combat
