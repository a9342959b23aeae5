// Every droid kind, turret and grounded shooter of the catalogue, built from its template beside a
// hovering hero: each one powers up, attacks by its kind and hurts the hero.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "content/ContentFixture.h"
#include "content/catalog/Droids.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AI.h"
#include "game/enemies/DroidDestroyer.h"
#include "game/enemies/DroidHealth.h"
#include "game/shared/DamageInfo.h"

namespace content::test {
namespace {

// The hero's hit points as the hero keeps them: the message "ApplyDamage".
class HeroHitPoints : public eng::Component {
 public:
  HeroHitPoints() { OnMessage("ApplyDamage", &HeroHitPoints::ApplyDamage); }
  void ApplyDamage(int amount) { taken += amount; }
  int taken = 0;
};

class DroidTemplatesTest : public ContentFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  HeroHitPoints& Hero(const eng::Vec3& at) {
    eng::GameObject& hero = world_.CreateObject("Hero");
    hero.tag = "Player";
    hero.transform().SetPosition(at);
    eng::CapsuleCollider& hull = hero.AddComponent<eng::CapsuleCollider>();
    hull.radius = 0.9f;
    hull.height = 3;
    eng::Rigidbody& body = hero.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    return hero.AddComponent<HeroHitPoints>();
  }
};

TEST_P(DroidTemplatesTest, PowersUpAttacksAndHurtsAHeroNearby) {
  HeroHitPoints& hero = Hero({0, 1.5f, 0});
  const std::string name = GetParam();
  const catalog::DroidRow* row = catalog::FindDroid(name.c_str());
  const eng::Vec3 at = row && row->body == catalog::DroidBody::Hover ? eng::Vec3(0, 1.5f, 12) : eng::Vec3(0, 0.6f, 9);
  eng::GameObject* droid = world_.Instantiate(name, at, eng::math::LookRotation({0, 0, -1}));
  ASSERT_NE(droid, nullptr) << name;
  Seconds(0.2);
  if (game::AI* brain = droid->GetComponentInChildren<game::AI>()) brain->OnSpotted();
  Seconds(8);
  EXPECT_GT(hero.taken, 0) << name;
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, ""), 0) << name;
}

// A hero hovering well above: the flying droids climb to it, the fixed guns aim up at it.
class DroidsBelowTheHeroTest : public DroidTemplatesTest {};

TEST_P(DroidsBelowTheHeroTest, FireUpAtAHeroHoveringAboveThem) {
  HeroHitPoints& hero = Hero({0, 12, 4});
  const std::string name = GetParam();
  eng::GameObject* droid = world_.Instantiate(name, eng::Vec3(0, 0.6f, 0), eng::math::LookRotation({0, 0, 1}));
  ASSERT_NE(droid, nullptr) << name;
  Seconds(0.2);
  if (game::AI* brain = droid->GetComponentInChildren<game::AI>()) brain->OnSpotted();
  Seconds(10);
  EXPECT_GT(hero.taken, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(ThatCanReachTheAir, DroidsBelowTheHeroTest,
                         ::testing::Values("HoverDroid", "HunterDroid", "SentryDroid", "LaserDroid"),
                         test_names::NamedBy([](const char* kind) { return std::string(kind); }));


// Destroyed, a droid gives way to its debris, which tumbles off where the droid was.
using DroidDebrisTest = DroidTemplatesTest;

TEST_P(DroidDebrisTest, ADestroyedDroidLeavesDebrisThatTumbles) {
  const std::string name = GetParam();
  const catalog::DroidRow* row = catalog::FindDroid(name.c_str());
  ASSERT_NE(row, nullptr);
  Hero({0, 1.5f, 0});
  eng::GameObject* droid = world_.Instantiate(name, {0, 1.5f, 12}, eng::math::LookRotation({0, 0, -1}));
  ASSERT_NE(droid, nullptr);
  Seconds(0.2);
  game::AI* brain = droid->GetComponentInChildren<game::AI>();
  ASSERT_NE(brain, nullptr);
  brain->OnSpotted();
  Seconds(row->powerUp + 0.5);
  ASSERT_TRUE(brain->IsReady());
  game::DroidHealth* health = droid->GetComponent<game::DroidHealth>();
  ASSERT_NE(health, nullptr);
  health->OnDamage(game::DamageInfo(game::DamageType::Bullet, row->hitPoints + 1));
  ASSERT_TRUE(health->Dead());
  const std::vector<game::DroidDestroyer*> wrecks = world_.FindObjectsOfType<game::DroidDestroyer>();
  ASSERT_EQ(wrecks.size(), 1u);
  const eng::Rigidbody* body = wrecks[0]->gameObject().GetComponent<eng::Rigidbody>();
  ASSERT_NE(body, nullptr);
  Seconds(0.1);
  EXPECT_GT(eng::math::Magnitude(body->angularVelocity()), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DroidTemplatesTest,
                         ::testing::Values("HoverDroid", "HunterDroid", "WheelerDroid", "RammerDroid", "SentryDroid",
                                           "LaserDroid", "Turret", "GroundedShooter"),
                         test_names::NamedBy([](const char* kind) { return std::string(kind); }));

std::vector<const char*> DroidKinds() {
  std::vector<const char*> kinds;
  for (const catalog::DroidRow& row : catalog::Droids()) kinds.push_back(row.templateName);
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryDroid, DroidDebrisTest, ::testing::ValuesIn(DroidKinds()),
                         test_names::NamedBy([](const char* kind) { return std::string(kind); }));

}  // namespace
}  // namespace content::test
