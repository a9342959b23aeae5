#include "content/templates/weapons/WeaponTemplates.h"

#include <string>

#include "content/catalog/Weapons.h"
#include "content/templates/Materials.h"
#include "content/templates/enemies/DroidTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/ParticleSystemController.h"
#include "game/hero/HeroAim.h"
#include "game/shared/Tags.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverMissile.h"
#include "game/weapons/ProjectilePool.h"
#include "game/weapons/WeaponController.h"

namespace content::templates {
namespace {

using catalog::Flight;
using catalog::WeaponRow;

constexpr const char* kMuzzleFlash = "MuzzleFlash";
constexpr const char* kCasing = "Casing";
constexpr const char* kHitSpark = "HitSpark";
constexpr const char* kExplosion = "Explosion";

// The one place that forms a round's name, used for the template, its pool and the launcher; a
// weapon called X fires "XRound".
std::string RoundName(const WeaponRow& row) { return std::string(row.name) + "Round"; }

// A one-off burst of particles.
eng::ParticleSystem& Burst(ObjectBuilder& object, int count, eng::Color color, float speed, float lifetime, float size) {
  eng::ParticleSystem& particles = object.Add<eng::ParticleSystem>();
  particles.loop = false;
  particles.duration = lifetime;
  particles.rateOverTime = 0;
  // The whole count is released at time 0. With no rate and no loop, nothing follows it.
  particles.bursts = {{0, count}};
  particles.startColor = color;
  particles.startSpeed = speed;
  particles.startLifetime = lifetime;
  particles.startSize = size;
  particles.shape = eng::ParticleShape::Sphere;
  particles.shapeRadius = 0.3f;
  // Particles stay where they were released even if the object that made them moves on.
  particles.simulationSpace = eng::ParticleSimulationSpace::World;
  particles.colorOverLifetime = true;
  particles.endSizeMultiplier = 2;
  return particles;
}

void RegisterEffects(eng::World& world) {
  const eng::AudioClipRef bang = eng::Audio::Of(world).clips().Get("Explosion");
  const auto flash = Coloured("MuzzleFlash", eng::Color(1, 0.9f, 0.5f, 1));
  const auto brass = Coloured("Brass", eng::Color(0.8f, 0.65f, 0.25f, 1));
  const auto fire = Coloured("Fireball", eng::Color(1, 0.55f, 0.12f, 1));
  // Nothing in this builder ends the flash; the launcher gives its lifetime, as it does for the
  // casing.
  world.templates().Add(kMuzzleFlash, [flash](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Scale(0.6f).Add<eng::MeshRenderer>(eng::Mesh::Sphere(1)).SetSharedMaterial(flash);
    b.With<eng::Light>([](eng::Light& light) {
      light.color = eng::Color(1, 0.85f, 0.5f, 1);
      light.intensity = 3;
      light.range = 6;
    });
  });
  world.templates().Add(kCasing, [brass](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Add<eng::MeshRenderer>(eng::Mesh::Cylinder(0.08f, 0.25f)).SetSharedMaterial(brass);
    // A light body that falls and tumbles but has no collider, so it touches nothing.
    b.With<eng::Rigidbody>([](eng::Rigidbody& body) { body.mass = 0.05f; });
  });
  world.templates().Add(kHitSpark, [](eng::GameObject& root) {
    ObjectBuilder b(root);
    Burst(b, 12, eng::Color(1, 0.85f, 0.4f, 1), 6, 0.3f, 0.3f);
    b.Add<game::ParticleSystemController>().checkFrequency = 0.25f;  // gone (back in its pool) once burnt out
  });
  world.templates().Add(kExplosion, [fire, bang](eng::GameObject& root) {
    ObjectBuilder b(root);
    Burst(b, 60, eng::Color(1, 0.5f, 0.1f, 1), 9, 0.9f, 1.2f);
    // The smoke lives for 2 against 0.9 for the sparks, so it decides how long the explosion
    // lasts. The fireball and light have no end of their own here and stay as long as the object.
    b.Child("Smoke", [](ObjectBuilder& smoke) { Burst(smoke, 30, eng::Color(0.25f, 0.25f, 0.25f, 0.8f), 3, 2, 2.5f); });
    b.Child("Fireball", [&](ObjectBuilder& ball) {
      ball.Scale(3.5f).Add<eng::MeshRenderer>(eng::Mesh::Sphere(1)).SetSharedMaterial(fire);
    });
    b.With<eng::Light>([](eng::Light& light) {
      light.color = eng::Color(1, 0.6f, 0.25f, 1);
      light.intensity = 5;
      light.range = 22;
    });
    // Whoever made it (a warhead, a destroyed robot or car), it goes once its smoke has cleared.
    b.Add<game::ParticleSystemController>();
    // This force and radius belong to the explosion itself, whoever spawns it; a round's warhead
    // carries separate values from its row.
    b.With<game::weapons::Explosion>([bang](game::weapons::Explosion& push) {
      push.Force = 600;
      push.Radius = 8;
      if (bang) push.Sounds = {bang};
    });
  });
}

// Gives a round the component that moves it. Straight and ballistic rounds share one mover and
// differ in a flag; rockets get their own. A new kind of flight needs a case here, or its rounds
// get no mover.
void AddMover(ObjectBuilder& b, const WeaponRow& row) {
  switch (row.flight) {
    case Flight::Straight:
    case Flight::Ballistic:
      b.With<game::weapons::MoverBullet>([&row](game::weapons::MoverBullet& mover) {
        // The fraction is dropped for this mover, so 2.5 becomes 2, while a rocket below keeps its
        // lifetime exactly.
        mover.Lifetime = static_cast<int>(row.lifetime);
        mover.Speed = mover.SpeedMax = row.speed;
        mover.RigidbodyProjectile = row.flight == Flight::Ballistic;
      });
      break;
    case Flight::Rocket:
      b.With<game::weapons::MoverMissile>([&row](game::weapons::MoverMissile& mover) {
        mover.Speed = mover.SpeedMax = row.speed;
        mover.Noise = eng::Vec3(0.5f);
        mover.Damping = 4;
        mover.Seeker = row.seeker;
        mover.DistanceLock = 150;
        mover.LifeTime = row.lifetime;
      });
      break;
  }
}

void RegisterProjectile(eng::World& world, const WeaponRow& row) {
  const auto look = Coloured(row.name, row.color);
  world.templates().Add(RoundName(row), [&row, look](eng::GameObject& root) {
    ObjectBuilder b(root);
    // The layer is the one RegisterWeaponTemplates excludes from colliding with itself; without
    // it, rounds of one salvo could hit each other.
    b.Tag(row.tag).Layer(kProjectileLayer);
    if (row.flight == Flight::Rocket) {
      b.Child("Body", [&](ObjectBuilder& body) {  // a capsule lying along the flight direction
        // The turn is made on a child so that the root keeps its own forward direction; turning
        // the root would turn the flight as well.
        body.Euler({90, 0, 0}).Add<eng::MeshRenderer>(eng::Mesh::Capsule(row.size / 2, row.size * 3)).SetSharedMaterial(look);
      });
    } else {
      b.Add<eng::MeshRenderer>(eng::Mesh::Sphere(row.size)).SetSharedMaterial(look);
    }
    // The collider follows the round's thickness, not its length: a rocket of size 0.4 gets a
    // radius of 0.2, though its body is given a length of 1.2.
    b.With<eng::SphereCollider>([&row](eng::SphereCollider& c) { c.radius = row.size / 2; });
    b.With<eng::Rigidbody>([&row](eng::Rigidbody& body) {
      // Gravity goes with ballistic flight alone, the same test that sets RigidbodyProjectile in
      // the mover and the launcher.
      body.useGravity = row.flight == Flight::Ballistic;
      // Continuous detection keeps a fast round from passing through a thin wall between two
      // physics steps.
      body.collisionDetectionMode = eng::CollisionDetectionMode::Continuous;
    });
    AddMover(b, row);
    b.With<game::weapons::Damage>([&row](game::weapons::Damage& warhead) {
      // Inside the class, the name Damage means the class itself and hides the inherited field, so
      // the field is reached through the base.
      static_cast<game::weapons::DamageBase&>(warhead).Damage = row.damage;
      warhead.Effect.name = row.explosive ? kExplosion : kHitSpark;
      warhead.Explosive = row.explosive;
      warhead.ExplosionRadius = row.explosionRadius;
      warhead.ExplosionForce = 300;
    });
  });
}

}  // namespace

void RegisterWeaponTemplates(eng::World& world) {
  // One call covers all rounds, as each is put on this layer.
  world.system<eng::PhysicsWorld>().IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
  RegisterEffects(world);
  game::weapons::ProjectilePool& pool = game::weapons::ProjectilePool::Of(world);
  for (const WeaponRow& row : catalog::Weapons()) {
    RegisterProjectile(world, row);
    // Follows the registration of the template with this name; keep that order when adding effects
    // or rounds.
    pool.Reserve(RoundName(row), row.poolSize);
  }
  pool.Reserve(kMuzzleFlash, 8);
  pool.Reserve(kCasing, 24);
  pool.Reserve(kHitSpark, 16);
  pool.Reserve(kExplosion, 12);
}

void AttachWeaponSet(ObjectBuilder& hero, eng::Vec2 crosshairRest) {
  eng::AudioClips& clips = eng::Audio::Of(hero.object().world()).clips();
  const eng::AudioClipRef reloading = clips.Get("Reloading");
  const eng::AudioClipRef reloaded = clips.Get("Reloaded");
  auto mark = [](const char* name, int size) {
    auto texture = std::make_shared<eng::Texture>();
    texture->name = name;
    texture->width = texture->height = size;
    return eng::TextureHandle(texture);
  };
  const eng::TextureHandle crosshair = mark("Crosshair", 48), lockable = mark("Ring", 56), locked = mark("Crosshair", 72);
  hero.Child("Weapons", [&](ObjectBuilder& set) {
    set.With<game::weapons::WeaponController>([](game::weapons::WeaponController& c) { c.ShowCrosshair = true; });
    // The set turns to where the player aims; the line of sight passes shots and droids' sensors.
    set.With<game::HeroAim>([crosshairRest](game::HeroAim& aim) {
      aim.RestPoint = crosshairRest;
      aim.AimLayers = eng::kDefaultRaycastLayers & ~((1u << kProjectileLayer) | (1u << kDroidSensorLayer));
    });
    for (const WeaponRow& row : catalog::Weapons()) {
      set.Child(row.name, [&](ObjectBuilder& gun) {
        gun.At(row.mount).Euler({row.pitch, 0, 0});
        gun.With<game::weapons::WeaponLauncher>([&](game::weapons::WeaponLauncher& l) {
          l.WeaponType = row.type;
          l.Missile.name = RoundName(row);
          l.FireRate = row.fireRate;
          l.Spread = row.spread;
          l.NumBullet = row.numBullet;
          l.Ammo = l.AmmoMax = row.ammoMax;
          l.ReloadTime = row.reloadTime;
          l.Seeker = row.seeker;
          l.RigidbodyProjectile = row.flight == Flight::Ballistic;
          l.ForceShoot = row.forceShoot;
          l.IgnoreTag = {std::string(game::tags::Player)};  // the hero is never hurt by its own blasts
          l.Muzzle.name = kMuzzleFlash;
          l.MuzzleLifeTime = 0.06f;
          if (row.flight == Flight::Straight) {
            l.Shell.name = kCasing;
            l.ShellLifeTime = 1.2f;
            l.ShellOutForce = 40;
          }
          if (eng::AudioClipRef shot = clips.Get(std::string("Shot_") + row.shotSound)) l.SoundGun = {shot};
          l.SoundReloading = reloading;
          l.SoundReloaded = reloaded;
          l.CrosshairTexture = crosshair;
          l.TargetLockOnTexture = lockable;
          l.TargetLockedTexture = locked;
        });
      });
    }
  });
}

}  // namespace content::templates
