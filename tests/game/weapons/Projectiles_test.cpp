// What a shot spawns: seeking missiles and their alarms, straight bullets, shells, and the pool
// that reuses them.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"

#include "game/weapons/CombatFixture.h"
#include "game/weapons/ChainDamage.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverMissile.h"
#include "game/weapons/ProjectilePool.h"
#include "game/weapons/Shell.h"
#include "game/weapons/Spawning.h"
#include "game/weapons/WeaponAlarm.h"

namespace game::test {
namespace {

using namespace game::weapons;

// Projectiles are spawned from templates registered in the constructor, the world is stepped in
// frames of 0.02 s, and targets, alarms, positions and pool counts are read between steps.
// Projectiles end their own flight during a step, so tests that outlive one watch it through a
// Ref, which turns false when the object is destroyed. Pooled copies are different: they are
// switched off and handed out again, so their pointers stay usable.
class ProjectilesTest : public CombatFixture {
 protected:
  ProjectilesTest() {
    world_.templates().Add("Missile", [](eng::GameObject& root) {
      root.tag = "PlayerRocket";
      root.AddComponent<eng::Rigidbody>().useGravity = false;
      MoverMissile& mover = root.AddComponent<MoverMissile>();
      mover.Seeker = true;
      // Without noise the flight path is exact, which the straight-flight test needs for its
      // tolerance of a thousandth of a unit.
      mover.Noise = eng::Vec3(0.0f);
      mover.Speed = mover.SpeedMax = 500;
      mover.TargetTag = {"Enemy", "Player"};
      root.AddComponent<Damage>();
    });
    world_.templates().Add("Round", [](eng::GameObject& root) {
      root.tag = "PlayerBullet";
      root.AddComponent<eng::Rigidbody>().useGravity = false;
      root.AddComponent<weapons::MoverBullet>().Lifetime = 1;
    });
  }
  MoverMissile& Launch(const eng::Vec3& at = eng::Vec3(0.0f)) {
    return *Spawn({"Missile"}, at, eng::math::kIdentity)->GetComponent<MoverMissile>();
  }
  eng::GameObject& Tagged(const char* name, const char* tag, const eng::Vec3& at) {
    eng::GameObject& g = world_.CreateObject(name);
    g.tag = tag;
    g.transform().SetPosition(at);
    return g;
  }
};

TEST_F(ProjectilesTest, MissileWithNothingAheadFliesStraightAndDetonatesHalfASecondEarly) {
  // The right tag but the wrong side: it shows that a candidate behind the missile is not taken.
  Tagged("Behind", "Enemy", {0, 0, -20});
  MoverMissile& missile = Launch();
  const eng::Ref<eng::GameObject> alive(missile.gameObject());
  Frames(50 * 4 + 20);  // 4.4 s
  ASSERT_TRUE(alive);
  EXPECT_EQ(missile.Target(), nullptr);
  EXPECT_NEAR(alive->transform().position().x, 0, 1e-3f);
  EXPECT_GT(alive->transform().position().z, 1);
  // The end falls between 4.4 s and 4.6 s. The missile reference is dead from here on, and only
  // the Ref may be asked.
  Frames(10);  // 4.6 s
  EXPECT_FALSE(alive);
}

TEST_F(ProjectilesTest, MissileTakesTheNearestTargetAheadAndDropsItOutsideTheCone) {
  Tagged("Far", "Enemy", {0, 0, 60});
  // The nearer object carries the second tag in TargetTag, so the choice goes by distance and not
  // by the order of the tags.
  eng::GameObject& near = Tagged("Near", "Player", {0, 0, 30});
  MoverMissile& missile = Launch();
  Frames(1);
  EXPECT_EQ(missile.Target(), &near);
  near.transform().SetPosition({0, 0, -30});
  Frames(1);
  // Far is still ahead and may be chosen in the same frame, so the check says only that Near was
  // dropped, not that there is no target.
  EXPECT_NE(missile.Target(), &near);
}

TEST_F(ProjectilesTest, RocketAlarmFollowsTheChaseAndEndsWithTheMissile) {
  eng::GameObject& hero = Tagged("Hero", "Player", {0, 0, 30});
  WeaponAlarm& alarm = hero.AddComponent<WeaponAlarm>();
  eng::GameObject& decoy = Tagged("Decoy", "Untagged", {0, 0, 20});
  std::vector<bool> lamp;
  // The callback runs once for each missile that starts a chase, but reports false only when the
  // last owner has gone.
  alarm.OnRocketAlarm.Add([&](bool on) { lamp.push_back(on); });
  MoverMissile& first = Launch();
  MoverMissile& second = Launch({1, 0, 0});
  Frames(1);
  EXPECT_EQ(lamp, (std::vector<bool>{true, true}));
  first.SetTarget(&decoy);  // a change of target lowers the old one's alarm
  // One of the two missiles still chases the hero, so the alarm stays up and no false is reported
  // yet.
  EXPECT_EQ(alarm.rocketOwners.size(), 1u);
  Despawn(second.gameObject());
  Frames(1);
  EXPECT_EQ(lamp, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(alarm.rocketOwners.empty());
}

TEST_F(ProjectilesTest, StraightBulletIsDrivenAtItsSpeedAndLeavesAfterItsLifetime) {
  eng::GameObject* round = Spawn({"Round"}, {0, 0, 0}, eng::math::LookRotation({1, 0, 0}));
  const eng::Ref<eng::GameObject> alive(round);
  Frames(25);
  ASSERT_TRUE(alive);
  // The tolerance of 1.5 is just under one frame of travel, 80 x 0.02 = 1.6 units.
  EXPECT_NEAR(round->transform().position().x, 40, 1.5f);  // 80 units per second for 0.5 s
  // 55 frames in all, 1.1 s, are past the lifetime of 1 s.
  Frames(30);
  EXPECT_FALSE(alive);
}

TEST_F(ProjectilesTest, PooledProjectilesComeBackForNewFlights) {
  ProjectilePool& pool = ProjectilePool::Of(world_);
  pool.Reserve("Round", 2);
  pool.Prewarm("Round", 2);
  EXPECT_EQ(pool.freeCount("Round"), 2);
  eng::GameObject* first = Spawn({"Round"}, {0, 0, 0}, eng::math::kIdentity);
  first->tag = "Untagged";  // a receiver spent it
  Frames(55);  // past its 1 s lifetime: back in the pool
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.freeCount("Round"), 2);
  eng::GameObject* again = Spawn({"Round"}, {5, 0, 0}, eng::math::kIdentity);
  eng::GameObject* other = Spawn({"Round"}, {6, 0, 0}, eng::math::kIdentity);
  // Either of the two free copies may come out first, so the test accepts both orders. With only
  // two copies, one of them has to be the first round.
  EXPECT_TRUE(again == first || other == first);
  // The tag was changed during the previous flight, and taking the copy from the pool has restored
  // it from the template.
  EXPECT_EQ(first->tag, "PlayerBullet");
  Despawn(*again);  // early return; its old delayed return must not end the next flight early
  Frames(1);
  eng::GameObject* third = Spawn({"Round"}, {0, 0, 0}, eng::math::kIdentity);
  // The other copy is still in flight, so the one just returned is the only one free.
  EXPECT_EQ(third, again);
  Frames(25);
  EXPECT_TRUE(third->activeSelf());
  eng::GameObject* overflow = Spawn({"Round"}, {0, 0, 0}, eng::math::kIdentity);
  ASSERT_NE(overflow, nullptr) << "beyond its capacity a pool builds plain copies";
  // The overflow round is not counted: the live ones are other and third, which fill the capacity
  // of 2.
  EXPECT_EQ(pool.liveCount("Round"), 2);
}

TEST_F(ProjectilesTest, APooledBlastGoesOffWhereItIsTakenAndNeverWhileItsPoolMakesCopies) {
  auto bang = std::make_shared<eng::AudioClip>();
  bang->name = "Bang";
  bang->length = 1;
  // The clip is captured by value, so the template shares ownership and the clip lives as long as
  // the template can still build copies.
  world_.templates().Add("Blast", [bang](eng::GameObject& root) {
    weapons::Explosion& blast = root.AddComponent<weapons::Explosion>();
    blast.Force = 600;
    blast.Radius = 8;
    blast.Sounds = {bang};
  });
  // One unit from the origin and well inside the blast radius of 8. A copy that went off while
  // being made would push this body.
  eng::Rigidbody& bystander = *Sphere("Bystander", {0, 0, 1}).GetComponent<eng::Rigidbody>();  // where copies are made
  eng::Rigidbody& target = *Sphere("Target", {30, 0, 1}).GetComponent<eng::Rigidbody>();
  ProjectilePool& pool = ProjectilePool::Of(world_);
  pool.Reserve("Blast", 2);
  pool.Prewarm("Blast", 1);  // one copy made ahead, the other on its first take
  Frames(1);
  std::vector<float> pushed;
  // Neither blast goes back to the pool in between, so the first take uses the prewarmed copy and
  // the second forces the pool to build its other one.
  for (int take = 0; take < 2; ++take) {
    ASSERT_NE(Spawn({"Blast"}, {30, 0, 0}, eng::math::kIdentity), nullptr);
    Frames(1);
    pushed.push_back(eng::math::Magnitude(target.velocity()));
  }
  EXPECT_EQ(pool.liveCount("Blast"), 2);
  EXPECT_FLOAT_EQ(eng::math::Magnitude(bystander.velocity()), 0);
  ASSERT_EQ(pushed.size(), 2u);
  EXPECT_GT(pushed[0], 0) << "the copy made ahead";
  // The target keeps the speed from the first blast, so a second push must leave it faster than
  // before.
  EXPECT_GT(pushed[1], pushed[0]) << "the copy made on its take";
  std::vector<float> heardAtX;
  for (const eng::AudioEvent& e : eng::Audio::Of(world_).recorder()->events()) {
    if (e.clip == "Bang") heardAtX.push_back(e.position.x);
  }
  // Exactly two sounds, both at the place of the take. A blast during copying would add another
  // entry or a different x.
  EXPECT_EQ(heardAtX, (std::vector<float>{30, 30}));
}

TEST_F(ProjectilesTest, ShellArmsItsColliderAfterThreeHundredthsOfASecond) {
  eng::GameObject& shell = Sphere("Shell", {0, 0, 0});
  shell.tag = "Shell";
  eng::Collider& collider = *shell.GetComponent<eng::Collider>();
  collider.isTrigger = true;
  collider.SetEnabled(false);
  shell.AddComponent<Shell>();
  Frames(2, 0.02);  // started at 0.02 s, now 0.04 s
  EXPECT_FALSE(collider.enabled());
  // 0.06 s on the clock is 0.04 s after the start, past the 0.03 s delay; the check before came at
  // 0.02 s.
  Frames(1, 0.02);
  EXPECT_TRUE(collider.enabled());
}

TEST_F(ProjectilesTest, TwoCandidatesAtOneDistanceGoToTheFirstFound) {
  // Both candidates are sqrt(3² + 30²), about 30.15 units, from the missile. A later candidate has
  // to be strictly nearer to replace an earlier one.
  eng::GameObject& first = Tagged("First", "Enemy", {-3, 0, 30});
  Tagged("Second", "Enemy", {3, 0, 30});
  MoverMissile& missile = Launch();
  Frames(1);
  EXPECT_EQ(missile.Target(), &first);
}

TEST_F(ProjectilesTest, AChainedWarheadSendsAtMostNumberChainPlusOneChains) {
  world_.templates().Add("Chain", [](eng::GameObject& root) { root.tag = "ChainShot"; });
  for (int i = 0; i < 8; ++i) Tagged("Target", "Enemy", {0, 0, 80.0f - 10.0f * static_cast<float>(i)});  // each nearer
  eng::GameObject& shot = world_.CreateObject("Shot");
  ChainDamage& chain = shot.AddComponent<ChainDamage>();
  chain.ChainObject.name = "Chain";
  chain.TargetTag = {"Enemy"};
  Frames(1);
  // Eight targets are on offer and six chains come out, so the count is what limits them, not the
  // supply of targets.
  EXPECT_EQ(world_.FindGameObjectsWithTag("ChainShot").size(), 6u);
  for (eng::GameObject* chained : world_.FindGameObjectsWithTag("ChainShot")) {
    EXPECT_NEAR(chained->transform().forward().z, 1, 1e-4f) << "turned to look at its target";
  }
}

TEST_F(ProjectilesTest, AMissileWhoseTargetIsDestroyedLooksForAnother) {
  eng::GameObject& near = Tagged("Near", "Enemy", {0, 0, 30});
  eng::GameObject& far = Tagged("Far", "Enemy", {0, 0, 60});
  MoverMissile& missile = Launch();
  Frames(1);
  ASSERT_EQ(missile.Target(), &near);
  world_.Destroy(near);
  // The frames leave time for the target to be removed and for the missile to search again.
  Frames(3);
  EXPECT_EQ(missile.Target(), &far);
}

}  // namespace
}  // namespace game::test
