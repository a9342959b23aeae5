// The turret (a yawing head and pitching barrel that fire droid bolts at the hero) and the
// grounded shooter (a gunner with a launcher of enemy rounds).

#include <string>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Droids.h"
#include "content/templates/enemies/DroidLooks.h"
#include "content/templates/enemies/DroidTemplates.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/BlastDamage.h"
#include "game/enemies/EffectLifetime.h"
#include "game/enemies/EnemyFireGrounded.h"
#include "game/enemies/Projectile.h"
#include "game/enemies/ProjectileWeaponAI.h"
#include "game/enemies/TurretGun.h"
#include "game/enemies/TurretTurn.h"
#include "game/shared/Tags.h"
#include "game/weapons/Damage.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/ProjectilePool.h"
#include "game/weapons/WeaponLauncher.h"

namespace content::templates {
namespace {

// The same two layers as for the droids' shots. This copy is private to the file, so a change to
// one mask has to be repeated in the other.
constexpr uint32_t kShotsPassThrough = (1u << kProjectileLayer) | (1u << kDroidSensorLayer);

void RegisterTurret(eng::World& world) {
  const catalog::TurretRow& row = catalog::Turret();
  const auto steel = DroidMaterial("TurretSteel", row.color);
  const auto dark = DroidMaterial("TurretDark", eng::Color(0.12f, 0.12f, 0.14f, 1));
  const auto glow = DroidMaterial("TurretBolt", eng::Color(1, 0.35f, 0.1f, 1));
  const auto controller = TurretGunController();
  RegisterEnemyBlast(world, "TurretBlast", {.radius = catalog::kBlastRadius, .damage = row.damage});
  world.templates().Add("TurretBolt", [glow](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Tag(std::string(game::tags::EnemyBullet)).Layer(kProjectileLayer);
    b.Mesh(eng::Mesh::Sphere(0.3f), glow);
    b.With<game::Projectile>([](game::Projectile& shot) {
      shot.speed = catalog::kBoltSpeed * 1.5f;
      shot.lifeTime = catalog::kBoltLifetime;
      shot.radius = 0.35f;
      shot.ignoreLayers = kShotsPassThrough;
      shot.explosionPrefab.name = "TurretBlast";
    });
  });
  world.templates().Add(row.templateName, [&row, steel, dark, controller](eng::GameObject& root) {
    ObjectBuilder turret(root);
    turret.Child("Pedestal", [&](ObjectBuilder& p) { p.At({0, 0.6f, 0}); p.Mesh(eng::Mesh::Box({1.6f, 1.2f, 1.6f}), dark); });
    turret.With<eng::BoxCollider>([](eng::BoxCollider& c) { c.size = {1.6f, 2.4f, 1.6f}; c.center = {0, 1.2f, 0}; });
    ObjectBuilder yaw = turret.Child("Yaw");
    yaw.At({0, 1.7f, 0});
    yaw.Mesh(eng::Mesh::Box({1.3f, 0.7f, 1.3f}), steel);
    ObjectBuilder barrel = yaw.Child("Barrel");
    barrel.At({0, 0.1f, 0.5f});
    barrel.Child("Tube", [&](ObjectBuilder& t) { t.At({0, 0, 0.6f}).Euler({90, 0, 0}); t.Mesh(eng::Mesh::Cylinder(0.12f, 1.2f), dark); });
    ObjectBuilder muzzle = barrel.Child("Muzzle");
    muzzle.At({0, 0, 1.3f});
    barrel.Add<eng::Animator>(controller);
    barrel.Add<game::TurretGun>();
    game::ProjectileWeaponAI& gun = barrel.Add<game::ProjectileWeaponAI>();
    gun.projectilePrefab.name = "TurretBolt";
    gun.cooldown = 0.1f;
    gun.projectileDelay = 0;
    gun.spawnPositions.emplace_back(muzzle.object().transform());
    game::TurretTurn& turn = turret.Add<game::TurretTurn>();
    turn.HorizontalAxis = yaw.object().transform();
    turn.VerticalAxis = barrel.object().transform();
    turn.EnemiesTag = std::string(game::tags::Player);
    turn.range = row.range;
    turn.SpeedTurn = row.speedTurn;
    turn.HorizontalConstraint = row.yawArc;
    turn.UpConstraint = row.up;
    turn.DownConstraint = row.down;
    turn.Weap.push_back({barrel.object().transform(), row.fireRate});
  });
}

void RegisterShooter(eng::World& world) {
  const catalog::ShooterRow& row = catalog::GroundedShooter();
  const auto cloth = DroidMaterial("ShooterCloth", row.color);
  const auto dark = DroidMaterial("ShooterDark", eng::Color(0.15f, 0.15f, 0.15f, 1));
  const auto round = DroidMaterial("EnemyRound", eng::Color(1, 0.3f, 0.2f, 1));
  auto look = std::make_shared<eng::AnimatorController>("Shooter");
  look->AddParameter("Shoot", eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& base = look->AddLayer("Base Layer");
  base.AddState("Idle").AddTransition("Shoot").When(eng::AnimatorConditionMode::If, "Shoot").Duration(0.1f);
  base.AddState("Shoot").AddTransition("Idle").When(eng::AnimatorConditionMode::IfNot, "Shoot").Duration(0.1f);
  base.AddState("Death");
  world.templates().Add("EnemyRound", [&row, round](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Tag(std::string(game::tags::EnemyBullet)).Layer(kProjectileLayer);
    b.Mesh(eng::Mesh::Sphere(0.25f), round);
    b.With<eng::SphereCollider>([](eng::SphereCollider& c) { c.radius = 0.15f; });
    b.With<eng::Rigidbody>([](eng::Rigidbody& body) {
      body.useGravity = false;
      body.collisionDetectionMode = eng::CollisionDetectionMode::Continuous;
    });
    b.With<game::weapons::MoverBullet>([](game::weapons::MoverBullet& mover) {
      mover.Lifetime = 2;
      mover.Speed = mover.SpeedMax = 45;
    });
    b.With<game::weapons::Damage>([&row](game::weapons::Damage& warhead) {
      static_cast<game::weapons::DamageBase&>(warhead).Damage = row.damage;
      warhead.IgnoreTag = {std::string(game::tags::Enemy)};
    });
  });
  game::weapons::ProjectilePool::Of(world).Reserve("EnemyRound", 24);
  world.templates().Add(row.templateName, [&row, cloth, dark, look](eng::GameObject& root) {
    ObjectBuilder gunner(root);
    gunner.Child("Legs", [&](ObjectBuilder& p) { p.At({0, 0.5f, 0}); p.Mesh(eng::Mesh::Box({0.6f, 1.0f, 0.4f}), dark); });
    gunner.Child("Torso", [&](ObjectBuilder& p) { p.At({0, 1.35f, 0}); p.Mesh(eng::Mesh::Box({0.8f, 0.7f, 0.5f}), cloth); });
    gunner.Child("Helmet", [&](ObjectBuilder& p) { p.At({0, 1.9f, 0}); p.Mesh(eng::Mesh::Sphere(0.45f), dark); });
    gunner.With<eng::BoxCollider>([](eng::BoxCollider& c) { c.size = {0.8f, 2.1f, 0.6f}; c.center = {0, 1.05f, 0}; });
    gunner.Add<eng::Animator>(look);
    gunner.Child("Gun", [&](ObjectBuilder& gun) {
      gun.At({0.45f, 1.4f, 0.5f});
      gun.Child("Tube", [&](ObjectBuilder& t) { t.Euler({90, 0, 0}); t.Mesh(eng::Mesh::Cylinder(0.07f, 0.8f), dark); });
      gun.With<game::weapons::WeaponLauncher>([&row](game::weapons::WeaponLauncher& l) {
        l.Missile.name = "EnemyRound";
        l.FireRate = row.fireRate;
        l.Spread = 2;
        l.InfinityAmmo = true;
        l.ShowHUD = false;
        l.IgnoreTag = {std::string(game::tags::Enemy)};
      });
    });
    gunner.With<game::EnemyFireGrounded>([&row](game::EnemyFireGrounded& fire) {
      fire.maxRange = row.maxRange;
      fire.fireRateSound = row.fireRate / 2;
    });
  });
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> TurretGunController() {
  auto gun = std::make_shared<eng::AnimatorController>("TurretGun");
  gun->AddParameter("Fire", eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& base = gun->AddLayer("Base Layer");
  base.AddState("Idle").AddTransition("Shoot").When(eng::AnimatorConditionMode::If, "Fire").Duration(0);
  eng::AnimatorState& shoot = base.AddState("Shoot", 0.2f).Loop(false).AddEvent(0.3f, "FireShot");
  shoot.AddTransition("Idle").ExitTime(0.95f).Duration(0);
  return gun;
}

void RegisterEnemyBlast(eng::World& world, const char* name, const EnemyBlast& blast) {
  world.templates().Add(name, [blast](eng::GameObject& root) {
    ObjectBuilder b(root);
    eng::ParticleSystem& p = b.Add<eng::ParticleSystem>();
    p.loop = false;
    p.rateOverTime = 0;
    p.bursts = {{0, blast.sparks}};
    p.startColor = blast.color;
    p.startSpeed = blast.sparkSpeed;
    p.startLifetime = blast.sparkLifetime;
    p.startSize = blast.sparkSize;
    b.With<game::BlastDamage>([&blast](game::BlastDamage& harm) {
      harm.radius = blast.radius;
      harm.damage = blast.damage;
      harm.layers = ~kShotsPassThrough;
    });
    b.With<game::EffectLifetime>([&blast](game::EffectLifetime& life) { life.lifetime = blast.lifetime; });
  });
}

void RegisterTurretAndShooter(eng::World& world) {
  RegisterTurret(world);
  RegisterShooter(world);
}

}  // namespace content::templates
