// The damage paths: the warhead's messages and blast, the area explosion's records, the hero's
// hit points.

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/weapons/CombatFixture.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/Explosion.h"

namespace game::test {
namespace {

using weapons::Damage;
using weapons::DamageManager;

// Damage is checked from the receiving end: a test places a warhead, an area explosion or a hero,
// triggers it by a direct call or by stepping the world, then reads what the recorders, the log or
// the world now hold. Warheads report through "ApplyDamage" messages, while the area explosion
// hands over records. Objects that die stay in the world until a following frame, so tests check
// their fields first, step, and then look them up by name.
class DamageModelTest : public CombatFixture {
 protected:
  Damage& Warhead(const eng::Vec3& at, int amount = 20) {
    eng::GameObject& shot = Sphere("Shot", at, 0.2f);
    shot.tag = "PlayerBullet";
    Damage& warhead = shot.AddComponent<Damage>();
    // Inside the class Damage, the name Damage means the class itself and hides the inherited
    // field of that name. The cast to the base is what makes the amount reachable.
    static_cast<weapons::DamageBase&>(warhead).Damage = amount;
    return warhead;
  }
  DamageManager& Hero(float sliderValue, float sliderMax) {
    eng::GameObject& hero = Box("Hero", {0, 0, 0});
    eng::Slider& slider = world_.CreateObject("HealthBar").AddComponent<eng::Slider>();
    slider.SetMaxValue(sliderMax);
    slider.SetValue(sliderValue);
    DamageManager& hp = hero.AddComponent<DamageManager>();
    hp.healthSlider = slider;
    // The component reads its slider when it starts, so the slider is filled and assigned before
    // this frame. Callers receive a hero whose hit points are already set.
    Frames(1);
    return hp;
  }
};

TEST(ExplosionFalloff, IsLinearInTheSquaredDistance) {
  struct Case {
    float distance, radius, falloff;
  };
  // The falloff is 1 - d²/r²: at 2.5 of 5 that is 1 - 6.25/25 = 0.75, where a plain linear falloff
  // would give 0.5. Past the radius it stays at 0 instead of going negative, and a radius of 0
  // yields 0 rather than a division by zero.
  for (const Case& c : {Case{0, 5, 1}, Case{2.5f, 5, 0.75f}, Case{5, 5, 0}, Case{7, 5, 0}, Case{1, 0, 0}}) {
    EXPECT_FLOAT_EQ(Explosion::Falloff({c.distance, 0, 0}, c.radius), c.falloff) << c.distance << " of " << c.radius;
  }
}

TEST_F(DamageModelTest, HeroHitPointsStartAtTheSliderAndClampBothWays) {
  DamageManager& hp = Hero(200, 200);
  std::vector<float> told;
  hp.OnHPChanged.Add([&](float f) { told.push_back(f); });
  EXPECT_TRUE(log_.contains("Health Slider Eagle 200"));
  hp.gameObject().SendMessage("ApplyDamage", 50);
  EXPECT_FLOAT_EQ(hp.HP, 150);
  EXPECT_TRUE(log_.contains("Eagle health 150"));
  hp.ApplyDamage(-80);  // heals, never above the full hit points
  EXPECT_FLOAT_EQ(hp.HP, 200);
  // Listeners are told a fraction of the full hit points, not the points themselves: 150/200 =
  // 0.75 after the hit, then 150 + 80 = 230 is cut to 200 and reported as 1.
  EXPECT_EQ(told, (std::vector<float>{0.75f, 1.0f}));
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
}

TEST_F(DamageModelTest, HeroDiesAtExactlyZeroOnceAndLosesTheLevel) {
  DamageManager& hp = Hero(30, 200);
  HitRecorder& listener = hp.gameObject().AddComponent<HitRecorder>();
  int told = 0;
  hp.OnHPChanged.Add([&](float) { ++told; });
  // Overkill on purpose: 30 - 500 would be -470, but the hit points stop at 0.
  hp.ApplyDamage(500);
  EXPECT_EQ(listener.deaths, 1);
  EXPECT_FLOAT_EQ(hp.HP, 0);
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  for (const int more : {5, 0, -40}) hp.ApplyDamage(more);  // same frame, before the hero is gone
  EXPECT_EQ(listener.deaths, 1) << "a dead hero dies once";
  EXPECT_EQ(told, 1) << "and takes no further hits, not even healing";
  EXPECT_FLOAT_EQ(hp.HP, 0);
  EXPECT_FALSE(log_.contains("Game loose being called multiple times !"));
  Frames(1);
  // The hero has been removed by now, so hp and listener must not be used after the frame above;
  // only the lookup by name is valid.
  EXPECT_EQ(world_.Find("Hero"), nullptr);
}

// The slider is the store of the hero's hit points, and other code may move it, below zero too
// when its range allows: while it reads below zero a hit neither hurts nor heals, and kills nobody.
TEST_F(DamageModelTest, AHitIsIgnoredWhileTheSliderReadsBelowZero) {
  DamageManager& hp = Hero(100, 100);
  eng::Slider& slider = *hp.healthSlider;
  slider.SetMinValue(-50);
  HitRecorder& listener = hp.gameObject().AddComponent<HitRecorder>();
  int told = 0;
  hp.OnHPChanged.Add([&](float) { ++told; });
  slider.SetValue(-10);
  for (const int damage : {20, -30}) hp.ApplyDamage(damage);
  EXPECT_FLOAT_EQ(slider.value(), -10);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(listener.deaths, 0);
  EXPECT_FALSE(log_.contains("Eagle health"));
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  slider.SetValue(40);  // back above zero, hits count again
  hp.ApplyDamage(15);
  EXPECT_FLOAT_EQ(hp.HP, 25);
  EXPECT_EQ(told, 1);
}

TEST_F(DamageModelTest, ASliderThatCannotHoldHitPointsIsReportedAndLeftOut) {
  DamageManager& hp = Hero(0, 0);
  EXPECT_TRUE(log_.contains("DamageManager: the health slider reads 0"));
  hp.ApplyDamage(50);
  // 200 - 50 = 150: the hero started from 200 hit points instead of the slider's 0, which would
  // have meant death at the first hit.
  EXPECT_FLOAT_EQ(hp.HP, 150);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
}

TEST_F(DamageModelTest, WarheadHitsOnceThenRemovesItsProjectile) {
  HitRecorder& target = Box("Target", {0, 0, 5}).AddComponent<HitRecorder>();
  // At five units from the target the two colliders do not touch, so the hits counted are those
  // the test makes by calling SetDemage itself.
  Damage& warhead = Warhead({0, 0, 0}, 35);
  Frames(1);
  warhead.SetDemage(target.gameObject());
  warhead.SetDemage(target.gameObject());  // a second contact in the same step
  EXPECT_EQ(target.amounts, (std::vector<int>{35}));
  Frames(1);
  EXPECT_EQ(world_.Find("Shot"), nullptr);
}

// Two separate rules are covered: the friend is passed because its tag is listed in IgnoreTag, the
// sibling because it carries the warhead's own tag, "PlayerBullet". Neither contact may use up the
// projectile, so it must still exist afterwards.
TEST_F(DamageModelTest, WarheadPassesIgnoredTagsAndItsOwnKind) {
  eng::GameObject& friendObject = Box("Friend", {0, 0, 5});
  friendObject.tag = "Player";
  HitRecorder& friendHits = friendObject.AddComponent<HitRecorder>();
  eng::GameObject& sibling = Box("Sibling", {0, 0, 8});
  sibling.tag = "PlayerBullet";
  HitRecorder& siblingHits = sibling.AddComponent<HitRecorder>();
  Damage& warhead = Warhead({0, 0, 0});
  warhead.IgnoreTag = {"Player"};
  Frames(1);
  warhead.SetDemage(friendObject);
  warhead.SetDemage(sibling);
  Frames(1);
  EXPECT_TRUE(friendHits.amounts.empty());
  EXPECT_TRUE(siblingHits.amounts.empty());
  EXPECT_NE(world_.Find("Shot"), nullptr);
}

TEST_F(DamageModelTest, ExplosiveWarheadSendsOneMessagePerColliderInItsBlast) {
  eng::GameObject& twin = Box("Twin", {3, 0, 0});
  // A second collider on the same object. The blast sends a message for each collider it finds, so
  // this one object takes 10 twice.
  twin.AddComponent<eng::SphereCollider>().radius = 0.5f;
  HitRecorder& twinHits = twin.AddComponent<HitRecorder>();
  HitRecorder& far = Box("Far", {40, 0, 0}).AddComponent<HitRecorder>();
  HitRecorder& direct = Box("Direct", {0, 0, 2}).AddComponent<HitRecorder>();
  Damage& warhead = Warhead({0, 0, 0}, 10);
  warhead.Explosive = true;
  warhead.ExplosionRadius = 5;
  Frames(1);
  warhead.SetDemage(direct.gameObject());
  EXPECT_EQ(direct.amounts, (std::vector<int>{10}));  // from the blast, not a direct hit
  EXPECT_EQ(twinHits.amounts, (std::vector<int>{10, 10}));
  EXPECT_TRUE(far.amounts.empty());
}

TEST_F(DamageModelTest, TimerFuseDetonatesAfterItsDelay) {
  Damage& warhead = Warhead({0, 0, 0});
  eng::GameObject& owner = Box("Owner", {0, -5, 0});
  warhead.Owner = owner;
  warhead.TimeActive = 0.5f;
  // The two checks lie on either side of the 0.5 s fuse: 20 frames make 0.4 s, and 10 more make
  // 0.6 s.
  Frames(20);  // 0.4 s
  EXPECT_NE(world_.Find("Shot"), nullptr);
  Frames(10);
  EXPECT_EQ(world_.Find("Shot"), nullptr);
}

TEST_F(DamageModelTest, WarheadWithoutOwnerCountsItsTimerFromTheStart) {
  Frames(50);  // 1 s of game time
  Damage& warhead = Warhead({0, 0, 0});
  warhead.TimeActive = 0.5f;
  // Arming it as its first frame will: without an owner the timer's start stays at 0. Checked
  // now, as the warhead detonates and is freed within that frame.
  warhead.Initialize();
  EXPECT_FLOAT_EQ(warhead.timetemp, 0);
  // The clock already reads 1 s, past 0 + 0.5, so the fuse is overdue and two frames (0.04 s) are
  // enough.
  Frames(2);
  EXPECT_EQ(world_.Find("Shot"), nullptr);
}

TEST_F(DamageModelTest, AreaExplosionHandsRecordsToHealthAndPushesBodies) {
  HealthRecorder& near = Sphere("Near", {2.5f, 0, 0}, 0.5f).AddComponent<HealthRecorder>();
  // Its surface begins at 5.4 - 0.5 = 4.9, so the blast of radius 5 reaches it, but the falloff is
  // taken at the centre and comes to 0. It therefore still gets a record, with an amount of 0.
  HealthRecorder& edge = Sphere("Edge", {5.4f, 0, 0}, 0.5f).AddComponent<HealthRecorder>();  // centre beyond the radius
  eng::GameObject& blast = world_.CreateObject("Blast");
  // The explosion goes off on being enabled, so the object is kept inactive until radius, damage
  // and force are set.
  blast.SetActive(false);
  Explosion& explosion = blast.AddComponent<Explosion>();
  explosion.effectRadius = 5;
  explosion.effectDamage = 40;
  explosion.effectForce = 2;
  blast.SetActive(true);  // acts when enabled
  ASSERT_EQ(near.records.size(), 1u);
  EXPECT_EQ(near.records[0].type, DamageType::Explosion);
  // At half the radius the falloff is 0.75, and 40 x 0.75 = 30.
  EXPECT_FLOAT_EQ(near.records[0].amount, 30);
  // The target lies along +x, so the recorded direction is not the line from the blast to the
  // target.
  EXPECT_EQ(near.records[0].direction, eng::Vec3(0, 0, -1));
  ASSERT_EQ(edge.records.size(), 1u);
  EXPECT_FLOAT_EQ(edge.records[0].amount, 0);
  // The push shows up in the body's velocity only once physics has stepped.
  Frames(1);
  EXPECT_GT(near.gameObject().GetComponent<eng::Rigidbody>()->velocity().x, 0);
}

TEST(DamageInfoTest, ConstructorsFillWhatTheyAreNotGiven) {
  const DamageInfo plain(7);
  EXPECT_EQ(plain.type, DamageType::None);
  EXPECT_EQ(plain.point, eng::Vec3(0));
  EXPECT_EQ(plain.normal, eng::Vec3(0, 0, 1));
  EXPECT_EQ(plain.direction, eng::Vec3(0, -1, 0));
  EXPECT_EQ(plain.instigator, nullptr);
  eng::RaycastHit hit;
  hit.point = {1, 2, 3};
  hit.normal = {0, 1, 0};
  // Given a ray hit, the record takes point and normal from it and the direction from the
  // argument, in place of the defaults checked above.
  const DamageInfo full(DamageType::Laser, 3, {1, 0, 0}, hit);
  EXPECT_EQ(full.point, eng::Vec3(1, 2, 3));
  EXPECT_EQ(full.normal, eng::Vec3(0, 1, 0));
  EXPECT_EQ(full.direction, eng::Vec3(1, 0, 0));
}

}  // namespace
}  // namespace game::test
