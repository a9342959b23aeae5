// Hit points on the damage-record path: bodies and their parts, regeneration, the droid's gate on
// its brain, and the debris that burns, fades and goes.

#include <gtest/gtest.h>

#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/ComponentHealth.h"
#include "game/enemies/DroidDestroyer.h"
#include "game/enemies/DroidFixture.h"
#include "game/enemies/DroidHealth.h"
#include "game/enemies/HoverAttackMoveController.h"
#include "game/enemies/ReturnMoveController.h"

namespace game::test {
namespace {

// Follows damage records from a hit to its effects: a part loses its own points and passes most
// hits on to its body, a plain body takes them directly and heals later, and a droid first asks
// whether its brain is ready. OnDamage is called by hand, so the amounts are exact, and the world
// is then stepped to let healing, burning and fading run. The death tests register a "Debris"
// template, which the droid's health creates by name when it dies.
class HealthTest : public DroidFixture {
 protected:
  // A body with one part below it.
  std::pair<Health*, ComponentHealth*> Body() {
    eng::GameObject& body = Box("Body", {0, 0, 0});
    eng::GameObject& part = world_.CreateObject("Turret", &body.transform());
    part.AddComponent<eng::BoxCollider>();
    ComponentHealth& partHealth = part.AddComponent<ComponentHealth>();
    partHealth.health = 30;
    // Added after the part, so that the body finds it on waking and counts as made of parts.
    Health& health = body.AddComponent<Health>();
    return {&health, &partHealth};
  }
};

TEST_F(HealthTest, ABodyOfPartsIsHurtOnlyThroughThemAndExplosionsAreNotForwarded) {
  auto [body, part] = Body();
  EXPECT_TRUE(body->componentBased());
  body->OnDamage(DamageInfo(DamageType::Bullet, 40));
  EXPECT_FLOAT_EQ(body->health, 100) << "direct hits miss a body made of parts";
  // The same 10 comes off twice, from the part (30 to 20) and from the body (100 to 90).
  part->OnDamage(DamageInfo(DamageType::Bullet, 10));
  EXPECT_FLOAT_EQ(part->health, 20);
  EXPECT_FLOAT_EQ(body->health, 90);
  part->OnDamage(DamageInfo(DamageType::Explosion, 10));
  EXPECT_FLOAT_EQ(part->health, 10);
  EXPECT_FLOAT_EQ(body->health, 90) << "an explosion reaches the body by itself";
}

TEST_F(HealthTest, NothingOrLessThanNothingChangesNothing) {
  Health& health = Box("Plain", {0, 0, 0}).AddComponent<Health>();
  // A negative amount would otherwise heal the body, and either one would restart the quiet time
  // before regeneration.
  for (float amount : {0.0f, -5.0f}) health.OnDamage(DamageInfo(DamageType::Bullet, amount));
  EXPECT_FLOAT_EQ(health.health, 100);
  EXPECT_LT(health.lastDamageTime(), 0);
}

TEST_F(HealthTest, ADeadBodyIgnoresHitsForwardedByItsPartsAndDiesOnce) {
  struct CountingHealth : Health {
    // Replaces the normal death and only counts, so the body is still there to receive the second
    // hit.
    void OnDeath() override { ++deaths; }
    int deaths = 0;
  };
  eng::GameObject& body = Box("Body", {0, 0, 0});
  ComponentHealth& part = world_.CreateObject("Arm", &body.transform()).AddComponent<ComponentHealth>();
  CountingHealth& health = body.AddComponent<CountingHealth>();
  health.health = 15;
  // 15 - 20 stops at 0 instead of going negative. The second hit still passes through the part but
  // finds the body dead.
  part.OnDamage(DamageInfo(DamageType::Bullet, 20));
  EXPECT_TRUE(health.Dead());
  part.OnDamage(DamageInfo(DamageType::Bullet, 20));
  EXPECT_EQ(health.deaths, 1);
  EXPECT_FLOAT_EQ(health.health, 0);
}

TEST_F(HealthTest, RegeneratesAfterThreeQuietSecondsOneStepASecondUpToTheMaximum) {
  Health& health = Box("Plain", {0, 0, 0}).AddComponent<Health>();
  // Ten missing points at 4 a step take three steps: 94, 98, then 100, because the last one is cut
  // off at the maximum. Once full, the component disables itself.
  health.regenerateSpeed = 4;
  Frames(1);
  health.OnDamage(DamageInfo(DamageType::Bullet, 10));
  EXPECT_TRUE(health.enabled());
  Seconds(2.9);
  EXPECT_FLOAT_EQ(health.health, 90);
  Seconds(4);
  EXPECT_GT(health.health, 90);
  Seconds(3);
  EXPECT_FLOAT_EQ(health.health, 100);
  EXPECT_FALSE(health.enabled());
}

class DroidDeathTest : public DroidFixture {
 protected:
  DroidDeathTest() {
    world_.templates().Add("Debris", [](eng::GameObject& root) {
      auto look = std::make_shared<eng::Material>("Burning");
      // Both shader values are set to their starting points, since burning raises this one from 0
      // and fading lowers the visibility of the second material from 1.
      look->SetFloat("_BurnLevel", 0);
      root.AddComponent<eng::MeshRenderer>(eng::Mesh::Box({1, 1, 1})).SetSharedMaterial(look);
      DroidDestroyer& destroyer = root.AddComponent<DroidDestroyer>();
      destroyer.destructionSpeed = 1;
      destroyer.burnMaterial = std::make_shared<eng::Material>("Fading");
      destroyer.burnMaterial->SetFloat("_Visibility", 1);
    });
  }
  DroidHealth& Mortal(Droid& droid) {
    DroidHealth& health = droid.root->AddComponent<DroidHealth>();
    health.debris = eng::TemplateRef{"Debris"};
    health.health = 20;
    return health;
  }
};

TEST_F(DroidDeathTest, HitsCountOnlyOnceTheBrainIsReadyAndASurvivedHitAlertsIt) {
  Hero({0, 0, 50});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0}, 0.5f);
  DroidHealth& health = Mortal(droid);
  Frames(1);
  // Powers the brain up without a sighting, so the attack seen at the end can only come from the
  // hit that was survived.
  droid.ai->Activate(true);
  Seconds(0.2);
  health.OnDamage(DamageInfo(DamageType::Bullet, 5));
  EXPECT_FLOAT_EQ(health.health, 20) << "still powering up";
  EXPECT_FALSE(droid.ai->IsAttacking());
  Seconds(0.5);
  ASSERT_TRUE(droid.ai->IsReady());
  health.OnDamage(DamageInfo(DamageType::Bullet, 5));
  EXPECT_FLOAT_EQ(health.health, 15);
  EXPECT_TRUE(droid.ai->IsAttacking());
}

TEST_F(DroidDeathTest, ADeadDroidMakesOneDebrisThatBurnsFadesAndGoes) {
  Hero({0, 0, 50});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({3, 1, 2}, 0.1f);
  DroidHealth& health = Mortal(droid);
  Frames(1);
  // The brain must be ready before the hits, or they would be ignored; 0.3 s is well over its 0.1
  // s power-up.
  droid.ai->OnSpotted();
  Seconds(0.3);
  health.OnDamage(DamageInfo(DamageType::Bullet, 50));
  // A second deadly hit in the same frame must not leave a second wreck.
  health.OnDamage(DamageInfo(DamageType::Bullet, 50));
  EXPECT_FALSE(droid.root->activeSelf());
  std::vector<DroidDestroyer*> wrecks = world_.FindObjectsOfType<DroidDestroyer>();
  ASSERT_EQ(wrecks.size(), 1u);
  eng::GameObject& wreck = wrecks[0]->gameObject();
  EXPECT_EQ(wreck.transform().position(), eng::Vec3(3, 1, 2));
  // One second of waiting and half a second of burning at 1 a second put the level near 0.5.
  Seconds(1.5);
  EXPECT_GT(wrecks[0]->material()->GetFloat("_BurnLevel"), 0.3f);
  // 1 s, then a burn from 0 at 1 a second, a 4 s fade from 1 and 1 s more: 7 s from death.
  Seconds(5.3);
  EXPECT_NE(world_.Find(wreck.name), nullptr);
  // The checks fall on both sides of the 7 s end, at 6.8 s and 7.8 s. The last one searches the
  // world afresh, because the earlier pointers no longer refer to a living object.
  Seconds(1.0);
  EXPECT_EQ(world_.FindObjectsOfType<DroidDestroyer>().size(), 0u);
}

// The wreck takes over the droid's motion: its velocity always, and either a tumble of its own
// (a spin of torqueScale about a random axis, added while it is still switched off) or the droid's
// spin.
TEST_F(DroidDeathTest, TheDebrisTakesTheDroidsVelocityAndTumblesOrKeepsItsSpin) {
  struct Case {
    const char* debris;
    bool addTorque;
  };
  const eng::Vec3 droidVelocity(1, 0, 0), droidSpin(0, 1.5f, 0);
  const float torqueScale = 2;
  Hero({0, 0, 50});
  int number = 0;
  for (const Case& c : {Case{"TumblingDebris", true}, Case{"SpunDebris", false}}) {
    SCOPED_TRACE(c.debris);
    world_.templates().Add(c.debris, [c, torqueScale](eng::GameObject& root) {
      root.AddComponent<eng::BoxCollider>();
      eng::Rigidbody& body = root.AddComponent<eng::Rigidbody>();
      body.useGravity = false;
      body.angularDrag = 0;
      DroidDestroyer& destroyer = root.AddComponent<DroidDestroyer>();
      destroyer.addTorque = c.addTorque;
      destroyer.torqueScale = torqueScale;
      destroyer.mode = eng::ForceMode::VelocityChange;
    });
    Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({10.0f * number++, 1, 0}, 0.1f);
    DroidHealth& health = Mortal(droid);
    health.debris = eng::TemplateRef{c.debris};
    Frames(1);
    droid.ai->OnSpotted();
    Seconds(0.3);
    eng::Rigidbody& droidBody = *droid.root->GetComponent<eng::Rigidbody>();
    droidBody.SetVelocity(droidVelocity);
    droidBody.SetAngularVelocity(droidSpin);
    health.OnDamage(DamageInfo(DamageType::Bullet, 100));
    ASSERT_TRUE(health.Dead());
    DroidDestroyer* wreck = nullptr;
    for (DroidDestroyer* d : world_.FindObjectsOfType<DroidDestroyer>()) {
      if (d->gameObject().name.starts_with(c.debris)) wreck = d;
    }
    ASSERT_NE(wreck, nullptr);
    eng::Rigidbody& body = *wreck->gameObject().GetComponent<eng::Rigidbody>();
    const eng::Quat posed = wreck->transform().rotation();
    Frames(1);
    EXPECT_LT(eng::math::Distance(body.velocity(), droidVelocity), 1e-3f);
    if (c.addTorque) {
      EXPECT_NEAR(eng::math::Magnitude(body.angularVelocity()), torqueScale, 1e-3f) << "a tumble of its own";
    } else {
      EXPECT_LT(eng::math::Distance(body.angularVelocity(), droidSpin), 1e-3f) << "the droid's spin";
    }
    Seconds(0.5);
    EXPECT_GT(eng::math::Angle(posed, wreck->transform().rotation()), 20.0f) << "it really turns";
  }
}

}  // namespace
}  // namespace game::test
