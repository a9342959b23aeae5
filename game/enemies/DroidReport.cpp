#include "game/enemies/DroidReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/enemies/AI.h"
#include "game/enemies/AIActivator.h"
#include "game/enemies/DroidDestroyer.h"
#include "game/enemies/DroidHealth.h"
#include "game/enemies/EffectLifetime.h"
#include "game/enemies/Projectile.h"
#include "game/enemies/TurretGun.h"
#include "game/enemies/TurretTurn.h"
#include "game/enemies/WeaponAI.h"

namespace game {
namespace {

// The order of the tests decides: a dead droid reads "dead" whatever its brain is doing, and a
// sleeper "asleep" before its mode is looked at. An attacking or returning brain that isn't ready
// yet reads "activating".
const char* StateOf(const AI& brain, const DroidHealth* health) {
  if (health && health->Dead()) return "dead";
  if (const AIActivator* sleeper = brain.activator.get(); sleeper && sleeper->asleep()) return "asleep";
  if (brain.IsAttacking()) return brain.IsReady() ? "attacking" : "activating";
  if (brain.IsReturning()) return brain.IsReady() ? "returning" : "activating";
  return brain.IsOffline() ? "offline" : "powering";
}

// Centimetres are plenty, and keep the snapshot short.
nlohmann::ordered_json Rounded(const eng::Vec3& p) {
  // For example 1.236 is scaled to 123.6, rounded to 124 and reported as 1.24.
  auto cm = [](float v) { return std::round(v * 100.0f) / 100.0f; };
  return nlohmann::ordered_json::array({cm(p.x), cm(p.y), cm(p.z)});
}

}  // namespace

void ReportDroids() {
  eng::StateReport::Add("droids", [] {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const eng::World* world = eng::World::Current();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    nlohmann::ordered_json turrets = nlohmann::ordered_json::array();
    int burning = 0;
    if (world) {
      for (const AI* brain : world->FindObjectsOfType<AI>(true)) {
        eng::Transform* root = brain->character();
        const DroidHealth* health = root ? root->gameObject().GetComponent<DroidHealth>() : nullptr;
        const WeaponAI* gun = root ? root->gameObject().GetComponentInChildren<WeaponAI>(true) : nullptr;
        list.push_back({{"name", root ? root->gameObject().name : brain->name()},
                        {"state", StateOf(*brain, health)},
                        {"health", health ? health->health : 0.0f},
                        {"shots", gun ? gun->shots() : 0},
                        {"position", Rounded(root ? root->position() : brain->transform().position())}});
      }
      burning = static_cast<int>(world->FindObjectsOfType<DroidDestroyer>().size());
      for (const TurretTurn* turret : world->FindObjectsOfType<TurretTurn>()) {
        int shots = 0;
        for (const TurretGun* gun : turret->gameObject().GetComponentsInChildren<TurretGun>()) shots += gun->shots();
        eng::Transform* target = turret->Target.get();
        turrets.push_back({{"name", turret->name()}, {"target", target ? target->gameObject().name : ""}, {"shots", shots}});
      }
    }
    out["list"] = list;
    out["burningDebris"] = burning;
    // Pooled shots and effects still out; all back once a fight is over.
    out["shotsInFlight"] = world ? static_cast<int>(world->FindObjectsOfType<Projectile>().size()) : 0;
    out["effectsOut"] = world ? static_cast<int>(world->FindObjectsOfType<EffectLifetime>().size()) : 0;
    out["turrets"] = turrets;
    return out;
  });
}

}  // namespace game
