// Turrets and automatic aim: the closest enemy in range, the yaw arc and pitch limits, a fixed
// step per frame, firing rates per gun; the aiming component's choice and radar alarm; head aim.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/enemies/TurretTurn.h"
#include "game/weapons/AILook.h"
#include "game/weapons/AutoLook.h"
#include "game/weapons/CombatFixture.h"
#include "game/weapons/WeaponAlarm.h"

namespace game::test {
namespace {

using eng::Vec3;

class TurretTest : public CombatFixture {
 protected:
  TurretTurn& Turret(bool oneAxis = false) {
    auto gunLook = std::make_shared<eng::AnimatorController>("Gun");
    gunLook->AddParameter("Fire", eng::AnimatorParameterType::Bool);
    gunLook->AddLayer("Base Layer").AddState("Idle");
    eng::GameObject& base = world_.CreateObject("Turret");
    eng::GameObject& yaw = world_.CreateObject("Yaw", &base.transform());
    eng::GameObject& barrel = oneAxis ? yaw : world_.CreateObject("Barrel", &yaw.transform());
    gun_ = &barrel.AddComponent<eng::Animator>(gunLook);
    TurretTurn& turret = base.AddComponent<TurretTurn>();
    turret.HorizontalAxis = yaw.transform();
    turret.VerticalAxis = barrel.transform();
    turret.EnemiesTag = "Enemy";
    turret.Weap.push_back({barrel.transform(), 0.5f});
    return turret;
  }
  eng::GameObject& Enemy(const Vec3& at) {
    eng::GameObject& enemy = world_.CreateObject("Tank");
    enemy.tag = "Enemy";
    enemy.transform().SetPosition(at);
    return enemy;
  }
  // Frames at 60 a second until the turret has turned as far as it will.
  void Settle(int frames = 60) { for (int i = 0; i < frames; ++i) world_.Step(1.0 / 60); }
  eng::Animator* gun_ = nullptr;
};

TEST_F(TurretTest, AnEnemyAtSixteenIsTrackedButNotShotAtFourteenItIs) {
  struct Case {
    float distance;
    bool fires;
  };
  for (const Case& c : {Case{16, false}, Case{14, true}}) {
    TurretTurn& turret = Turret();
    eng::GameObject& enemy = Enemy({c.distance, 0, 0});
    Settle();
    EXPECT_EQ(turret.Target.get(), &enemy.transform()) << c.distance;
    EXPECT_NEAR(turret.HorizontalAxis->forward().x, 1.0f, 1e-3f) << c.distance;
    EXPECT_EQ(gun_->GetBool("Fire"), c.fires) << c.distance;
    world_.Destroy(turret.gameObject());
    world_.Destroy(enemy);
    Settle(1);
  }
}

TEST_F(TurretTest, OutsideTheArcItStopsAtTheEdgeLevelsItsBarrelAndHoldsFire) {
  TurretTurn& turret = Turret();
  turret.HorizontalConstraint = 45;
  Enemy({-3, 5, -10});
  Settle();
  EXPECT_NEAR(eng::math::Angle(turret.HorizontalAxis->forward(), eng::math::kForward), 45.0f, 0.1f);
  EXPECT_NEAR(turret.VerticalAxis->forward().y, 0.0f, 1e-4f);
  EXPECT_FALSE(gun_->GetBool("Fire"));
}

TEST_F(TurretTest, ATurretStandingTurnedPointsItsBarrelAtWhatItTracks) {
  for (const float heading : {0.0f, 90.0f, 180.0f, -135.0f}) {
    TurretTurn& turret = Turret();
    turret.transform().SetRotation(eng::math::Euler({0, heading, 0}));  // as levels place them
    const Vec3 ahead = turret.transform().forward();
    eng::GameObject& enemy = Enemy(ahead * 10.0f + Vec3(0, 2, 0));
    Settle();
    const Vec3 line = eng::math::Normalized(enemy.transform().position() - turret.VerticalAxis->position());
    EXPECT_GT(eng::math::Dot(turret.VerticalAxis->forward(), line), 0.999f) << heading;
    EXPECT_TRUE(gun_->GetBool("Fire")) << heading;
    world_.Destroy(turret.gameObject());
    world_.Destroy(enemy);
    Settle(1);
  }
}

TEST_F(TurretTest, ItTurnsFiveDegreesAFrameWhateverTheFrameRate) {
  for (double dt : {1.0 / 30, 1.0 / 120}) {
    TurretTurn& turret = Turret(true);
    eng::GameObject& enemy = Enemy({10, 0, 0});
    world_.Step(dt);  // starts and searches
    world_.Step(dt);
    const float before = eng::math::Angle(turret.HorizontalAxis->forward(), eng::math::kForward);
    world_.Step(dt);
    EXPECT_NEAR(eng::math::Angle(turret.HorizontalAxis->forward(), eng::math::kForward) - before, 5.0f, 0.01f) << dt;
    world_.Destroy(turret.gameObject());
    world_.Destroy(enemy);
    world_.Step(dt);
  }
}

TEST_F(TurretTest, AGunFiresOnTheFirstAlignedFrameThenAboutEveryFiftyAlignedFrames) {
  TurretTurn& turret = Turret();
  Enemy({0, 0, 10});  // straight ahead: aligned from the first frame on
  std::vector<int> shots;  // frames on which the gun's countdown started again
  float last = 0;
  for (int frame = 0; frame < 160; ++frame) {
    world_.Step(1.0 / 60);
    if (!turret.nextFire.empty() && turret.nextFire[0] > last) shots.push_back(frame);
    if (!turret.nextFire.empty()) last = turret.nextFire[0];
  }
  ASSERT_GE(shots.size(), 3u);
  EXPECT_LE(shots[0], 1);
  EXPECT_TRUE(gun_->GetBool("Fire"));
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 51, 1) << i;
}

TEST_F(TurretTest, AnEmptyEnemyTagIsReportedAndFindsNothing) {
  TurretTurn& turret = Turret();
  turret.EnemiesTag = "";
  Enemy({0, 0, 5});
  Settle(5);
  EXPECT_TRUE(log_.contains("No NameEnemiesTag !"));
  EXPECT_EQ(turret.Target.get(), nullptr);
}

class AimTest : public CombatFixture {
 protected:
  eng::GameObject& Target(const char* tag, const Vec3& at) {
    eng::GameObject& t = world_.CreateObject(std::string(tag) + "Target");
    t.tag = tag;
    t.transform().SetPosition(at);
    t.AddComponent<weapons::WeaponAlarm>();
    return t;
  }
};

TEST_F(AimTest, TheLastTagWithAnObjectWinsEvenWhenFartherAndGivenUpTargetsLowerTheirAlarm) {
  eng::GameObject& near = Target("Enemy", {0, 0, 3});
  eng::GameObject& far = Target("Player", {0, 0, 30});
  weapons::AILook& look = world_.CreateObject("Gunner").AddComponent<weapons::AILook>();
  look.TargetTag = {"Enemy", "Player"};
  world_.Step(0.02);
  EXPECT_EQ(look.target(), &far);
  EXPECT_TRUE(near.GetComponent<weapons::WeaponAlarm>()->radarOwners.empty()) << "replaced: its alarm is down";
  EXPECT_EQ(far.GetComponent<weapons::WeaponAlarm>()->radarOwners.size(), 1u);
  for (int i = 0; i < 160; ++i) world_.Step(0.02);
  // Given up after 3 s and chosen again: still exactly one alarm on it.
  EXPECT_EQ(far.GetComponent<weapons::WeaponAlarm>()->radarOwners.size(), 1u);
  world_.Destroy(look.gameObject());
  world_.Step(0.02);
  EXPECT_TRUE(far.GetComponent<weapons::WeaponAlarm>()->radarOwners.empty());
}

TEST_F(AimTest, AutomaticHeadAimSwitchesManualAimOffAndFollowsTargetsInItsCone) {
  eng::GameObject& rider = world_.CreateObject("Rider");
  eng::GameObject& head = world_.CreateObject("Head", &rider.transform());
  HitRecorder& manual = rider.AddComponent<HitRecorder>();
  weapons::AutoLook* aim = nullptr;
  {
    eng::World::BuildScope building(world_);
    aim = &rider.AddComponent<weapons::AutoLook>();
    aim->HeadBase = head.transform();
    aim->MouseComponent.emplace_back(manual);
  }
  EXPECT_TRUE(aim->isAuto());
  EXPECT_FALSE(manual.enabled());
  eng::GameObject& behind = Target("Enemy", {0, 0, -10});
  world_.Step(0.02);
  EXPECT_EQ(aim->target(), nullptr) << "outside the forward cone";
  behind.transform().SetPosition({2, 0, 10});
  for (int i = 0; i < 120; ++i) world_.Step(0.02);
  EXPECT_EQ(aim->target(), &behind);
  EXPECT_GT(head.transform().forward().x, 0.1f);
  aim->SetIsAuto(false);
  EXPECT_TRUE(manual.enabled());
}

}  // namespace
}  // namespace game::test
