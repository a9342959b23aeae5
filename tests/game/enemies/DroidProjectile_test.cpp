// Droid shots: arming after one unit, bursting on solid colliders or at the end of their life,
// leaving a pooled explosion, waiting for their trail and homing with a weave.

#include <gtest/gtest.h>

#include "game/enemies/BlastDamage.h"
#include "game/enemies/DroidFixture.h"
#include "game/enemies/EffectLifetime.h"
#include "game/enemies/ProjectileTargetable.h"

namespace game::test {
namespace {

using eng::Vec3;

// The fixture registers a plain "Blast" explosion and builds shots that are still switched off, so
// a test can change a shot's fields before its own SetActive(true) starts the flight.
class DroidProjectileTest : public DroidFixture {
 protected:
  DroidProjectileTest() {
    world_.templates().Add("Blast", [](eng::GameObject& root) { root.AddComponent<EffectLifetime>().lifetime = 0.5f; });
  }
  // The object is switched off before the component is added, so the shot cannot start flying with
  // its default fields. The type parameter lets the homing test build a ProjectileTargetable in
  // the same way.
  template <class Shot = Projectile>
  Shot& Fire(const Vec3& at, const Vec3& forward = {0, 0, 1}) {
    eng::GameObject& shot = world_.CreateObject("Bolt");
    shot.SetActive(false);
    shot.transform().SetPositionAndRotation(at, eng::math::LookRotation(forward));
    Shot& projectile = shot.AddComponent<Shot>();
    projectile.explosionPrefab = eng::TemplateRef{"Blast"};
    return projectile;
  }
  // The one pooled explosion that is out.
  eng::GameObject* ActiveBlast() {
    for (EffectLifetime* effect : world_.FindObjectsOfType<EffectLifetime>()) {
      // A pooled copy may carry more after the template's name, so only the start is compared:
      // rfind with position 0 matches at index 0 or not at all. Trails also carry an
      // EffectLifetime, and the name keeps them out.
      if (effect->gameObject().name.rfind("Blast", 0) == 0) return &effect->gameObject();
    }
    return nullptr;
  }
};

TEST_F(DroidProjectileTest, WithNothingInTheWayItBurstsAfterAboutFiveUnitsAndGoesBackToThePool) {
  Projectile& shot = Fire({0, 0, 0});
  shot.gameObject().SetActive(true);
  Seconds(0.6);
  EXPECT_TRUE(shot.collided() || !shot.gameObject().activeSelf());
  EXPECT_FALSE(shot.gameObject().activeSelf()) << "no trail to wait for";
  EXPECT_NEAR(shot.transform().position().z, 5.0f, 0.25f);
  eng::GameObject* blast = ActiveBlast();
  ASSERT_NE(blast, nullptr);
  EXPECT_NEAR(blast->transform().position().z, 5.0f, 0.25f);
}

TEST_F(DroidProjectileTest, ItsBurstHurtsWhereItGoesOffAndNotWhereThePoolMadeItsCopies) {
  world_.templates().Add("Burst", [](eng::GameObject& root) {
    root.AddComponent<BlastDamage>().radius = 1.5f;
    root.AddComponent<EffectLifetime>().lifetime = 0.5f;
  });
  HealthRecorder& bystander = Box("Bystander", {0, 0, 0}).AddComponent<HealthRecorder>();  // where copies are made
  // The shot starts at z = 20 and has about five units to fly, so it goes off near z = 25: within
  // 1.5 of the target's centre at 26 and far from the bystander at the origin.
  HealthRecorder& target = Box("Target", {0, 0, 26}).AddComponent<HealthRecorder>();
  Projectile& shot = Fire({0, 0, 20});
  shot.explosionPrefab = eng::TemplateRef{"Burst"};  // the first burst builds the pool
  shot.gameObject().SetActive(true);
  Seconds(0.6);
  ASSERT_TRUE(shot.collided());
  EXPECT_EQ(target.records.size(), 1u);
  EXPECT_TRUE(bystander.records.empty()) << bystander.records.size() << " hits at the origin";
}

TEST_F(DroidProjectileTest, SpawnedInsideASolidItArmsOnlyAfterOneUnit) {
  // A cube of side 6 around the origin reaches to z = 3, so the shot is still inside it when it
  // has flown its one unit and arms.
  Box("Launcher", {0, 0, 0}, false, Vec3(6.0f));
  Projectile& shot = Fire({0, 0, 0});
  shot.gameObject().SetActive(true);
  Seconds(0.3);
  ASSERT_NE(shot.hit(), nullptr);
  EXPECT_EQ(shot.hit()->gameObject().name, "Launcher");
  // A distance near 1 shows that the solid around the shot was ignored up to that point, although
  // the two overlapped from the start.
  EXPECT_NEAR(shot.lifeDistance(), 1.0f, 0.21f);
  eng::GameObject* blast = ActiveBlast();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().parent(), &world_.Find("Launcher")->transform()) << "the blast rides on what it hit";
}

TEST_F(DroidProjectileTest, TriggersDoNotStopIt) {
  // The zone covers z = 2 to 4, beyond the arming distance, so an unarmed shot cannot be the
  // reason that nothing is hit.
  eng::GameObject& zone = Box("Zone", {0, 0, 3}, false, Vec3(2.0f));
  zone.GetComponent<eng::Collider>()->isTrigger = true;
  Projectile& shot = Fire({0, 0, 0});
  shot.gameObject().SetActive(true);
  // The run stops before the shot's own life does; otherwise collided() would be true without any
  // help from the zone.
  Seconds(0.4);
  EXPECT_FALSE(shot.collided());
  EXPECT_EQ(shot.hit(), nullptr);
}

TEST_F(DroidProjectileTest, ItWaitsForItsTrailToDieOutBeforeGoingBack) {
  Projectile& shot = Fire({0, 0, 0});
  eng::GameObject& trail = world_.CreateObject("Trail", &shot.transform());
  trail.AddComponent<EffectLifetime>().lifetime = 100;  // switched off by the test
  shot.particleEffect = trail;
  shot.gameObject().SetActive(true);
  Seconds(0.7);
  EXPECT_TRUE(shot.collided());
  // The state between burst and pool: the shot has collided but stays active, because its trail is
  // still on.
  EXPECT_TRUE(shot.gameObject().activeSelf());
  trail.SetActive(false);
  Frames(1);
  EXPECT_FALSE(shot.gameObject().activeSelf());
  // No frame runs before the checks below, so the reset of the flag, the distance and the trail
  // has to happen on activation itself.
  shot.gameObject().SetActive(true);  // taken again: a fresh flight
  EXPECT_FALSE(shot.collided());
  EXPECT_TRUE(trail.activeSelf());
  EXPECT_FLOAT_EQ(shot.lifeDistance(), 0);
}

TEST_F(DroidProjectileTest, AHomingShotTurnsTwiceAsFastTowardsATargetAhead) {
  struct Case {
    Vec3 target;
    float rate;  // share of the angle turned per (frame time x precision)
  };
  // The first target lies 45 degrees off the flight line, the second 135 degrees and so behind. In
  // one frame of 0.02 s the first shot turns 45 x 2 x 0.02 = 1.8 degrees times its precision, the
  // second 135 x 1 x 0.02 = 2.7 degrees times its precision.
  for (const Case& c : {Case{{10, 0, 10}, 2}, Case{{10, 0, -10}, 1}}) {
    eng::GameObject& target = Sphere("Target", c.target);
    ProjectileTargetable& shot = Fire<ProjectileTargetable>({0, 0, 0});
    shot.targetObject = target;
    shot.lifeTime = 10;
    shot.gameObject().SetActive(true);
    // The shot stands at the origin, so the normalized centre of the target is already the
    // direction towards it.
    const Vec3 w = eng::math::Normalized(target.GetComponent<eng::Collider>()->bounds().center);
    const float before = eng::math::Angle(Vec3(0, 0, 1), w);
    Frames(1);
    const float turned = eng::math::Angle(Vec3(0, 0, 1), shot.dir());
    EXPECT_NEAR(turned / before, c.rate * 0.02f * shot.seekPrecision, 1e-3f) << c.target.z;
    EXPECT_GT(shot.currentSpeed(), 0);
    EXPECT_LT(shot.currentSpeed(), 1) << "it starts from rest";
    world_.Destroy(shot.gameObject());
    world_.Destroy(target);
    // A frame runs after both objects are destroyed, so the first pair is gone before the next
    // case makes its own "Target".
    Frames(1);
  }
}

}  // namespace
}  // namespace game::test
