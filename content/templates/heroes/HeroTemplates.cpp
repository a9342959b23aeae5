#include "content/templates/heroes/HeroTemplates.h"

#include <memory>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Heroes.h"
#include "content/catalog/Weapons.h"
#include "content/templates/Materials.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/PlayerController.h"
#include "game/hero/StandInPilot.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponAlarm.h"

namespace content::templates {

void RegisterHeroTemplates(eng::World& world) {
  const catalog::HeroBodyRow& body = catalog::StandInHero();
  // Made once per world and shared by every hero it spawns; never shared between worlds.
  const auto hull = Coloured("HeroHull", body.hull);
  const auto canopy = Coloured("HeroCanopy", body.canopy);
  const eng::AudioClipRef hit = eng::Audio::Of(world).clips().Get("HeroHit");
  world.templates().Add(body.templateName, [&body, hull, canopy, hit](eng::GameObject& root) {
    ObjectBuilder hero(root);
    hero.Tag(body.tag);
    // The hull lies along the flight direction; the root stays level, so forward is the way it flies.
    hero.Child("Hull", [&](ObjectBuilder& shell) {
      shell.Euler({90, 0, 0});
      shell.Add<eng::MeshRenderer>(eng::Mesh::Capsule(body.hullRadius, body.hullHeight)).SetSharedMaterial(hull);
      shell.Child("Cockpit", [&](ObjectBuilder& cockpit) {
        cockpit.At(body.cockpitAt);
        cockpit.Add<eng::MeshRenderer>(eng::Mesh::Sphere(body.cockpitDiameter)).SetSharedMaterial(canopy);
      });
    });
    // On the root, so that the warheads it fires know it as their owner's and pass it by.
    hero.With<eng::CapsuleCollider>([&body](eng::CapsuleCollider& c) {
      c.radius = body.hullRadius;
      c.height = body.hullHeight;
      c.direction = 2;
    });
    // Moved by its pilot, not by the simulation, yet seen by triggers (water).
    hero.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
      rb.isKinematic = true;
      rb.useGravity = false;
    });
    hero.With<game::weapons::PlayerDamageManager>([hit](game::weapons::PlayerDamageManager& hp) {
      hp.HP = catalog::kHeroHitPoints;
      if (hit) hp.HitSound = {hit};
      hp.Effect.name = "Explosion";
    });
    hero.Add<game::weapons::WeaponAlarm>();
    hero.With<game::StandInPilot>([](game::StandInPilot& pilot) {
      pilot.speed = catalog::kStandInSpeed;
      pilot.turnRate = catalog::kStandInTurnRate;
    });
    AttachWeaponSet(hero);
    hero.Add<game::PlayerController>();
  });
}

}  // namespace content::templates
