// The tag-path receivers: robots and cars count player bullets and rockets and report one
// objective each; the hero counts enemy bullets; water drowns the hero.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "game/enemies/BaseCarHealth.h"
#include "game/enemies/PlayerHealth.h"
#include "game/enemies/RoboHealth.h"
#include "game/enemies/WaterDamage.h"
#include "game/weapons/CombatFixture.h"

namespace game::test {
namespace {

// Hits are delivered by calling the collision and trigger handlers directly, so their number and
// order are exact. The water test is the one that leaves it to physics to bring the bodies
// together.
class TagHealthTest : public CombatFixture {
 protected:
  // Starting from five leaves the count well above zero in these tests, so a second report for the
  // same target would show as a further drop.
  TagHealthTest() { GameManager::Instance().Objectives = 5; }
  eng::Slider& Bar(float value) {
    eng::Slider& bar = world_.CreateObject("Bar").AddComponent<eng::Slider>();
    bar.SetMaxValue(value);
    bar.SetValue(value);
    return bar;
  }
  // The hit points reach the robot through its bar: with 30 on the bar, two bullets of 10 leave a
  // health of 10.
  RoboHealth& Robot(const char* tag, float hitPoints) {
    eng::GameObject& robot = Box("Robot", {0, 0, 0});
    robot.tag = tag;
    RoboHealth& health = robot.AddComponent<RoboHealth>();
    health.healthBar = Bar(hitPoints);
    return health;
  }
  // The tag tells the receivers whose shot it is. The sphere stands three units away from the
  // target at the origin, so the two do not touch by themselves.
  eng::GameObject& Projectile(const char* tag) {
    eng::GameObject& p = Sphere(tag, {0, 0, 3});
    p.tag = tag;
    return p;
  }
  int objectivesLeft() { return GameManager::Instance().Objectives; }
};

TEST_F(TagHealthTest, EnemyRobotTakesTenPerBulletAndReportsItsDestructionOnce) {
  RoboHealth& robot = Robot("Enemy", 30);
  for (int i = 0; i < 2; ++i) robot.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));
  EXPECT_FLOAT_EQ(robot.health, 10);
  EXPECT_EQ(objectivesLeft(), 5);
  // The bullet is kept by reference because its own tag is checked after the hit: the blow that
  // destroys the robot takes the tag off both of them.
  eng::GameObject& killer = Projectile("PlayerBullet");
  robot.OnCollisionEnter(ContactWith(killer));
  EXPECT_EQ(objectivesLeft(), 4);
  EXPECT_EQ(robot.gameObject().tag, "Untagged");
  EXPECT_EQ(killer.tag, "Untagged");
  // The wreck takes no further hits: no second objective, and enemy bullets lose nothing.
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerRocket")));
  robot.OnCollisionEnter(ContactWith(Projectile("EnemyBullet")));
  EXPECT_EQ(objectivesLeft(), 4);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
}

TEST_F(TagHealthTest, RocketsTakeTwentyWhateverTheRobotsTag) {
  RoboHealth& robot = Robot("Untagged", 40);
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerRocket")));
  EXPECT_FLOAT_EQ(robot.healthBar->value(), 20);
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerRocket")));
  EXPECT_EQ(objectivesLeft(), 4);
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerRocket")));
  EXPECT_EQ(objectivesLeft(), 4);
}

// `health` mirrors the bar on the bullet paths only; a rocket lowers the bar alone. Without a bar
// `health` itself holds the hit points, and both kinds lower it.
TEST_F(TagHealthTest, ARocketLowersOnlyTheBarWhichBulletsMirrorInHealth) {
  RoboHealth& robot = Robot("Enemy", 50);
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));
  EXPECT_FLOAT_EQ(robot.healthBar->value(), 40);
  EXPECT_FLOAT_EQ(robot.health, 40);
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerRocket")));
  EXPECT_FLOAT_EQ(robot.healthBar->value(), 20);
  EXPECT_FLOAT_EQ(robot.health, 40) << "the mirror of the last bullet hit";
  EXPECT_EQ(eng::StateReport::Collect()["enemies"][0]["health"], 20.0) << "the snapshot reports the bar";
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));
  EXPECT_FLOAT_EQ(robot.health, 10);

  RoboHealth& bare = Box("BareRobot", {5, 0, 0}).AddComponent<RoboHealth>();
  bare.gameObject().tag = "Enemy";
  bare.health = 30;
  bare.OnCollisionEnter(ContactWith(Projectile("PlayerRocket")));
  EXPECT_FLOAT_EQ(bare.health, 10);
  bare.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));
  EXPECT_FLOAT_EQ(bare.health, 0);
  EXPECT_EQ(objectivesLeft(), 4);
}

TEST_F(TagHealthTest, FriendlyRobotLosesTheLevelToEnemyBullets) {
  RoboHealth& robot = Robot("Player", 10);
  robot.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));  // not an enemy: ignored
  EXPECT_FLOAT_EQ(robot.healthBar->value(), 10);
  // One bullet of 10 empties the bar, and the end of a friendly robot loses the level instead of
  // taking an objective off the count.
  robot.OnCollisionEnter(ContactWith(Projectile("EnemyBullet")));
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

TEST_F(TagHealthTest, CarReportsOnceAtItsTwentiethHitAndGoesASecondLater) {
  eng::GameObject& car = Box("Car", {0, 0, 0});
  car.tag = "Enemy";
  BaseCarHealth& health = car.AddComponent<BaseCarHealth>();
  // Even turns fire bullets and odd ones rockets, ten and nine of them. Both count as one hit on a
  // car, so the next bullet is the twentieth.
  for (int i = 0; i < 19; ++i) health.OnCollisionEnter(ContactWith(Projectile(i % 2 ? "PlayerRocket" : "PlayerBullet")));
  EXPECT_EQ(objectivesLeft(), 5);
  health.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));
  EXPECT_EQ(objectivesLeft(), 4);
  EXPECT_TRUE(log_.contains("Car Health 0"));
  // The car is still in the world while it waits to be removed, so a hit in that time must not
  // report again.
  health.OnCollisionEnter(ContactWith(Projectile("PlayerBullet")));
  EXPECT_EQ(objectivesLeft(), 4);
  // The removal falls between these two checks: the car is still found after 40 frames and gone
  // after 55.
  Frames(40);
  EXPECT_NE(world_.Find("Car"), nullptr);
  Frames(15);
  EXPECT_EQ(world_.Find("Car"), nullptr);
}

TEST_F(TagHealthTest, HeroCountsEnemyBulletsFromTheBarsCurrentValue) {
  eng::GameObject& hero = Box("Hero", {0, 0, 0});
  PlayerHealth& health = hero.AddComponent<PlayerHealth>();
  eng::Slider& bar = Bar(30);
  health.healhtBar = bar;
  eng::GameObject& bullet = Projectile("EnemyBullet");
  health.OnTriggerEnter(*bullet.GetComponent<eng::Collider>());
  EXPECT_FLOAT_EQ(bar.value(), 20);
  // Had the hero kept a count of its own, 20 - 10 would leave it alive. Starting from the bar's
  // 10, the same hit brings it to zero and loses the level.
  bar.SetValue(10);  // other code moved the bar
  health.OnTriggerEnter(*bullet.GetComponent<eng::Collider>());
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  // A hit after the loss must not reach GameLoose again, which would log the warning counted
  // below.
  health.OnTriggerEnter(*bullet.GetComponent<eng::Collider>());
  EXPECT_EQ(log_.count("Game loose being called multiple times !"), 0);
}

TEST_F(TagHealthTest, WaterDrownsOnlyTheHero) {
  eng::GameObject& water = Box("Water", {0, 0, 0}, false, {20, 1, 20});
  water.GetComponent<eng::BoxCollider>()->isTrigger = true;
  water.AddComponent<WaterDamage>();
  // The crate falls through the water first and alone, so an empty status afterwards can be put
  // down to it. It lacks the "Player" tag, which the hero is given below.
  eng::GameObject& crate = Sphere("Crate", {5, 4, 0});
  crate.GetComponent<eng::Rigidbody>()->useGravity = true;
  Frames(60);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  eng::GameObject& hero = Sphere("Hero", {0, 4, 0});
  hero.tag = "Player";
  hero.GetComponent<eng::Rigidbody>()->useGravity = true;
  Frames(60);
  EXPECT_TRUE(log_.contains("Water Death"));
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

}  // namespace
}  // namespace game::test
