#include "content/templates/enemies/DroidTemplates.h"

#include <algorithm>
#include <string>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Droids.h"
#include "content/templates/enemies/DroidLooks.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/AI.h"
#include "game/enemies/AIActivator.h"
#include "game/enemies/AISight.h"
#include "game/enemies/BlastDamage.h"
#include "game/enemies/DroidDestroyer.h"
#include "game/enemies/DroidHealth.h"
#include "game/enemies/EffectLifetime.h"
#include "game/enemies/FreeMovementMotor.h"
#include "game/enemies/GatlingWeaponAI.h"
#include "game/enemies/HoverAttackMoveController.h"
#include "game/enemies/HoverMovementMotor.h"
#include "game/enemies/LaserRayFX.h"
#include "game/enemies/LaserWeaponAI.h"
#include "game/enemies/MeleeWeaponAI.h"
#include "game/enemies/ProjectileTargetable.h"
#include "game/enemies/ProjectileWeaponAI.h"
#include "game/enemies/ReturnMoveController.h"
#include "game/enemies/StaticAttackController.h"
#include "game/enemies/StaticReturnController.h"
#include "game/enemies/WheelerAttackMoveController.h"
#include "game/enemies/WheelerMovementMotor.h"
#include "game/shared/Tags.h"

namespace content::templates {
namespace {

using catalog::DroidBody;
using catalog::DroidGun;
using catalog::DroidRow;

// Droid shots pass through projectiles and through droid sensors.
constexpr uint32_t kShotsPassThrough = (1u << kProjectileLayer) | (1u << kDroidSensorLayer);

// One row's materials, copied into the builders so that all droids and debris of the row share
// them. RegisterDroidTemplates fills the fields by position, so their order matters.
struct Looks {
  std::shared_ptr<eng::Material> hull, trim, dark, scorched, ash;
};

// Templates find each other through these names: a row named "Scout" gives "ScoutBolt" both where
// Gun asks for the shot and where RegisterShots adds it. A suffix changed in one place alone
// leaves a reference to a name that was not registered.
std::string Named(const DroidRow& row, const char* suffix) { return std::string(row.templateName) + suffix; }

// ---- the droid's visible parts (the debris has the same names) ----

void HoverParts(ObjectBuilder& b, const Looks& look, bool debris) {
  const auto& hull = debris ? look.scorched : look.hull;
  b.Child("Hull", [&](ObjectBuilder& p) { p.Mesh(eng::Mesh::Sphere(1.6f), hull); });
  b.Child("Eye", [&](ObjectBuilder& p) { p.At({0, 0.15f, 0.7f}); p.Mesh(eng::Mesh::Sphere(0.5f), look.trim); });
  for (float side : {-1.0f, 1.0f}) {
    b.Child(side < 0 ? "FinL" : "FinR", [&](ObjectBuilder& p) {
      p.At({side * 1.05f, 0, -0.1f}).Euler({0, 0, side * 15});
      p.Mesh(eng::Mesh::Box({1.0f, 0.08f, 0.6f}), look.dark);
    });
  }
  b.Child("Muzzle", [](ObjectBuilder& p) { p.At({0, -0.1f, 1.1f}); });
}

void WheeledParts(ObjectBuilder& b, const Looks& look, bool debris) {
  const auto& hull = debris ? look.scorched : look.hull;
  b.Child("Chassis", [&](ObjectBuilder& p) { p.At({0, 0.1f, 0}); p.Mesh(eng::Mesh::Box({1.4f, 0.6f, 1.8f}), hull); });
  b.Child("Cupola", [&](ObjectBuilder& p) { p.At({0, 0.6f, -0.1f}); p.Mesh(eng::Mesh::Box({0.8f, 0.4f, 0.9f}), look.trim); });
  b.Child("Barrel", [&](ObjectBuilder& p) {
    p.At({0, 0.6f, 0.7f});
    p.Child("Tube", [&](ObjectBuilder& t) { t.Euler({90, 0, 0}); t.Mesh(eng::Mesh::Cylinder(0.09f, 0.8f), look.dark); });
  });
  for (float side : {-1.0f, 1.0f}) {
    b.Child(side < 0 ? "WheelL" : "WheelR", [&](ObjectBuilder& wheel) {
      wheel.At({side * 0.8f, -0.1f, 0});
      wheel.Child("Tyre", [&](ObjectBuilder& t) { t.Euler({0, 0, 90}); t.Mesh(eng::Mesh::Cylinder(0.45f, 0.3f), look.dark); });
    });
  }
}

void FixedParts(ObjectBuilder& b, const Looks& look, bool debris) {
  const auto& hull = debris ? look.scorched : look.hull;
  b.Child("Base", [&](ObjectBuilder& p) { p.At({0, 0.4f, 0}); p.Mesh(eng::Mesh::Cylinder(0.8f, 0.8f), look.dark); });
  b.Child("Head", [&](ObjectBuilder& head) {
    head.At({0, 1.3f, 0});
    head.Child("Dome", [&](ObjectBuilder& p) { p.Mesh(eng::Mesh::Sphere(1.1f), hull); });
    head.Child("Lens", [&](ObjectBuilder& p) { p.At({0, 0.1f, 0.5f}); p.Mesh(eng::Mesh::Sphere(0.35f), look.trim); });
    head.Child("Muzzle", [](ObjectBuilder& p) { p.At({0, 0, 0.8f}); });
  });
}

void Parts(ObjectBuilder& b, const DroidRow& row, const Looks& look, bool debris) {
  switch (row.body) {
    case DroidBody::Hover: HoverParts(b, look, debris); break;
    case DroidBody::Wheeled: WheeledParts(b, look, debris); break;
    case DroidBody::Fixed: FixedParts(b, look, debris); break;
  }
}

// The path starts at the droid's root and the parts must already exist. A body without the part
// gives null, which callers use to tell the bodies apart.
eng::Transform* Part(ObjectBuilder& b, const char* path) { return b.object().transform().Find(path); }

// ---- body: rigid body, collider, motor ----
// A droid's collider is a trigger: the hero's shots detonate on entering it (a fast shot bouncing
// off a moving solid body would push the droid away without hurting it), and droids fly through
// the level's blocks rather than snag on them.

void Body(ObjectBuilder& b, const DroidRow& row) {
  // The motor chosen here has to suit the move controllers that Brain chooses for the same body,
  // so the two switches change together.
  switch (row.body) {
    case DroidBody::Hover:
      b.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
        rb.useGravity = false;
        rb.drag = 0.5f;
        rb.angularDrag = 3;
      });
      b.With<eng::SphereCollider>([](eng::SphereCollider& c) {
        c.radius = 1.25f;  // a little beyond the hull and fins
        c.isTrigger = true;
      });
      b.With<game::HoverMovementMotor>([&row](game::HoverMovementMotor& m) { m.flyingSpeed = row.speed; });
      break;
    case DroidBody::Wheeled:
      // No ground to roll on: the body keeps its height and stays upright.
      b.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
        rb.useGravity = false;
        // Leaves travel in x and z and turning about y, which is all that driving and steering
        // use.
        rb.constraints = eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotationX |
                         eng::RigidbodyConstraints::FreezeRotationZ;
      });
      b.With<eng::BoxCollider>([](eng::BoxCollider& c) {
        c.size = {1.5f, 0.9f, 1.9f};
        c.center = {0, 0.2f, 0};
        c.isTrigger = true;
      });
      b.With<game::WheelerMovementMotor>([&](game::WheelerMovementMotor& m) {
        m.walkingSpeed = row.speed;
        m.walkingSnappyness = 6;
        m.rightWheel = Part(b, "WheelR");
        m.leftWheel = Part(b, "WheelL");
        m.wheelMoveSpeed = 120;
        m.wheelTurnSpeed = 2;
      });
      break;
    case DroidBody::Fixed:
      // A kinematic body is not pushed by forces, and the motor below is given speed 0, so the
      // droid stays put; aiming turns only its Head.
      b.With<eng::Rigidbody>([](eng::Rigidbody& rb) { rb.isKinematic = true; rb.useGravity = false; });
      b.With<eng::BoxCollider>([](eng::BoxCollider& c) {
        c.size = {1.6f, 1.9f, 1.6f};
        // Half the height, so the box stands on y 0, where the base also begins.
        c.center = {0, 0.95f, 0};
        c.isTrigger = true;
      });
      b.With<game::FreeMovementMotor>([](game::FreeMovementMotor& m) { m.walkingSpeed = 0; });
      break;
  }
}

// ---- the gun ----

template <class W>
W& GunBase(ObjectBuilder& b, const DroidRow& row, eng::Transform* aim) {
  // Settings that all the gun components take from the row. A null aim leaves weaponTransform as
  // the component had it; hover droids come this way, as they have no Head.
  W& gun = b.Add<W>();
  gun.cooldown = row.cooldown;
  gun._rangeMin = row.rangeMin;
  gun._rangeMax = row.rangeMax;
  gun._fov = row.fov;
  if (aim) gun.weaponTransform = aim;
  return gun;
}

void Gun(ObjectBuilder& b, const DroidRow& row) {
  eng::Transform* head = Part(b, "Head");
  // A fixed droid carries its muzzle under Head, a hover droid at the root. A wheeled droid has
  // neither and gets null, and then the bolt, seeker and laser cases add no firing point.
  eng::Transform* muzzle = row.body == DroidBody::Fixed ? Part(b, "Head/Muzzle") : Part(b, "Muzzle");
  switch (row.gun) {
    case DroidGun::Bolts:
    case DroidGun::Seekers: {
      auto& gun = GunBase<game::ProjectileWeaponAI>(b, row, head);
      gun.projectilePrefab.name = Named(row, row.gun == DroidGun::Bolts ? "Bolt" : "Seeker");
      gun.projectileDelay = 0.15f;
      if (muzzle) gun.spawnPositions.emplace_back(muzzle);
      break;
    }
    case DroidGun::Gatling: {
      // Only WheeledParts makes a "Barrel", so a Gatling row needs a wheeled body; on another body
      // both the aim and the barrel entry would be null.
      auto& gun = GunBase<game::GatlingWeaponAI>(b, row, Part(b, "Barrel"));
      gun.damagePerShot = row.damage;
      gun.offset = 0.03f;
      gun.hitParticles.name = Named(row, "Spark");
      game::GunBarrel barrel;
      barrel.barrel = Part(b, "Barrel");
      gun.barrels.push_back(barrel);
      break;
    }
    case DroidGun::Laser: {
      auto& gun = GunBase<game::LaserWeaponAI>(b, row, head);
      gun.laserPrefab.name = Named(row, "Ray");
      if (muzzle) gun.laserTransforms.emplace_back(muzzle);
      break;
    }
    case DroidGun::Melee: {
      auto& gun = GunBase<game::MeleeWeaponAI>(b, row, nullptr);
      gun.damage = row.damage;
      // Derived from the cooldown: 0.5 in the row gives an interval of 1.0. Melee has no
      // projectile, so RegisterShots adds nothing for it.
      gun.damageInterval = row.cooldown * 2;
      break;
    }
  }
}

// ---- the brain and the activator ----

// The spotting sphere gets a kinematic body of its own, so that it is not a part of the droid's
// body. The activator's sphere has none: parked, it is a static trigger, which costs the physics
// nothing while nothing moves near it.
void SensorBody(ObjectBuilder& sensor) {
  sensor.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
    rb.isKinematic = true;
    rb.useGravity = false;
  });
}

void Brain(ObjectBuilder& b, const DroidRow& row, const std::shared_ptr<const eng::AnimatorController>& controller) {
  ObjectBuilder brain = b.Child("Brain");
  // The brain is the eye: a flying droid settles with it level with the hero, so its body hovers
  // a little lower, where the hero's guns fire.
  brain.Layer(kDroidSensorLayer).At({0, row.body == DroidBody::Hover ? 0.0f : 1.0f, 0});
  brain.Add<eng::Animator>(controller);
  brain.With<game::AISight>([&row](game::AISight& eye) {
    eye.FOV = 140;
    eye.rangeMax = std::max(row.rangeMax * 1.6f, row.wakeRadius);  // a rammer sees farther than it hits
  });
  game::AIBehaviour* attack = nullptr;
  game::AIBehaviour* back = nullptr;
  eng::Transform* head = Part(b, "Head");
  switch (row.body) {
    case DroidBody::Hover:
      // It keeps a few units off the hero instead of ramming it.
      attack = &brain.Add<game::HoverAttackMoveController>();
      static_cast<game::HoverAttackMoveController*>(attack)->targetDistanceMin = 6;
      back = &brain.Add<game::ReturnMoveController>();
      break;
    case DroidBody::Wheeled:
      attack = &brain.Add<game::WheelerAttackMoveController>();
      back = &brain.Add<game::ReturnMoveController>();
      break;
    case DroidBody::Fixed: {
      auto& aim = brain.Add<game::StaticAttackController>();
      aim.head = head;
      aim.rotationSpeed = 3;
      // The head follows the hero up and down too: a sentry below a hovering hero aims up at it.
      aim.lockVerticalRotation = false;
      auto& rest = brain.Add<game::StaticReturnController>();
      rest.head = head;
      attack = &aim;
      back = &rest;
      break;
    }
  }
  brain.With<eng::SphereCollider>([&row](eng::SphereCollider& spot) {
    spot.isTrigger = true;
    spot.radius = row.spotRadius;
  });
  SensorBody(brain);
  game::AI& ai = brain.Add<game::AI>();
  ai.behaviourOnSpotted = attack;
  ai.behaviourOnLostTrack = back;
  ObjectBuilder sleeper = b.Child("Activator");
  sleeper.Layer(kDroidSensorLayer);
  sleeper.With<eng::SphereCollider>([&row](eng::SphereCollider& sphere) {
    sphere.isTrigger = true;
    sphere.radius = row.wakeRadius;
  });
  ai.activator = sleeper.Add<game::AIActivator>();
}

void RegisterDroid(eng::World& world, const DroidRow& row, const Looks& look) {
  // Made once per row and captured, so all droids of the row share one controller.
  const auto controller = BrainController(Named(row, "Brain").c_str(), row.powerUp);
  // Materials and controller are captured by copy, because the caller's Looks is gone after its
  // loop pass. The row is captured by reference and must stay in place in the catalogue.
  world.templates().Add(row.templateName, [&row, look, controller](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Tag(std::string(game::tags::Enemy));  // the hero's guns aim at it (only while it is awake)
    Parts(b, row, look, false);
    Body(b, row);
    Gun(b, row);
    b.With<game::DroidHealth>([&row](game::DroidHealth& hp) {
      // Both are set, so a droid starts at full health whatever the component's defaults are.
      hp.maxHealth = hp.health = row.hitPoints;
      hp.debris.name = Named(row, "Debris");
    });
    Brain(b, row, controller);
  });
  world.templates().Add(Named(row, "Debris"), [&row, look](eng::GameObject& root) {
    ObjectBuilder b(root);
    Parts(b, row, look, true);
    // The debris gets a body but no collider, so it drifts through the level and stops no shots.
    // With gravity off it floats, and the drag slows it down.
    b.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
      rb.useGravity = false;
      rb.drag = 0.8f;
      rb.angularDrag = 0.4f;
    });
    // Named, not bound: a lambda may not capture structured bindings on every compiler we build with.
    const auto effects = BurnEffects(b);
    eng::GameObject* fire = effects.first;
    eng::GameObject* smoke = effects.second;
    b.With<game::DroidDestroyer>([&](game::DroidDestroyer& d) {
      d.effect = fire;
      d.burnEffects = {smoke};
      // One list serves all bodies, and the null test skips what this one lacks: a hover debris
      // yields FinL, FinR and Eye, a wheeled one Barrel and Cupola, a fixed one Head/Lens.
      for (const char* part : {"FinL", "FinR", "Eye", "Barrel", "Cupola", "Head/Lens"}) {
        if (eng::Transform* t = Part(b, part)) d.partsToDestroy.emplace_back(t->gameObject());
      }
      d.destructionSpeed = catalog::kDebrisBurnSpeed;
      d.addTorque = true;
      d.torqueScale = 2;
      // A velocity change ignores mass, so the spin does not depend on the mass of the debris
      // body.
      d.mode = eng::ForceMode::VelocityChange;
      d.burnMaterial = look.ash;
    });
  });
}

// ---- shots, blasts, sparks and rays ----

void Blast(eng::World& world, const std::string& name, float damage, eng::Color color) {
  world.templates().Add(name, [damage, color](eng::GameObject& root) {
    ObjectBuilder b(root);
    eng::ParticleSystem& p = b.Add<eng::ParticleSystem>();
    p.loop = false;
    p.duration = 0.5f;
    p.rateOverTime = 0;
    // With a rate of 0 this burst is the whole effect. Its 24 particles live 0.5 seconds, so they
    // are gone before EffectLifetime runs out at 0.8; at speed 4 they get about 2 units away.
    p.bursts = {{0, 24}};
    p.startColor = color;
    p.startSpeed = 4;
    p.startLifetime = 0.5f;
    p.startSize = 0.5f;
    p.shape = eng::ParticleShape::Sphere;
    p.shapeRadius = 0.2f;
    p.simulationSpace = eng::ParticleSimulationSpace::World;
    p.colorOverLifetime = true;
    b.With<game::BlastDamage>([damage](game::BlastDamage& harm) {
      harm.radius = catalog::kBlastRadius;
      harm.damage = damage;
      // The complement of the mask: every layer except projectiles and droid sensors, so a blast
      // neither strikes other shots nor counts the wide spheres around a droid.
      harm.layers = ~kShotsPassThrough;
    });
    b.With<game::EffectLifetime>([](game::EffectLifetime& life) { life.lifetime = 0.8f; });
  });
}

template <class P>
void Shot(eng::World& world, const std::string& name, const std::string& blast, float speed, float lifetime,
          const std::shared_ptr<eng::Material>& look) {
  world.templates().Add(name, [blast, speed, lifetime, look](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Tag(std::string(game::tags::EnemyBullet)).Layer(kProjectileLayer);
    b.Mesh(eng::Mesh::Sphere(0.35f), look);
    P& shot = b.Add<P>();
    shot.speed = speed;
    shot.lifeTime = lifetime;
    shot.radius = 0.35f;
    shot.ignoreLayers = kShotsPassThrough;
    shot.explosionPrefab.name = blast;
    if constexpr (std::is_same_v<P, game::ProjectileTargetable>) {
      shot.targetTag = std::string(game::tags::Player);
      shot.noise = 1.5f;
      shot.acceleration = 2;
    }
  });
}

void RegisterShots(eng::World& world, const DroidRow& row, const Looks& look) {
  switch (row.gun) {
    case DroidGun::Bolts:
      // The blast's name is the one the shot stores as its explosion. The row's damage goes to the
      // blast; the shot itself is given none.
      Blast(world, Named(row, "Blast"), row.damage, row.trim);
      Shot<game::Projectile>(world, Named(row, "Bolt"), Named(row, "Blast"), catalog::kBoltSpeed, catalog::kBoltLifetime, look.trim);
      break;
    case DroidGun::Seekers:
      Blast(world, Named(row, "Blast"), row.damage, row.trim);
      Shot<game::ProjectileTargetable>(world, Named(row, "Seeker"), Named(row, "Blast"), catalog::kSeekerSpeed,
                                       catalog::kSeekerLifetime, look.trim);
      break;
    case DroidGun::Gatling:
      world.templates().Add(Named(row, "Spark"), [](eng::GameObject& root) {
        ObjectBuilder b(root);
        eng::ParticleSystem& p = b.Add<eng::ParticleSystem>();
        p.loop = false;
        p.duration = 0.2f;
        p.rateOverTime = 0;
        // Eight particles at once, living 0.25 seconds, just within the object's 0.3. The spark
        // only shows the hit, as the gun itself holds the damage per shot.
        p.bursts = {{0, 8}};
        p.startColor = eng::Color(1, 0.85f, 0.4f, 1);
        p.startSpeed = 5;
        p.startLifetime = 0.25f;
        p.startSize = 0.2f;
        b.With<game::EffectLifetime>([](game::EffectLifetime& life) { life.lifetime = 0.3f; });
      });
      break;
    case DroidGun::Laser:
      world.templates().Add(Named(row, "Ray"), [&row](eng::GameObject& root) {
        ObjectBuilder b(root);
        b.Add<eng::LineRenderer>().SetColors(row.trim, row.trim);
        b.With<game::LaserRayFX>([&row](game::LaserRayFX& ray) {
          ray.animationTime = 0.8f;
          // The ray is hidden, not destroyed, when its 0.8 seconds are over, so the same object
          // can be shown again.
          ray.onAnimationEnd = game::OnAnimationEnd::HideGameObject;
          ray.damage = row.damage;
          ray.damageInterval = 0.25f;
          ray.width = 0.15f;
          ray.startColor = row.trim;
          // The trim colour at alpha 0: the ray fades out without changing hue.
          ray.endColor = eng::Color(row.trim.r, row.trim.g, row.trim.b, 0);
        });
      });
      break;
    case DroidGun::Melee: break;
  }
}

}  // namespace

// Defined in TurretTemplates.cpp and declared here by hand, so a change of its signature must be
// made in both places or linking fails. It stays outside the unnamed namespace because it needs
// external linkage.
void RegisterTurretAndShooter(eng::World& world);

void RegisterDroidTemplates(eng::World& world) {
  eng::PhysicsWorld& physics = world.system<eng::PhysicsWorld>();
  // The sensor spheres are far wider than the droids, and without this rule a projectile with a
  // collider would touch one long before it reached the hull.
  physics.IgnoreLayerCollision(kProjectileLayer, kDroidSensorLayer);
  // Droids standing close together have overlapping spheres; they must not report each other.
  physics.IgnoreLayerCollision(kDroidSensorLayer, kDroidSensorLayer);
  for (const DroidRow& row : catalog::Droids()) {
    Looks look{DroidMaterial(Named(row, "Hull").c_str(), row.hull), DroidMaterial(Named(row, "Trim").c_str(), row.trim),
               DroidMaterial("DroidDark", eng::Color(0.12f, 0.12f, 0.14f, 1)),
               DroidMaterial(Named(row, "Scorched").c_str(), eng::Color(row.hull.r * 0.5f, row.hull.g * 0.45f, row.hull.b * 0.4f, 1)),
               DroidMaterial("Ash", eng::Color(0.1f, 0.09f, 0.08f, 1))};
    RegisterDroid(world, row, look);
    RegisterShots(world, row, look);
  }
  RegisterTurretAndShooter(world);
}

}  // namespace content::templates
