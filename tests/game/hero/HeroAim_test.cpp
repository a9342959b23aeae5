// The hero's guns point where the player aims: at the enemy nearest the crosshair's line within a
// cone, held while it stays in sight, let go behind a wall or when it is gone or pooled, and
// otherwise along the line to what it meets.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/hero/HeroAim.h"

namespace game::test {
namespace {

using eng::Vec3;

class HeroAimTest : public ::testing::Test {
 protected:
  HeroAimTest() {
    eng::GameObject& ground = world_.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().size = {400, 1, 400};
    // The view from behind and above the hero, looking ahead along +z.
    eng::GameObject& camera = world_.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 4, -10});
    camera.AddComponent<eng::Camera>();

    eng::GameObject& hero = world_.CreateObject("Hero");
    hero.transform().SetPosition({0, 2, 0});
    hero.AddComponent<eng::BoxCollider>().size = {2, 2, 4};
    eng::Rigidbody& body = hero.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    eng::GameObject& set = world_.CreateObject("Weapons", &hero.transform());
    gun_ = &world_.CreateObject("Gun", &set.transform());
    gun_->transform().SetLocalPosition({1, 0, 0});
    aim_ = &set.AddComponent<HeroAim>();
  }

  eng::GameObject& Enemy(const char* name, const Vec3& at) {
    eng::GameObject& enemy = world_.CreateObject(name);
    enemy.tag = "Enemy";
    enemy.transform().SetPosition(at);
    enemy.AddComponent<eng::BoxCollider>().size = {2, 2, 2};
    return enemy;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(1.0 / 60.0);
  }

  // The gun's forward axis points at `at` (within a few centimetres at its distance).
  void ExpectGunPointsAt(const Vec3& at) {
    const Vec3 from = gun_->transform().position();
    EXPECT_GT(eng::math::Dot(gun_->transform().forward(), eng::math::Normalized(at - from)), 0.9999f);
  }

  eng::World world_;
  eng::GameObject* gun_ = nullptr;
  HeroAim* aim_ = nullptr;
};

TEST_F(HeroAimTest, TheGunsTurnToTheEnemyNearestTheCrosshairAndEachFromItsOwnMount) {
  // The crosshair's line runs from the camera through the screen's middle, down ahead of the hero.
  Enemy("FarOff", {25, 1, 30});  // outside the cone
  eng::GameObject& near = Enemy("NearTheLine", {1, 1, 14});
  Enemy("Behind", {0, 1, -30});
  Frames(2);
  ASSERT_EQ(aim_->target(), &near);
  ExpectGunPointsAt({1, 1, 14});
  EXPECT_EQ(aim_->aimPoint(), Vec3(1, 1, 14));
}

TEST_F(HeroAimTest, WithoutATargetTheGunsPointAlongTheLineOfSightToWhatItMeets) {
  Frames(2);
  EXPECT_EQ(aim_->target(), nullptr);
  // The line from (0, 4, -10) through the middle of an unturned camera runs level: it meets nothing
  // within range, so the guns point along it, parallel to the line, as far as they reach.
  EXPECT_NEAR(aim_->aimPoint().y, 2, 1e-3f);
  EXPECT_NEAR(aim_->aimPoint().z, aim_->Distance, 1e-2f);
  ExpectGunPointsAt(aim_->aimPoint());
}

TEST_F(HeroAimTest, AHeldTargetIsLetGoBehindAWallWhenDestroyedOrWhenPooled) {
  eng::GameObject& first = Enemy("First", {0, 1, 16});
  Frames(2);
  ASSERT_EQ(aim_->target(), &first);

  eng::GameObject& wall = world_.CreateObject("Wall");
  wall.transform().SetPosition({0, 1.5f, 10});
  wall.AddComponent<eng::BoxCollider>().size = {8, 3, 0.5f};
  Frames(2);
  EXPECT_EQ(aim_->target(), nullptr) << "hidden behind the wall";
  world_.Destroy(wall);
  Frames(2);
  ASSERT_EQ(aim_->target(), &first) << "in sight again";

  first.SetActive(false);  // back in its pool
  EXPECT_EQ(aim_->target(), nullptr) << "a pooled copy is no target, even before the next frame";
  first.SetActive(true);
  Frames(2);
  ASSERT_EQ(aim_->target(), &first);
  first.tag = "Destroyed";
  EXPECT_EQ(aim_->target(), nullptr) << "a wreck is no target";
  world_.Destroy(first);
  Frames(2);
  EXPECT_EQ(aim_->target(), nullptr);
}

}  // namespace
}  // namespace game::test
