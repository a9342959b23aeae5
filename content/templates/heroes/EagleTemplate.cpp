// The eagle, built from boxes, capsules and cylinders: a blue fuselage with a white belly and a
// gold trim, a canopy, a tail boom with a fin, skids, a two-bladed main rotor on a mast and a tail
// rotor. It flies by the helicopter flight model and carries the weapon set, hit points and an
// alarm; its exhaust, dust, engine hum and rotors show the engine.
#include "content/templates/heroes/EagleTemplate.h"

#include <memory>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Heroes.h"
#include "content/catalog/Weapons.h"
#include "content/templates/Materials.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/HelicopterPhysicsModel.h"
#include "game/hero/HelicopterPlayerController.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponAlarm.h"

namespace content::templates {
namespace {

using Mat = std::shared_ptr<eng::Material>;

// The shared pointers let the spawn function keep its own copy of the struct and so hold the
// materials alive. RegisterEagleTemplates fills the fields by position, and as they are all of one
// type, a changed order would compile and put the wrong material on a part.
struct EagleLook {
  Mat body, belly, trim, canopy, rotor, exhaust, dust;
};

void Fuselage(ObjectBuilder& eagle, const EagleLook& look) {
  eagle.MeshChild("Fuselage", eng::Mesh::Capsule(1.0f, 4.6f), look.body, {0, 0, 0.2f}, {90, 0, 0});
  eagle.MeshChild("Belly", eng::Mesh::Box({1.7f, 0.5f, 3.4f}), look.belly, {0, -0.55f, 0.3f});
  eagle.MeshChild("Canopy", eng::Mesh::Sphere(1.5f), look.canopy, {0, 0.35f, 1.55f});
  eagle.MeshChild("Stripe", eng::Mesh::Box({2.05f, 0.18f, 2.6f}), look.trim, {0, 0.05f, 0.2f});
  eagle.MeshChild("TailBoom", eng::Mesh::Box({0.45f, 0.45f, 4.2f}), look.body, {0, 0.2f, -3.6f});
  eagle.MeshChild("Fin", eng::Mesh::Box({0.12f, 1.5f, 0.9f}), look.trim, {0, 0.9f, -5.4f});
  eagle.MeshChild("Stabiliser", eng::Mesh::Box({1.8f, 0.1f, 0.6f}), look.body, {0, 0.25f, -4.9f});
  eagle.MeshChild("WingLeft", eng::Mesh::Box({1.3f, 0.12f, 0.8f}), look.trim, {-1.35f, -0.15f, 0.1f}, {0, 0, 8});
  eagle.MeshChild("WingRight", eng::Mesh::Box({1.3f, 0.12f, 0.8f}), look.trim, {1.35f, -0.15f, 0.1f}, {0, 0, -8});
  for (const float side : {-0.85f, 0.85f}) {
    eagle.MeshChild(side < 0 ? "SkidLeft" : "SkidRight", eng::Mesh::Box({0.12f, 0.12f, 3.2f}), look.rotor, {side, -1.15f, 0.3f});
  }
  eagle.MeshChild("Mast", eng::Mesh::Cylinder(0.15f, 0.5f), look.rotor, {0, 1.1f, 0.2f});
}

game::RotorController& Rotor(ObjectBuilder& eagle, const char* name, const eng::Vec3& at, float span, bool tail,
                             const EagleLook& look) {
  game::RotorController* spinning = nullptr;
  eagle.Child(name, [&](ObjectBuilder& hub) {
    hub.At(at);
    // Two blades crossing on the hub; the hub spins about its own up (main) or side (tail) axis.
    const eng::Vec3 blade = tail ? eng::Vec3(0.06f, span, 0.22f) : eng::Vec3(span, 0.06f, 0.35f);
    const eng::Vec3 cross = tail ? eng::Vec3(0.06f, 0.22f, span) : eng::Vec3(0.35f, 0.06f, span);
    hub.MeshChild("Blade", eng::Mesh::Box(blade), look.rotor, eng::Vec3(0.0f));
    hub.MeshChild("Blade2", eng::Mesh::Box(cross), look.rotor, eng::Vec3(0.0f));
    spinning = &hub.Add<game::RotorController>();
    spinning->RotateAxis = tail ? game::RotorController::Axis::X : game::RotorController::Axis::Y;
  });
  return *spinning;
}

// Sets up a small exhaust plume. Effects also uses it as the base for the dust and then overrides
// part of it, so a change here can reach both.
eng::ParticleSystem& Smoke(ObjectBuilder& parent, const char* name, const eng::Vec3& at, const Mat& look) {
  eng::ParticleSystem* smoke = nullptr;
  parent.Child(name, [&](ObjectBuilder& puff) {
    puff.At(at);
    smoke = &puff.Add<eng::ParticleSystem>();
    smoke->startLifetime = 0.6f;
    smoke->startSpeed = 3;
    smoke->startSize = 0.35f;
    smoke->rateOverTime = 25;
    // Backwards and a little up: 0.3 up for 1 back is about 17 degrees above level.
    smoke->shapeAxis = {0, 0.3f, -1};
    smoke->shapeAngle = 12;
    smoke->shapeRadius = 0.15f;
    smoke->startColor = eng::Color(0.35f, 0.35f, 0.38f, 0.6f);
    smoke->colorOverLifetime = true;
    smoke->endSizeMultiplier = 3;
    // At 25 puffs a second living 0.6 s, about 15 are alive at once, well below this cap.
    smoke->maxParticles = 40;
    smoke->material = look;
  });
  return *smoke;
}

// Hangs the effects on the eagle and stores a pointer to each controller in the player, which
// therefore has to exist already. The controllers for exhaust, dust and sound sit on the root,
// while the particle systems they drive are children.
void Effects(ObjectBuilder& eagle, game::HelicopterPlayerController& player, const EagleLook& look, const catalog::EagleRow& row) {
  const catalog::EagleRow& r = row;
  player.MainRotorController = &Rotor(eagle, "MainRotor", {0, 1.4f, 0.2f}, r.mainRotorSpan, false, look);
  // The hub shares the fin's height and z but is moved 0.3 sideways, so the blades turn beside the
  // 0.12 thick fin and not through it.
  player.SubRotorController = &Rotor(eagle, "TailRotor", {0.3f, 0.9f, -5.4f}, r.tailRotorSpan, true, look);
  auto& exhaust = eagle.Add<game::ExhaustController>();
  exhaust.Exhaust = {&Smoke(eagle, "ExhaustLeft", {-0.45f, 0.6f, -1.2f}, look.exhaust),
                     &Smoke(eagle, "ExhaustRight", {0.45f, 0.6f, -1.2f}, look.exhaust)};
  player.ExhaustController = &exhaust;
  // The dust is placed on the ground below the craft each step, so it is simulated in the world.
  auto& dust = eagle.Add<game::DustAirController>();
  // Lifetime, speed, rate, cap and growth stay as Smoke set them, so a cloud that starts at 1.2
  // ends three times as large, at 3.6. The wide 80 degree cone around up spreads it almost flat.
  eng::ParticleSystem& cloud = Smoke(eagle, "Dust", {0, -2, 0}, look.dust);
  cloud.simulationSpace = eng::ParticleSimulationSpace::World;
  cloud.shape = eng::ParticleShape::Cone;
  cloud.shapeAxis = {0, 1, 0};
  cloud.shapeAngle = 80;
  cloud.shapeRadius = 3;
  cloud.startSize = 1.2f;
  cloud.startColor = eng::Color(0.72f, 0.62f, 0.45f, 0.7f);
  dust.DustParticleSystem = &cloud;
  player.DustAirController = &dust;
  auto& hum = eagle.Add<eng::AudioSource>();
  hum.clip = eng::Audio::Of(eagle.object().world()).clips().Get(r.engineSound);
  hum.loop = true;
  hum.volume = 0.35f;
  hum.spatialBlend = 1;
  auto& sound = eagle.Add<game::HelicopterSoundController>();
  sound.HelicopterSound = &hum;
  player.HelicopterSound = &sound;
}

}  // namespace

// Registers two templates, the flight model and the eagle, tied together by the flight model's
// name in the row. Both the eagle's spawn function and the callbacks inside it hold the row by
// reference, so the catalogue's row must outlive the world's templates.
void RegisterEagleTemplates(eng::World& world) {
  const catalog::EagleRow& row = catalog::Eagle();
  // Made once per world and shared by every eagle it spawns; never shared between worlds.
  const EagleLook look{Coloured("EagleBody", row.body),     Coloured("EagleBelly", row.belly),
                       Coloured("EagleTrim", row.trim),     Coloured("EagleCanopy", row.canopy),
                       Coloured("EagleRotor", row.rotor),   Coloured("EagleExhaust", eng::Color(0.4f, 0.4f, 0.42f, 0.6f)),
                       Coloured("EagleDust", eng::Color(0.72f, 0.62f, 0.45f, 0.7f))};
  const eng::AudioClipRef hit = eng::Audio::Of(world).clips().Get("HeroHit");

  world.templates().Add(row.flightModelTemplate, [](eng::GameObject& root) {
    ObjectBuilder model(root);
    auto& settings = model.Add<game::HelicopterPhysicSettings>();
    settings.Id = "Eagle";
    // The model points at the settings component beside it, so the settings are added first.
    model.Add<game::HelicopterPhysicsModel>().PhysicSettings = &settings;
  });

  world.templates().Add(row.templateName, [&row, look, hit](eng::GameObject& root) {
    ObjectBuilder eagle(root);
    eagle.Tag(row.tag);
    Fuselage(eagle, look);
    eagle.With<eng::BoxCollider>([&row](eng::BoxCollider& box) {
      box.size = row.colliderSize;
      box.center = row.colliderCentre;
    });
    // The flight model carries the craft; the engine's gravity would count twice.
    eagle.With<eng::Rigidbody>([&row](eng::Rigidbody& body) {
      body.mass = row.mass;
      body.drag = row.drag;
      body.angularDrag = row.angularDrag;
      body.useGravity = false;
    });
    eagle.With<game::weapons::PlayerDamageManager>([hit](game::weapons::PlayerDamageManager& hp) {
      hp.HP = catalog::kHeroHitPoints;
      // If the clip wasn't found, the list is left as it was and doesn't gain an empty entry.
      if (hit) hp.HitSound = {hit};
      hp.Effect.name = "Explosion";
    });
    eagle.Add<game::weapons::WeaponAlarm>();
    AttachWeaponSet(eagle);
    auto& player = eagle.Add<game::HelicopterPlayerController>();
    player.PhysicsModelTemplate.name = row.flightModelTemplate;
    // The search covers the root and its children, inactive ones included, so it has to come after
    // AttachWeaponSet has put the weapons on the eagle.
    player.WeaponController = root.GetComponentInChildren<game::weapons::WeaponController>(true);
    Effects(eagle, player, look, row);
  });
}

}  // namespace content::templates
