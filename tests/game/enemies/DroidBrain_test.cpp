// The droid brain: the sight's cone and ray, start-up into returning and offline, spotting, the
// proximity activator's sleep and wake, and the attack and return behaviours.

#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/DroidFixture.h"
#include "game/enemies/HoverAttackMoveController.h"
#include "game/enemies/PatrolRoute.h"
#include "game/enemies/ReturnMoveController.h"
#include "game/enemies/Sight.h"
#include "game/enemies/StaticAttackController.h"
#include "game/enemies/StaticReturnController.h"
#include "game/enemies/WheelerAttackMoveController.h"

namespace game::test {
namespace {

using eng::Vec3;

// Exercises the droid's brain through sight, attack, return and proximity sleep, judging it mostly
// by the directions and counts left on a recording motor and weapon. MakeDroid puts the brain on a
// child object with one behaviour for a spotted hero and one for a lost track; OnSpotted and
// OnLostTrack switch between them, and an attack steers only once the brain's animator has powered
// up. The recording motor moves nothing, so bodies are placed by hand, walked along their orders
// or carried by a navigation agent. A return behaviour given a new route or position is disabled
// and enabled again, because it chooses its way home on enable.
TEST(SightCone, TestsCentreThenTopThenBottomWithinTheRange) {
  struct Case {
    const char* what;
    Vec3 center, extents;
    // The angle is the full cone, so 90 leaves 45 degrees to each side. A centre at height 12 and
    // distance 10 is about 50 degrees up and outside, while its bottom at 12 - 3 = 9 is about 42
    // degrees up and inside. Exactly 45 degrees is outside.
    float fov, near, far;
    bool visible;
  };
  // The eye is at the origin looking along +z.
  const Case cases[] = {
      {"ahead", {0, 0, 10}, {0.5f, 0.5f, 0.5f}, 90, 0, 100, true},
      {"behind", {0, 0, -10}, {0.5f, 0.5f, 0.5f}, 90, 0, 100, false},
      {"centre above the cone, bottom inside", {0, 12, 10}, {0.5f, 3, 0.5f}, 90, 0, 100, true},
      {"centre below the cone, top inside", {0, -12, 10}, {0.5f, 3, 0.5f}, 90, 0, 100, true},
      {"at exactly the half angle", {10, 0, 10}, {0, 0, 0}, 90, 0, 100, false},
      {"at exactly the far range", {0, 0, 10}, {0.5f, 0.5f, 0.5f}, 90, 0, 10, true},
      {"beyond the far range", {0, 0, 10.01f}, {0.5f, 0.5f, 0.5f}, 90, 0, 10, false},
      {"at exactly the near range", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, 90, 2, 10, true},
      {"nearer than the near range", {0, 0, 1.99f}, {0.5f, 0.5f, 0.5f}, 90, 2, 10, false},
  };
  // Both range ends are inclusive and measured to the centre alone: at 10.01 the near face of the
  // box lies at 9.51, within the far range of 10, and the box still counts as out of sight.
  for (const Case& c : cases) {
    EXPECT_EQ(Sight::IsVisible({c.center, c.extents}, Vec3(0.0f), eng::math::kForward, c.fov, c.near, c.far), c.visible)
        << c.what;
  }
}

class DroidBrainTest : public DroidFixture {};

TEST_F(DroidBrainTest, TheRayMustMeetTheHerosOwnColliderNotAChildOrAWall) {
  eng::GameObject& hero = Hero({0, 0, 10});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0});
  Frames(1);
  AISight& eye = *droid.ai->sight();
  EXPECT_TRUE(eye.playerVisible());
  eng::GameObject& wing = world_.CreateObject("Wing", &hero.transform());
  // The hero's sphere begins 0.5 in front of its centre, and this plate sits at 0.8, so the ray
  // meets the child's collider first. Belonging to the hero's hierarchy is not enough to count as
  // seeing the hero.
  wing.transform().SetLocalPosition({0, 0, -0.8f});
  wing.AddComponent<eng::BoxCollider>().size = Vec3(1, 1, 0.2f);
  Frames(1);
  EXPECT_FALSE(eye.playerVisible()) << "a child collider of the hero hides it";
  // The plate goes before the wall arrives, so that the wall alone explains the next failure to
  // see.
  world_.Destroy(wing);
  Box("Wall", {0, 0, 5}, false, {4, 4, 0.5f});
  Frames(1);
  EXPECT_FALSE(eye.playerVisible());
  EXPECT_EQ(eye.hit.collider->gameObject().name, "Wall");
}

TEST_F(DroidBrainTest, StartsReturningThenPowersDownAtHomeAndWakesWhenTheHeroTouchesItsTrigger) {
  eng::GameObject& hero = Hero({0, 0, 50});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0});
  eng::SphereCollider& spot = droid.ai->gameObject().AddComponent<eng::SphereCollider>();
  spot.isTrigger = true;
  // The hero at 50 is far outside this sphere and at 3 well inside it, so the move below is what
  // sets off the trigger.
  spot.radius = 5;
  Frames(1);
  EXPECT_TRUE(droid.ai->IsReturning());
  EXPECT_FALSE(droid.ai->IsAttacking());
  Seconds(0.5);
  EXPECT_TRUE(droid.ai->IsOffline()) << "already home: offline in the first ready frame";
  EXPECT_FALSE(droid.ai->IsReturning());
  hero.transform().SetPosition({0, 0, 3});
  Seconds(0.2);
  EXPECT_TRUE(droid.ai->IsAttacking());
  EXPECT_TRUE(droid.ai->IsActive());
  // A second sighting during an attack must not restart or swap behaviours, since triggers and
  // sight may report the same hero repeatedly.
  droid.ai->OnSpotted();  // again: nothing changes
  EXPECT_TRUE(droid.ai->IsAttacking());
  EXPECT_FALSE(droid.ai->IsReturning());
}

TEST_F(DroidBrainTest, HoverAttackFliesAtTheHeroOnlyOnceReadyAndFiresInRange) {
  Hero({0, 0, 10});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0}, 0.5f);
  Frames(1);
  droid.ai->OnSpotted();
  Seconds(0.2);
  EXPECT_FALSE(droid.ai->IsReady());
  EXPECT_EQ(droid.motor->move, Vec3(0.0f)) << "nothing steers while powering up";
  EXPECT_EQ(droid.weapon->shots, 0);
  Seconds(0.5);
  ASSERT_TRUE(droid.ai->IsReady());
  EXPECT_NEAR(droid.motor->move.z, 1.0f, 1e-4f);
  EXPECT_GT(droid.weapon->shots, 0);
  EXPECT_NEAR(droid.motor->facing.z, 1.0f, 1e-4f) << "it faces the hero it flies at";
}

TEST_F(DroidBrainTest, AHoverDroidThatCoastedBesideTheHeroTurnsWithItAndFiresOn) {
  eng::GameObject& hero = Hero({0, 0, 3});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0}, 0.5f);
  static_cast<HoverAttackMoveController&>(*droid.ai->behaviourOnSpotted.get()).targetDistanceMin = 6;
  Frames(1);
  droid.ai->OnSpotted();
  Seconds(0.8);
  ASSERT_TRUE(droid.ai->IsReady());
  // Within its keep-off distance it coasts, and the hero rises above it.
  hero.transform().SetPosition({0, 4, 1});
  Seconds(0.1);
  EXPECT_LT(eng::math::Magnitude(droid.motor->move), 0.2f) << "it coasts";
  const Vec3 toHero = eng::math::Normalized(Vec3(0, 4, 1));
  EXPECT_GT(eng::math::Dot(droid.motor->facing, toHero), 0.99f) << "its face follows the hero up";
}

TEST_F(DroidBrainTest, WheelerEntersItsBandBelowTheMinimumAndLeavesAboveTheMaximum) {
  eng::GameObject& hero = Hero({0, 0, 2.5f});
  Droid droid = MakeDroid<WheelerAttackMoveController, ReturnMoveController>({0, 0, 0});
  auto& attack = *droid.ai->behaviourOnSpotted.get();
  // The brain stores its behaviours as a base type. The unchecked cast holds because MakeDroid was
  // given this same class as its attack; changing one without the other would be undefined
  // behaviour.
  auto& wheeler = static_cast<WheelerAttackMoveController&>(attack);
  Frames(1);
  droid.ai->OnSpotted();
  Seconds(0.5);
  EXPECT_FALSE(wheeler.inRange());
  EXPECT_NEAR(droid.motor->move.z, 1.0f, 1e-4f) << "at 2.5 it keeps driving at the hero";
  hero.transform().SetPosition({0, 0, 1.9f});
  Frames(2);
  EXPECT_TRUE(wheeler.inRange());
  EXPECT_EQ(droid.motor->move, Vec3(0.0f)) << "in the band with the hero standing: it stops";
  EXPECT_GT(droid.weapon->seeks, 0);
  EXPECT_NEAR(droid.motor->facing.z, 1.0f, 1e-4f);
  // The result in the band depends on the past: at 2.5 the droid was still outside it and driving,
  // while at 2.9 it stays inside because it came from 1.9. Without this gap a hero at the edge
  // would make it stop and start from frame to frame.
  hero.transform().SetPosition({0, 0, 2.9f});
  Frames(2);
  EXPECT_TRUE(wheeler.inRange()) << "stays in the band up to the maximum";
  hero.transform().SetPosition({0, 0, 3.1f});
  Frames(2);
  EXPECT_FALSE(wheeler.inRange());
}

TEST_F(DroidBrainTest, WheelerGivesUpOnlyAfterMoreThanThreeSecondsOutOfSight) {
  Hero({0, 0, 20});
  Droid droid = MakeDroid<WheelerAttackMoveController, ReturnMoveController>({0, 0, 0});
  Box("Wall", {0, 0, 10}, false, {8, 8, 0.5f});
  Frames(1);
  droid.ai->OnSpotted();
  Seconds(0.5);
  ASSERT_TRUE(droid.ai->IsReady());
  // A world time stamp and not a duration, which is why the loop below compares it with the clock.
  const float lostSince = static_cast<WheelerAttackMoveController&>(*droid.ai->behaviourOnSpotted.get()).lostTime();
  // Guards the loop: a stamp that was never set would let it end early and prove nothing about the
  // three seconds.
  ASSERT_GT(lostSince, 0);
  while (world_.time().time <= lostSince + 2.99f) world_.Step(0.02);
  EXPECT_TRUE(droid.ai->IsAttacking());
  // The loop stops about 3.00 s after the loss, which is not yet more than three; five more frames
  // carry it over the limit.
  Seconds(0.1);
  EXPECT_FALSE(droid.ai->IsAttacking()) << "gave up: back to the return behaviour";
}

TEST_F(DroidBrainTest, PingPongPatrolShuttlesBetweenItsTwoPoints) {
  Hero({0, 0, 100});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0});
  PatrolRoute& route = world_.CreateObject("Route").AddComponent<PatrolRoute>();
  route.pingPong = true;
  route.points = {{0, 0, 0}, {0, 0, 5}};
  auto& back = static_cast<ReturnMoveController&>(*droid.ai->behaviourOnLostTrack.get());
  back.patrolRoute = route;
  // The behaviour was enabled before it had a route. Switching it off and on makes it start again
  // with the patrol.
  back.SetEnabled(false);
  back.SetEnabled(true);
  std::vector<int> visited;
  // A unit direction moves the body 0.1 a frame, so the 5 units between the points take about 50
  // frames. 400 frames leave ample room for the three changes of target needed below.
  for (int frame = 0; frame < 400; ++frame) {
    // The recording motor does not move the body: the test walks it along what it is told.
    const Vec3 p = droid.root->transform().position() + droid.motor->move * 0.1f;
    droid.root->transform().SetPosition(p);
    world_.Step(0.02);
    // Only changes are recorded, so the list holds the order of targets and not one entry per
    // frame.
    if (visited.empty() || visited.back() != back.nextPatrolPoint()) visited.push_back(back.nextPatrolPoint());
  }
  ASSERT_GE(visited.size(), 4u);
  EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 4), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_FALSE(droid.ai->IsOffline()) << "a patrolling droid never goes offline";
}

TEST_F(DroidBrainTest, FixedGunFollowsTheHeroExceptStraightBehindAndReturnsItsHeadHome) {
  eng::GameObject& hero = Hero({10, 0, 0});
  Droid droid = MakeDroid<StaticAttackController, StaticReturnController>({0, 0, 0});
  eng::GameObject& head = world_.CreateObject("Head", &droid.root->transform());
  auto& attack = static_cast<StaticAttackController&>(*droid.ai->behaviourOnSpotted.get());
  auto& back = static_cast<StaticReturnController&>(*droid.ai->behaviourOnLostTrack.get());
  attack.head = head.transform();
  attack.rotationSpeed = 50;
  back.head = head.transform();
  Frames(1);
  droid.ai->OnSpotted();
  Seconds(1);
  EXPECT_NEAR(head.transform().forward().x, 1.0f, 1e-3f);
  hero.transform().SetPosition({0, 0, -10});
  // The head is set to face exactly away from the hero, so that a single frame of following would
  // show up in its forward vector.
  head.transform().SetRotation(eng::math::kIdentity);
  Frames(1);
  EXPECT_NEAR(head.transform().forward().z, 1.0f, 1e-4f) << "180 degrees is not below half of 360";
  droid.ai->OnLostTrack();
  // A quarter turn gives the return behaviour something to undo; the unrotated root makes the
  // head's local and world forward the same.
  head.transform().SetLocalRotation(eng::math::Euler(0, 90, 0));
  Seconds(3);
  EXPECT_NEAR(head.transform().forward().z, 1.0f, 1e-2f);
  (void)hero;
}

TEST_F(DroidBrainTest, WithAnAgentTheWayHomeIsTheMeshsAndItPowersDownOnArrival) {
  Hero({0, 0, 100});
  Box("Ground", {0, -0.5f, 0}, false, {40, 1, 40});
  // The mesh is built from the colliders present so far, so the ground is there and the droid's
  // own sphere is not.
  ASSERT_TRUE(world_.system<eng::NavMesh>().BuildFromColliders());
  Droid droid{};
  {
    eng::World::BuildScope building(world_);  // the brain finds the agent when it wakes
    droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0.5f, 0});
    eng::NavMeshAgent& agent = droid.root->AddComponent<eng::NavMeshAgent>();
    agent.speed = 6;
    agent.stoppingDistance = 0.3f;
    // A kinematic body is not moved by forces or gravity, which leaves the agent as the only thing
    // driving it.
    droid.root->GetComponent<eng::Rigidbody>()->isKinematic = true;
  }
  Frames(1);
  // Ten units from home (8 and 6 along the axes), or about 1.7 s at speed 6, so the 4 s below
  // leave plenty of margin.
  droid.root->transform().SetPosition({8, 0.5f, 6});  // pushed away before its return starts
  auto& back = static_cast<ReturnMoveController&>(*droid.ai->behaviourOnLostTrack.get());
  back.SetEnabled(false);
  back.SetEnabled(true);
  // The way home is chosen on enable: with an agent found at wake-up it follows the mesh instead
  // of steering through the motor.
  EXPECT_EQ(back.onUpdate, ReturnMoveController::Step::NavMesh);
  Seconds(4);
  EXPECT_LT(eng::math::Distance(droid.root->transform().position(), droid.ai->spawnPos()), 1.0f);
  EXPECT_FALSE(back.enabled());
  EXPECT_TRUE(droid.ai->IsOffline());
}

TEST_F(DroidBrainTest, APatrolRouteWithoutPointsIsReportedAndTheDroidIdles) {
  Hero({0, 0, 100});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0});
  PatrolRoute& route = world_.CreateObject("EmptyRoute").AddComponent<PatrolRoute>();
  auto& back = static_cast<ReturnMoveController&>(*droid.ai->behaviourOnLostTrack.get());
  back.patrolRoute = route;
  back.SetEnabled(false);
  back.SetEnabled(true);
  Seconds(0.5);
  EXPECT_TRUE(log_.contains("PatrolRoute EmptyRoute has no points; the droid idles"));
  EXPECT_EQ(droid.motor->move, Vec3(0.0f));
  // Unlike a droid that has arrived home, one with an empty route keeps its return behaviour
  // enabled and just gives no movement.
  EXPECT_TRUE(back.enabled());
}

class ActivatorTest : public DroidFixture {
 protected:
  AIActivator& Sleeper(Droid& droid, float radius) {
    eng::GameObject& sphere = world_.CreateObject("Activator", &droid.root->transform());
    eng::SphereCollider& trigger = sphere.AddComponent<eng::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    // Added last, because its check on enable needs the trigger and radius already in place.
    AIActivator& activator = sphere.AddComponent<AIActivator>();
    droid.ai->activator = activator;
    return activator;
  }
};

TEST_F(ActivatorTest, SleepsFarAwayWakesWithinTheRadiusAndSleepsOnlyPastTenPercentMore) {
  eng::GameObject& hero = Hero({0, 0, 30});
  Droid droid = MakeDroid<HoverAttackMoveController, ReturnMoveController>({0, 0, 0});
  AIActivator& activator = Sleeper(droid, 10);  // the check runs on enable: no hero near
  Frames(2);
  EXPECT_TRUE(activator.asleep());
  EXPECT_FALSE(droid.root->activeSelf());
  // Noted before the second Deactivate, so that a repeated change of parents would be noticed.
  eng::Transform* parkedUnder = droid.root->transform().parent();
  activator.Deactivate();
  EXPECT_EQ(droid.root->transform().parent(), parkedUnder) << "sleeping twice changes nothing";

  hero.transform().SetPosition({0, 0, 9});
  Frames(4);
  EXPECT_FALSE(activator.asleep());
  EXPECT_TRUE(droid.root->activeInHierarchy());
  EXPECT_EQ(activator.transform().parent(), &droid.root->transform());
  // Waking widens the sphere from 10 to 10 * 1.1 = 11. A hero moving about at 10.8 therefore does
  // not make the droid flicker between sleep and waking.
  EXPECT_FLOAT_EQ(activator.sphereCollider->radius, 11.0f);
  EXPECT_TRUE(droid.ai->IsReturning()) << "its brain starts at the first wake-up: returning";

  hero.transform().SetPosition({0, 0, 10.8f});
  Frames(4);
  EXPECT_FALSE(activator.asleep()) << "inside the larger sphere it stays awake";
  // With its own radius of 0.5 the hero still reaches in to 11.5, so 12 is clear of the widened
  // sphere where 11.2 would not be.
  hero.transform().SetPosition({0, 0, 12});
  Frames(4);
  EXPECT_TRUE(activator.asleep());
  // The original radius has to come back exactly, or each cycle of waking and sleeping would make
  // the sphere a tenth larger.
  EXPECT_FLOAT_EQ(activator.sphereCollider->radius, 10.0f);

  hero.transform().SetPosition({0, 0, 9});
  Frames(4);
  ASSERT_FALSE(activator.asleep());
  EXPECT_FALSE(droid.ai->IsAttacking()) << "woken again, it has no behaviour until it is spotted";
  EXPECT_FALSE(droid.ai->IsReturning());
}

TEST_F(DroidBrainTest, ContentWithoutMotorWeaponOrAnimatorIsReportedAndIdles) {
  Hero({0, 0, 5});
  // The log messages name this root and not the child that holds the brain.
  eng::GameObject& root = Sphere("Bare", {0, 0, 0}, 0.4f);
  eng::GameObject& brainObject = world_.CreateObject("Brain", &root.transform());
  brainObject.AddComponent<AISight>();
  HoverAttackMoveController& attack = brainObject.AddComponent<HoverAttackMoveController>();
  AI& brain = brainObject.AddComponent<AI>();
  brain.behaviourOnSpotted = attack;
  Frames(2);
  brain.OnSpotted();
  Seconds(0.5);
  EXPECT_TRUE(log_.contains("Droid Bare has no brain animator; it stays inactive"));
  EXPECT_TRUE(log_.contains("Droid Bare has no movement motor; it does not move"));
  EXPECT_TRUE(log_.contains("Droid Bare has no weapon; it does not fire"));
  // Readiness comes from the brain's animator, so without one even a spotted hero leaves the droid
  // inactive.
  EXPECT_FALSE(brain.IsReady());
}

}  // namespace
}  // namespace game::test
