// Droid bodies: the motors' forces under the brain's gate, the weapons' cooldowns and sequences,
// the pool that hands out shots in turn, and the grounded shooter.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/DroidFixture.h"
#include "game/enemies/EnemyFireGrounded.h"
#include "game/enemies/FreeMovementMotor.h"
#include "game/enemies/GatlingWeaponAI.h"
#include "game/enemies/LaserRayFX.h"
#include "game/enemies/LaserWeaponAI.h"
#include "game/enemies/MeleeWeaponAI.h"
#include "game/enemies/ProjectileWeaponAI.h"
#include "game/enemies/SmallObjectPool.h"
#include "game/enemies/WheelerMovementMotor.h"

namespace game::test {
namespace {

using eng::Vec3;

// Checks droid bodies by building each one in code, stepping the world a counted number of frames
// and reading back velocities, rotations, timers and recorded hits. Parts that want a powered-up
// brain come from ReadyBody, which adds the part first and the brain below it; other tests put the
// component on a bare sphere. The constructor registers the templates "Shot" and "Ray", so weapons
// and pools can find them by name. The grounded shooter has its own fixture because it depends on
// an animator state instead of a brain.
class DroidBodyTest : public DroidFixture {
 protected:
  DroidBodyTest() {
    world_.templates().Add("Shot", [](eng::GameObject&) {});
    world_.templates().Add("Ray", [](eng::GameObject& root) {
      root.AddComponent<eng::LineRenderer>();
      LaserRayFX& ray = root.AddComponent<LaserRayFX>();
      // The laser test leans on these numbers: a ray that lives 0.5 s and hurts every 0.2 s has
      // hit twice, at about 0 and 0.2 s, when the test looks at 0.3 s.
      ray.animationTime = 0.5f;
      ray.damage = 4;
      ray.damageInterval = 0.2f;
    });
  }
  // A body at the origin whose brain is ready.
  template <class Part>
  Part& ReadyBody(const Vec3& at = Vec3(0.0f)) {
    eng::GameObject& root = Sphere("Body", at, 0.4f);
    Part& part = root.AddComponent<Part>();
    eng::GameObject& brain = world_.CreateObject("Brain", &root.transform());
    brain.AddComponent<eng::Animator>(BrainController(0.01f));
    brain.AddComponent<AI>().Activate(true);
    // Five frames of 0.02 s outlast the 0.01 s power-up, so the part is handed over with its brain
    // already past the transition.
    Seconds(0.1);
    return part;
  }
};

TEST_F(DroidBodyTest, GroundMotorStopsPushingWhileSpinningFastAndResumesBelow) {
  FreeMovementMotor& motor = ReadyBody<FreeMovementMotor>();
  motor.stopOnTurning = true;
  motor.SetMovementDirection({0, 0, 1});
  motor.SetFacingDirection({1, 0, 0});
  eng::Rigidbody& body = *motor.rigidbody();
  // The limit is raised first so that it cannot cap the spin set on the next line, which has to
  // stay above the 3 rad/s threshold.
  body.maxAngularVelocity = 100;
  body.SetAngularVelocity({0, 3.2f, 0});
  Frames(1);
  EXPECT_NEAR(body.velocity().z, 0.0f, 1e-4f) << "spinning at 3 rad/s or more: no push";
  body.SetAngularVelocity({0, 0, 0});
  // The wanted facing now matches the body's own forward, so there is almost no turn left to spin
  // for and only the push remains to be seen.
  motor.SetFacingDirection({0, 0, 1});
  Frames(1);
  EXPECT_GT(body.velocity().z, 1.0f);
}

TEST_F(DroidBodyTest, WheelsRollBackwardsWhenReversingAndOppositeWaysWhenTurningOnTheSpot) {
  WheelerMovementMotor& motor = ReadyBody<WheelerMovementMotor>();
  eng::GameObject& right = world_.CreateObject("RightWheel", &motor.transform());
  eng::GameObject& left = world_.CreateObject("LeftWheel", &motor.transform());
  motor.rightWheel = right.transform();
  motor.leftWheel = left.transform();
  motor.wheelMoveSpeed = 10;
  Frames(1);
  // The height of the wheel's rotated forward vector: 0 for an unrolled wheel, and its sign tells
  // which way the wheel has rolled.
  auto pitch = [](eng::GameObject& wheel) { return (wheel.transform().localRotation() * eng::math::kForward).y; };
  motor.transform().SetPosition(motor.transform().position() + Vec3(0, 0, -1));
  Frames(1);
  EXPECT_GT(pitch(right), 0.0f) << "backwards: rolled the other way";
  EXPECT_GT(pitch(left), 0.0f);
  // Both wheels start from zero again; otherwise the roll left by reversing would mix into the
  // signs read after the turn.
  right.transform().SetLocalRotation(eng::math::kIdentity);
  left.transform().SetLocalRotation(eng::math::kIdentity);
  motor.transform().SetRotation(eng::math::Euler(0, 20, 0));
  Frames(1);
  // Each pitch lies between -1 and 1, so a negative product means the two wheels tipped in
  // opposite directions.
  EXPECT_GT(pitch(right) * pitch(left), -1.0f);
  EXPECT_LT(pitch(right) * pitch(left), 0.0f) << "turning on the spot: opposite senses";
}

TEST_F(DroidBodyTest, FiringWaitsForTheCooldownAndTheSequenceButNotTheFirstShot) {
  ProjectileWeaponAI& gun = ReadyBody<ProjectileWeaponAI>();
  // Counted from the first shot, the later calls come at 0.1 s (sequence still running), 0.5 s
  // (sequence over, cooldown not) and 1.1 s (both over). A refused Fire must leave lastFireTime
  // alone, or repeated calls would keep pushing the next shot back.
  gun.cooldown = 1;
  gun.Fire();
  EXPECT_TRUE(gun.isFiring()) << "the first Fire after creation is not delayed";
  const float first = gun.lastFireTime();
  Seconds(0.1);
  gun.Fire();  // still in its sequence
  EXPECT_FLOAT_EQ(gun.lastFireTime(), first);
  Seconds(0.4);
  EXPECT_FALSE(gun.isFiring());
  gun.Fire();  // in its cooldown
  EXPECT_FLOAT_EQ(gun.lastFireTime(), first);
  Seconds(0.6);
  gun.Fire();
  EXPECT_GT(gun.lastFireTime(), first);
}

// Fires its weapon from its own Update every frame, as a droid's attack behaviour does, and notes
// the frames in which a shot was taken.
class Trigger : public eng::Component {
 public:
  WeaponAI* gun = nullptr;
  std::vector<int> shots;
  void Update() override {
    const float before = gun->lastFireTime();
    gun->Fire();
    if (gun->lastFireTime() != before) shots.push_back(time().frameCount);
  }
};

// A fire sequence waits a frame and ends after that frame's updates, so with no cooldown a weapon
// fired every frame shoots every other frame, whether it updates before or after what fires it.
TEST_F(DroidBodyTest, AShotTakesTheSameFramesWhicheverUpdatesFirstTheWeaponOrWhatFiresIt) {
  struct Case {
    const char* weapon;
    WeaponAI& (*add)(eng::GameObject&);
  };
  const Case cases[] = {
      {"base", [](eng::GameObject& go) -> WeaponAI& { return go.AddComponent<WeaponAI>(); }},
      {"melee", [](eng::GameObject& go) -> WeaponAI& { return go.AddComponent<MeleeWeaponAI>(); }},
      {"launcher", [](eng::GameObject& go) -> WeaponAI& {
         ProjectileWeaponAI& gun = go.AddComponent<ProjectileWeaponAI>();
         gun.projectileDelay = 0;
         return gun;
       }},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<int>> byOrder;
    for (const bool weaponFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.weapon) + (weaponFirst ? ": the weapon updates first" : ": the trigger updates first"));
      eng::GameObject& droid = world_.CreateObject("Droid");
      Trigger* trigger = weaponFirst ? nullptr : &droid.AddComponent<Trigger>();
      WeaponAI& gun = c.add(droid);
      if (weaponFirst) trigger = &droid.AddComponent<Trigger>();
      gun.cooldown = 0;
      trigger->gun = &gun;
      const int start = world_.time().frameCount;
      Frames(10);
      std::vector<int> shots;  // frames from the start
      for (int frame : trigger->shots) shots.push_back(frame - start);
      EXPECT_EQ(shots, (std::vector<int>{0, 2, 4, 6, 8}));
      byOrder.push_back(shots);
      world_.Destroy(droid);
    }
    EXPECT_EQ(byOrder[0], byOrder[1]) << c.weapon;
  }
}

// A droid put to sleep by its activator in the middle of a shot takes the shot when it wakes,
// instead of staying in its fire sequence for good.
TEST_F(DroidBodyTest, AWeaponSwitchedOffInTheMiddleOfAShotTakesItWhenSwitchedOn) {
  eng::GameObject& root = Sphere("Gunner", {0, 0, 0}, 0.4f);
  ProjectileWeaponAI& gun = root.AddComponent<ProjectileWeaponAI>();
  gun.projectilePrefab = eng::TemplateRef{"Shot"};
  gun.cooldown = 0;
  gun.projectileDelay = 0.1f;
  eng::GameObject& point = world_.CreateObject("Spawn", &root.transform());
  gun.spawnPositions.emplace_back(point.transform());
  gun.OnAwake();
  gun.Fire();
  Frames(2);
  root.SetActive(false);
  Frames(10);
  EXPECT_TRUE(gun.isFiring());
  EXPECT_FALSE(gun.projectiles.pool[0]->activeSelf()) << "asleep: no shot";
  root.SetActive(true);
  Frames(5);
  EXPECT_FALSE(gun.isFiring());
  EXPECT_TRUE(gun.projectiles.pool[0]->activeSelf()) << "the shot it owed";
  gun.Fire();
  EXPECT_TRUE(gun.isFiring()) << "and it fires again";
}

TEST_F(DroidBodyTest, TheLauncherFiresFromItsSpawnPositionsInTurn) {
  eng::GameObject& root = Sphere("Gunner", {0, 0, 0}, 0.4f);
  ProjectileWeaponAI& gun = root.AddComponent<ProjectileWeaponAI>();
  gun.projectilePrefab = eng::TemplateRef{"Shot"};
  gun.cooldown = 0;
  gun.projectileDelay = 0;
  // Three different x offsets let the position of a shot tell which spawn point it left from.
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    eng::GameObject& point = world_.CreateObject("Spawn", &root.transform());
    point.transform().SetLocalPosition({x, 0, 1});
    gun.spawnPositions.emplace_back(point.transform());
  }
  gun.OnAwake();  // the pool, now that the template is named
  std::vector<float> from;
  for (int i = 0; i < 4; ++i) {
    gun.Fire();
    // Two frames let the sequence with no delay finish, so that the next Fire in the loop is not
    // refused.
    Frames(2);
    // Copies are handed out in turn: shot i is copy i.
    from.push_back(gun.projectiles.pool[static_cast<size_t>(i)]->transform().position().x);
  }
  EXPECT_EQ(from, (std::vector<float>{-1, 0, 1, -1}));
  // Four shots over three points use indices 0, 1, 2, 0, which leaves 1 as the next.
  EXPECT_EQ(gun.next(), 1);
}

TEST_F(DroidBodyTest, APoolThatRunsDryTakesBackTheCopyJustBeforeWhereItStartedAndWarns) {
  SmallObjectPool pool(world_, "Shot", 10);
  ASSERT_EQ(pool.pool.size(), 10u);
  EXPECT_EQ(pool.pool[3]->name, "Shot3");
  std::vector<eng::GameObject*> out;
  for (int i = 0; i < 10; ++i) {
    eng::GameObject* copy = pool.Get();
    // Get hands a copy out inactive and the caller switches it on. Being active is what marks it
    // as taken, so ten activations without a release empty the pool.
    copy->SetActive(true);
    out.push_back(copy);
  }
  EXPECT_EQ(out[9], pool.pool[9].get());
  // After ten copies the search starts at index 0 again and finds no inactive one all the way
  // round. The entry just before the start, wrapping to 9, is taken back and switched off.
  eng::GameObject* eleventh = pool.Get();
  EXPECT_EQ(eleventh, out[9]) << "the most recently handed out";
  EXPECT_FALSE(eleventh->activeSelf());
  EXPECT_TRUE(log_.contains("Spawn of Shot exceeds cache size of 10! Reusing already active object."));
  // An unknown template does not stop construction; the pool stays empty and callers have to
  // expect a null from Get.
  SmallObjectPool none(world_, "NoSuchShot", 10);
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_TRUE(log_.contains("SmallObjectPool: no template \"NoSuchShot\""));
}

TEST_F(DroidBodyTest, MeleeLandsAtOnceOnComingInRangeThenOncePerInterval) {
  MeleeWeaponAI& fist = ReadyBody<MeleeWeaponAI>();
  fist._rangeMax = 2;
  fist.damage = 7;
  fist.damageInterval = 1;
  // Much shorter than the damage interval, so at 0.5 s it is the interval and not the cooldown
  // that holds back the second hit. The third call, at 1.1 s, is past both.
  fist.cooldown = 0.1f;
  eng::GameObject& victim = Sphere("Victim", {0, 0, 5});
  HealthRecorder& health = victim.AddComponent<HealthRecorder>();
  EXPECT_FALSE(fist.IsInRange(victim.transform()));
  victim.transform().SetPosition({0, 0, 1.5f});
  ASSERT_TRUE(fist.IsInRange(victim.transform()));
  fist.Fire();
  ASSERT_EQ(health.records.size(), 1u);
  EXPECT_EQ(health.records[0].type, DamageType::Melee);
  EXPECT_FLOAT_EQ(health.records[0].amount, 7);
  Seconds(0.5);
  fist.Fire();
  EXPECT_EQ(health.records.size(), 1u) << "within the interval";
  Seconds(0.6);
  fist.Fire();
  EXPECT_EQ(health.records.size(), 2u);
}

TEST_F(DroidBodyTest, GatlingBurstHurtsWhatItsBarrelsHit) {
  GatlingWeaponAI& gatling = ReadyBody<GatlingWeaponAI>();
  eng::GameObject& barrel = world_.CreateObject("Barrel", &gatling.transform());
  // Placed 0.6 ahead, outside the body's own 0.4 sphere, so that the shot does not start inside
  // the shooter's collider.
  barrel.transform().SetLocalPosition({0, 0, 0.6f});
  gatling.barrels.push_back(GunBarrel{barrel.transform()});
  gatling.damagePerShot = 3;
  eng::GameObject& victim = Box("Victim", {0, 0, 6});
  HealthRecorder& health = victim.AddComponent<HealthRecorder>();
  gatling.Fire();
  Frames(3);
  ASSERT_EQ(health.records.size(), 1u);
  EXPECT_EQ(health.records[0].type, DamageType::Bullet);
  EXPECT_FLOAT_EQ(health.records[0].amount, 3);
  EXPECT_FALSE(gatling.isFiring());
}

TEST_F(DroidBodyTest, LaserFiresAgainOnlyOnceItsRayIsOffAndACooldownHasPassed) {
  eng::GameObject& root = Sphere("Laser", {0, 0, 0}, 0.4f);
  eng::GameObject& emitter = world_.CreateObject("Emitter", &root.transform());
  emitter.transform().SetLocalPosition({0, 0, 0.6f});
  LaserWeaponAI* laser = nullptr;
  {
    // The scope holds back the component's wake-up until it closes. By then the emitter and the
    // prefab are set, and one ray is made for the one emitter.
    eng::World::BuildScope building(world_);
    laser = &root.AddComponent<LaserWeaponAI>();
    laser->laserTransforms.emplace_back(emitter.transform());
    laser->laserPrefab = eng::TemplateRef{"Ray"};
    laser->cooldown = 1;
  }
  eng::GameObject& victim = Box("Victim", {0, 0, 6});
  HealthRecorder& health = victim.AddComponent<HealthRecorder>();
  ASSERT_EQ(laser->laserRays().size(), 1u);
  laser->Fire();
  Seconds(0.3);
  EXPECT_TRUE(laser->laserRays()[0]->activeSelf());
  EXPECT_EQ(health.records.size(), 2u) << "once per damage interval";
  EXPECT_EQ(health.records[0].type, DamageType::Laser);
  // At 0.7 s the ray's 0.5 s are over, but the 1 s cooldown counts from the ray going off, so the
  // weapon stays busy until about 1.5 s. The last check, at 1.8 s, is past that.
  Seconds(0.4);
  EXPECT_FALSE(laser->laserRays()[0]->activeSelf()) << "its time is up: the ray hides itself";
  EXPECT_TRUE(laser->isFiring());
  Seconds(1.1);
  EXPECT_FALSE(laser->isFiring());
}

class GroundedShooterTest : public DroidFixture {
 protected:
  EnemyFireGrounded& Shooter() {
    auto look = std::make_shared<eng::AnimatorController>("Shooter");
    look->AddParameter("Shoot", eng::AnimatorParameterType::Bool);
    eng::AnimatorLayer& base = look->AddLayer("Base Layer");
    base.AddState("Idle");
    // No transition leads here, so the shooter dies only when a test plays this state directly.
    base.AddState("Death");
    eng::GameObject& shooter = world_.CreateObject("Shooter");
    shooter.AddComponent<eng::Animator>(look);
    EnemyFireGrounded& fire = shooter.AddComponent<EnemyFireGrounded>();
    // Compared with the squared distance, so 100 means ten units. A hero at z = 10 gives exactly
    // 100 and is out; one at (6, 0, 7.9) gives 36 + 62.41 = 98.41 and is in.
    fire.maxRange = 100;
    return fire;
  }
};

TEST_F(GroundedShooterTest, AHeroAtExactlyTheSquaredRangeIsOutAndADeadShooterNeverTurnsAgain) {
  eng::GameObject& hero = Hero({0, 0, 10});
  EnemyFireGrounded& fire = Shooter();
  Frames(2);
  EXPECT_FALSE(fire.isInRange);
  EXPECT_FALSE(fire.startFire);
  hero.transform().SetPosition({6, 0, 7.9f});
  Frames(1);
  EXPECT_TRUE(fire.isInRange);
  EXPECT_TRUE(fire.anime->GetBool("Shoot"));
  EXPECT_NEAR(fire.transform().forward().x, 0.6f, 0.01f) << "turned to the hero, yaw only";
  fire.anime->Play("Death");
  Frames(1);
  EXPECT_TRUE(fire.dead);
  EXPECT_FALSE(fire.enabled());
  const eng::Quat facing = fire.transform().rotation();
  // Still in range, at 36 + 49 = 85, so a living shooter would turn to it; only being dead and
  // disabled keeps the rotation unchanged.
  hero.transform().SetPosition({-6, 0, 7});
  Frames(3);
  EXPECT_EQ(fire.transform().rotation(), facing);
}

}  // namespace
}  // namespace game::test
