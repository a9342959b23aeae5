#include "content/templates/robots/RobotTemplates.h"

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Robots.h"
#include "content/catalog/Weapons.h"
#include "content/templates/Materials.h"
#include "content/templates/enemies/DroidTemplates.h"
#include "content/templates/robots/RobotAnimators.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/BlastDamage.h"
#include "game/enemies/EffectLifetime.h"
#include "game/enemies/Projectile.h"
#include "game/enemies/TurretGun.h"
#include "game/enemies/TurretTurn.h"
#include "game/hero/LGT_trackMove.h"
#include "game/hero/LocomotionPlayer.h"
#include "game/hero/MechControll.h"
#include "game/hero/PlayerController.h"
#include "game/hero/UnitMovement.h"
#include "game/shared/Tags.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/Shell.h"
#include "game/weapons/WeaponAlarm.h"
#include "game/weapons/weaponFire.h"

namespace content::templates {
namespace {

using Material = std::shared_ptr<eng::Material>;

void RegisterRobot(eng::World& world) {
  const catalog::RobotHeroRow& row = catalog::RobotHero();
  const Material armour = Coloured("RobotHeroArmour", row.armour);
  const Material joints = Coloured("RobotHeroJoints", row.joints);
  const Material visor = Coloured("RobotHeroVisor", row.visor);
  const auto controller = RobotController();
  const eng::AudioClipRef hit = eng::Audio::Of(world).clips().Get("HeroHit");
  world.templates().Add(row.templateName, [&row, armour, joints, visor, controller, hit](eng::GameObject& root) {
    ObjectBuilder robot(root);
    robot.Tag(row.tag);
    const float h = row.height, w = row.width;
    robot.MeshChild("Torso", eng::Mesh::Box({w, h * 0.34f, w * 0.55f}), armour, {0, h * 0.62f, 0});
    robot.MeshChild("Head", eng::Mesh::Box({w * 0.45f, h * 0.16f, w * 0.45f}), armour, {0, h * 0.9f, 0});
    robot.MeshChild("Visor", eng::Mesh::Box({w * 0.38f, h * 0.05f, 0.04f}), visor, {0, h * 0.91f, w * 0.23f});
    robot.MeshChild("Hips", eng::Mesh::Box({w * 0.7f, h * 0.08f, w * 0.45f}), joints, {0, h * 0.42f, 0});
    for (float side : {-1.0f, 1.0f}) {
      robot.MeshChild(side < 0 ? "LeftLeg" : "RightLeg", eng::Mesh::Box({w * 0.24f, h * 0.4f, w * 0.3f}), armour, {side * w * 0.22f, h * 0.2f, 0});
      robot.MeshChild(side < 0 ? "LeftArm" : "RightArm", eng::Mesh::Box({w * 0.2f, h * 0.36f, w * 0.22f}), joints, {side * w * 0.62f, h * 0.6f, 0});
    }
    robot.Child("CamPoint", [&row](ObjectBuilder& point) { point.At(row.camPoint); });

    // Walked by its animator's root motion; seen by triggers (mount points, beacons, water).
    robot.Add<eng::Animator>(controller).applyRootMotion = true;
    robot.With<eng::CapsuleCollider>([&row](eng::CapsuleCollider& body) {
      body.radius = row.width / 2;
      body.height = row.height;
      body.center = {0, row.height / 2 + 0.05f, 0};  // clear of the ground it walks on
    });
    robot.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
      rb.isKinematic = true;
      rb.useGravity = false;
    });
    robot.With<game::weapons::PlayerDamageManager>([hit](game::weapons::PlayerDamageManager& hp) {
      hp.HP = catalog::kHeroHitPoints;
      if (hit) hp.HitSound = {hit};
      hp.Effect.name = "Explosion";
    });
    robot.Add<game::weapons::WeaponAlarm>();
    AttachWeaponSet(robot, row.crosshairRest);
    // The set is laid out around a hull's centre; the robot's root is at its feet.
    if (eng::Transform* weapons = root.transform().Find("Weapons")) weapons->SetLocalPosition(row.weaponsAt);
    robot.Add<game::PlayerController>();
    robot.Add<game::LocomotionPlayer>();
  });
}

void RegisterMech(eng::World& world) {
  const catalog::MechRow& row = catalog::Mech();
  const Material hull = Coloured("MechHull", row.hull);
  const Material legs = Coloured("MechLegs", row.legs);
  const Material glass = Coloured("MechGlass", row.glass);
  const Material gunMetal = Coloured("MechGun", row.gun);
  const auto controller = MechController();
  world.templates().Add(row.templateName, [&row, hull, legs, glass, gunMetal, controller](eng::GameObject& root) {
    ObjectBuilder mech(root);
    const eng::Vec3 b = row.bodySize;
    const float hip = row.legLength;
    mech.MeshChild("Hull", eng::Mesh::Box(b), hull, {0, hip + b.y / 2, 0});
    mech.MeshChild("Canopy", eng::Mesh::Box({b.x * 0.6f, b.y * 0.4f, b.z * 0.4f}), glass, {0, hip + b.y * 0.85f, b.z * 0.3f});
    for (float side : {-1.0f, 1.0f}) {
      mech.MeshChild(side < 0 ? "LeftLeg" : "RightLeg", eng::Mesh::Box({0.5f, hip, 0.7f}), legs, {side * b.x * 0.35f, hip / 2, 0});
      mech.MeshChild(side < 0 ? "LeftFoot" : "RightFoot", eng::Mesh::Box({0.7f, 0.2f, 1.2f}), legs, {side * b.x * 0.35f, 0.1f, 0.2f});
    }
    mech.MeshChild("GunBarrel", eng::Mesh::Box({0.25f, 0.25f, row.muzzle.z}), gunMetal, {row.muzzle.x, row.muzzle.y, row.muzzle.z / 2});
    mech.Add<eng::Animator>(controller);
    mech.With<eng::CharacterController>([&row](eng::CharacterController& body) {
      body.radius = row.bodySize.x / 2;
      body.height = row.legLength + row.bodySize.y;
      body.center = {0, body.height / 2, 0};
    });
    game::MechControll& control = mech.Add<game::MechControll>();
    control.bulletPrefab.name = row.shellTemplate;
    mech.Child("SitPoint", [&](ObjectBuilder& seat) {
      seat.At(row.seat);
      control.sitPoint = seat.object();
    });
    mech.Child("Gun", [&](ObjectBuilder& muzzle) {
      muzzle.At(row.muzzle);
      control.gun = muzzle.object();
    });
    mech.Child(game::LocomotionPlayer::kMountPointName, [&row](ObjectBuilder& mount) {
      mount.At(row.mountPoint);
      mount.With<eng::BoxCollider>([&row](eng::BoxCollider& trigger) {
        trigger.isTrigger = true;
        trigger.size = row.mountTriggerSize;
        trigger.center = {0, row.mountTriggerSize.y / 2, 0};
      });
    });
  });

  // The mech's shell: flies straight at its speed, armed a moment after launch, bursts on the
  // first thing it touches; a tank it touches takes its damage.
  const Material shellLook = Coloured("MechShell", eng::Color(1, 0.6f, 0.1f, 1));
  world.templates().Add(row.shellTemplate, [&row, shellLook](eng::GameObject& root) {
    ObjectBuilder shell(root);
    // On the projectiles' layer: it flies through droids' wake and spot spheres instead of
    // bursting on the first one it enters.
    shell.Tag(std::string(game::tags::Shell)).Layer(kProjectileLayer);
    shell.Add<eng::MeshRenderer>(eng::Mesh::Sphere(0.3f)).SetSharedMaterial(shellLook);
    shell.With<eng::SphereCollider>([](eng::SphereCollider& c) {
      c.radius = 0.2f;
      c.isTrigger = true;
      c.SetEnabled(false);  // armed by the shell
    });
    shell.With<eng::Rigidbody>([](eng::Rigidbody& rb) { rb.useGravity = false; });
    shell.With<game::weapons::MoverBullet>([&row](game::weapons::MoverBullet& mover) {
      mover.Speed = mover.SpeedMax = row.shellSpeed;
      mover.Lifetime = static_cast<int>(row.shellLife) + 1;  // the shell goes first, by its own clock
    });
    shell.With<game::Shell>([&row](game::Shell& s) {
      s.shellDamage = row.shellDamage;
      s.lifeTime = row.shellLife;
    });
  });
}

void RegisterTank(eng::World& world) {
  const catalog::TankRow& row = catalog::Tank();
  const Material hull = Coloured("TankHull", row.hull);
  const Material tracks = Coloured("TankTracks", row.tracks);
  const Material turret = Coloured("TankTurret", row.turret);
  const auto controller = TankController();
  const auto gunController = TurretGunController();
  // The tank's shell: flies straight along the barrel and bursts on what it meets; the blast hurts
  // the hero (the tanks' own shells pass other enemies' sensors and shots).
  const Material shellLook = Coloured("TankShell", eng::Color(1, 0.45f, 0.15f, 1));
  world.templates().Add("TankShell", [&row, shellLook](eng::GameObject& root) {
    ObjectBuilder b(root);
    b.Tag(std::string(game::tags::EnemyBullet)).Layer(kProjectileLayer);
    b.Mesh(eng::Mesh::Sphere(0.4f), shellLook);
    b.With<game::Projectile>([&row](game::Projectile& shot) {
      shot.speed = row.shellSpeed;
      shot.lifeTime = row.shellLifetime;
      shot.radius = 0.4f;
      shot.ignoreLayers = (1u << kProjectileLayer) | (1u << kDroidSensorLayer);
      shot.explosionPrefab.name = "TankBlast";
    });
  });
  RegisterEnemyBlast(world, "TankBlast",
                     {.sparks = 30, .color = eng::Color(1, 0.5f, 0.1f, 1), .sparkSpeed = 5, .sparkLifetime = 0.5f,
                      .sparkSize = 0.8f, .radius = row.shellBlastRadius, .damage = static_cast<float>(row.shellDamage), .lifetime = 0.7f});
  world.templates().Add(row.templateName, [&row, hull, tracks, turret, controller, gunController](eng::GameObject& root) {
    ObjectBuilder tank(root);
    tank.Tag(std::string(game::tags::Enemy));
    const eng::Vec3 s = row.hullSize;
    tank.MeshChild("Hull", eng::Mesh::Box(s), hull, {0, 0.35f + s.y / 2, 0});
    for (float side : {-1.0f, 1.0f}) {
      tank.Child(side < 0 ? "LeftTrack" : "RightTrack", [&](ObjectBuilder& track) {
        track.At({side * (s.x / 2 + 0.15f), 0.4f, 0});
        track.Add<eng::MeshRenderer>(eng::Mesh::Box({0.45f, 0.8f, s.z * 1.05f})).SetSharedMaterial(tracks);
        track.Add<game::LGT_trackMove>();
      });
    }
    eng::Transform* turretYaw = nullptr;
    eng::Transform* turretPitch = nullptr;
    tank.Child("Turret", [&](ObjectBuilder& top) {
      top.At({0, 0.35f + s.y + 0.3f, -0.2f});
      turretYaw = &top.object().transform();
      top.Add<eng::MeshRenderer>(eng::Mesh::Box({s.x * 0.6f, 0.6f, s.z * 0.45f})).SetSharedMaterial(turret);
      top.MeshChild("Barrel", eng::Mesh::Cylinder(0.12f, 0.1f), turret, {0, 0.05f, s.z * 0.45f});
      top.Child("Gun", [&](ObjectBuilder& barrel) {
        barrel.At({0, 0.05f, s.z * 0.45f});
        turretPitch = &barrel.object().transform();
        barrel.Add<eng::MeshRenderer>(eng::Mesh::Box({0.2f, 0.2f, s.z * 0.5f})).SetSharedMaterial(turret);
        ObjectBuilder muzzle = barrel.Child("Gun_End");
        muzzle.At({0, 0, s.z * 0.3f});
        barrel.Add<eng::Animator>(gunController);
        barrel.Add<game::TurretGun>();
        game::weaponFire& gun = barrel.Add<game::weaponFire>();
        gun.Shell.name = "TankShell";
        gun.Gun_End = muzzle.object();
      });
    });
    tank.Add<eng::Animator>(controller);
    tank.With<eng::BoxCollider>([&s](eng::BoxCollider& box) {
      box.size = {s.x + 0.6f, s.y + 0.9f, s.z};
      box.center = {0, (s.y + 0.9f) / 2, 0};
    });
    tank.With<eng::Rigidbody>([](eng::Rigidbody& rb) {
      rb.isKinematic = true;
      rb.useGravity = false;
    });
    tank.With<eng::AudioSource>([](eng::AudioSource& a) { a.playOnAwake = false; });
    game::UnitMovement& unit = tank.Add<game::UnitMovement>();
    unit.m_Speed = row.speed;
    unit.m_TurnSpeed = row.turnSpeed;
    unit.currentHealth = row.health;
    // The turret keeps its gun on the hero while the tank drives (it goes with the tank's death).
    game::TurretTurn& turn = tank.Add<game::TurretTurn>();
    turn.HorizontalAxis = turretYaw;
    turn.VerticalAxis = turretPitch;
    turn.EnemiesTag = std::string(game::tags::Player);
    turn.range = row.turretRange * row.turretRange;
    turn.SpeedTurn = row.turretTurn;
    turn.HorizontalConstraint = 180;
    turn.UpConstraint = 20;
    turn.DownConstraint = -10;
    turn.Weap.push_back({turretPitch, row.gunFireRate});
    unit.turretTurning = turn;
    unit.tankDead = eng::Audio::Of(tank.object().world()).clips().Get("Explosion");
    tank.Child("Explosion", [&](ObjectBuilder& blast) {
      blast.At({0, 1, 0});
      eng::ParticleSystem& burst = blast.Add<eng::ParticleSystem>();
      burst.playOnAwake = false;
      burst.loop = false;
      burst.duration = 1;
      burst.rateOverTime = 0;
      burst.bursts = {{0, 40}};
      burst.startLifetime = 0.8f;
      burst.startSpeed = 6;
      burst.startColor = eng::Color(1, 0.55f, 0.1f, 1);
      unit.m_ExplosionParticles = burst;
    });
    tank.Child("Smoke", [&](ObjectBuilder& smoke) {
      smoke.At({0, 1.6f, 0});
      eng::ParticleSystem& plume = smoke.Add<eng::ParticleSystem>();
      plume.rateOverTime = 12;
      plume.startLifetime = 3;
      plume.startSpeed = 1.5f;
      plume.startSize = 1.2f;
      plume.startColor = eng::Color(0.2f, 0.2f, 0.2f, 0.7f);
      unit.m_SmokeEffect = plume;
      smoke.Active(false);
    });
  });
}

}  // namespace

void RegisterRobotTemplates(eng::World& world) {
  RegisterRobot(world);
  RegisterMech(world);
  RegisterTank(world);
}

}  // namespace content::templates
