#pragma once
// What the player should feel of a fight, told as it happens: the hero fired, a shot of the hero's hurt an enemy,
// the hero was hurt, something blew up. Damage receivers and explosions report here; the HUD's
// feedback listens (receivers add and remove themselves). The lists belong to the run, so a new
// world starts with no listeners.
//
// The damage messages carry only an amount ("ApplyDamage" with an integer), so a dealer that knows
// where it stands names itself for the span of its call with a DamageSourceScope; receivers read
// CurrentDamageSource() while they handle the hit.

#include "engine/math/Math.h"
#include "game/shared/CallbackList.h"

namespace game::combat {

struct EnemyHit {
  eng::Vec3 at{0.0f};   // where the enemy was hit (its position when the path knows no better)
  bool killed = false;  // the hit destroyed it
};

struct HeroHurt {
  float amount = 0;              // hit points taken
  float healthFraction = 1;      // hit points left over the full hit points, 0..1
  bool hasSource = false;        // whether `source` is known
  eng::Vec3 source{0.0f};        // world position of what dealt the damage
};

struct Blast {
  eng::Vec3 at{0.0f};  // world position of the explosion
  float radius = 0;    // its reach, scene units
};

// A launcher fired a shot (one round, however many projectiles).
struct ShotFired {
  bool byHero = false;  // a launcher of the hero's
};

struct Events {
  CallbackList<const ShotFired&> shotFired;
  CallbackList<const EnemyHit&> enemyHit;
  CallbackList<const HeroHurt&> heroHurt;
  CallbackList<const Blast&> blast;
};

// This run's lists.
Events& Of();

// Who deals the damage being handed out right now.
struct DamageSource {
  eng::Vec3 position{0.0f};  // world position of the dealer (a warhead, a gun barrel, a blast)
  bool byHero = false;       // fired by the hero
};

// Names the dealer until the scope ends; scopes nest (the innermost one counts).
class DamageSourceScope {
 public:
  DamageSourceScope(const eng::Vec3& position, bool byHero);
  ~DamageSourceScope();
  DamageSourceScope(const DamageSourceScope&) = delete;
  DamageSourceScope& operator=(const DamageSourceScope&) = delete;

 private:
  DamageSource source_;
  const DamageSource* outer_;
};

// The dealer of the damage being handled, or null outside every scope. Valid until that scope ends.
const DamageSource* CurrentDamageSource();

// Reports for the receivers.
void ReportShotFired(bool byHero);
void ReportEnemyHit(const eng::Vec3& at, bool killed);
// An enemy was hurt through a path that does not say by whom: reported when the current dealer is
// the hero.
void ReportEnemyHitIfByHero(const eng::Vec3& at, bool killed);
void ReportHeroHurt(float amount, float healthFraction);
void ReportBlast(const eng::Vec3& at, float radius);

}  // namespace game::combat
