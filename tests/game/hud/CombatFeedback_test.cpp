// The fight's feedback, driven by the real damage paths: hit and kill marks for the hero's shots,
// damage indicators pointing at what hurt the hero, the bounded shake and flash of near blasts,
// and the low-health warning.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/enemies/BlastDamage.h"
#include "game/enemies/DealDamage.h"
#include "game/enemies/Health.h"
#include "game/enemies/RoboHealth.h"
#include "game/hud/CombatFeedback.h"
#include "game/weapons/CombatFixture.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/Explosion.h"

namespace game::test {
namespace {

class CombatFeedbackTest : public CombatFixture {
 protected:
  CombatFeedbackTest() {
    hero_.tag = "Player";
    hp_ = &hero_.AddComponent<weapons::PlayerDamageManager>();
    hp_->HP = 200;
    camera_.tag = "MainCamera";
    camera_.transform().SetPosition({0, 3, -8});  // behind the hero, looking along +z
    camera_.AddComponent<eng::Camera>();
    feedback_.tuning.shakeRange = 40;
    feedback_.tuning.shakeMaxAmplitude = 0.5f;
    feedback_.tuning.shakeFullRadius = 8;
    feedback_.tuning.flashRange = 10;
    feedback_.Speaker = speaker_;
    feedback_.LowHealthBeep = std::make_shared<const eng::AudioClip>(eng::AudioClip{"Beep", 0.3f, "warning", {}, 44100});
    Frames(1);  // the hero's hit points start
  }
  void Hurt(int amount, const eng::Vec3& from) {
    DealDamage(hero_, DamageInfo(DamageType::Bullet, static_cast<float>(amount)), from);
  }
  const std::array<DamageIndicators::Indicator, DamageIndicators::kSlots>& slots() const {
    return feedback_.indicators().slots();
  }

  eng::GameObject& hero_ = Box("Hero", {0, 0, 0});
  weapons::PlayerDamageManager* hp_ = nullptr;
  eng::GameObject& camera_ = world_.CreateObject("Camera");
  eng::GameObject& hud_ = world_.CreateObject("Feedback");
  eng::AudioSource& speaker_ = hud_.AddComponent<eng::AudioSource>();
  CombatFeedback& feedback_ = hud_.AddComponent<CombatFeedback>();
};

TEST_F(CombatFeedbackTest, TheHerosShotsMarkHitsAndTheKillingShotAKill) {
  eng::GameObject& robot = Box("Robot", {0, 0, 30});
  robot.tag = "Enemy";
  RoboHealth& health = robot.AddComponent<RoboHealth>();
  health.health = 20;
  auto shot = [&](const char* tag) {
    eng::GameObject& p = Sphere(tag, {50, 0, 0});  // out of touch: only the contact given counts
    p.tag = tag;
    health.OnCollisionEnter(ContactWith(p));
  };
  shot("EnemyBullet");  // not the hero's: no mark
  EXPECT_EQ(feedback_.hitMarkTime(), 0);
  shot("PlayerBullet");
  EXPECT_FLOAT_EQ(feedback_.hitMarkTime(), feedback_.tuning.hitMarkSeconds);
  EXPECT_EQ(feedback_.hits(), 1);
  StepSeconds(world_, feedback_.tuning.hitMarkSeconds + 0.05);
  EXPECT_EQ(feedback_.hitMarkTime(), 0) << "a mark is brief";
  shot("PlayerBullet");
  EXPECT_EQ(feedback_.kills(), 1);
  EXPECT_FLOAT_EQ(feedback_.killMarkTime(), feedback_.tuning.killMarkSeconds);
  EXPECT_EQ(feedback_.hitMarkTime(), 0);
}

TEST_F(CombatFeedbackTest, RecordDamageMarksOnlyWhenTheHeroDealsIt) {
  eng::GameObject& droid = Box("Droid", {0, 0, 30});
  Health& health = droid.AddComponent<Health>();
  health.health = 30;
  {
    const combat::DamageSourceScope droidShot({0, 0, 20}, false);
    health.OnDamage(DamageInfo(DamageType::Bullet, 10));
  }
  EXPECT_EQ(feedback_.hits(), 0);
  const combat::DamageSourceScope heroShot({0, 0, 10}, true);
  health.OnDamage(DamageInfo(DamageType::Bullet, 10));
  EXPECT_EQ(feedback_.hits(), 1);
  health.OnDamage(DamageInfo(DamageType::Bullet, 10));
  EXPECT_EQ(feedback_.kills(), 1);
  health.OnDamage(DamageInfo(DamageType::Bullet, 10));  // a dead droid takes no more hits
  EXPECT_EQ(feedback_.hits() + feedback_.kills(), 2);
}

TEST_F(CombatFeedbackTest, IndicatorsPointAtTheSourceRelativeToTheCamerasHeading) {
  struct Case {
    const char* name;
    eng::Vec3 source;
    float cameraYaw;  // degrees, clockwise from +z
    float angle;
  };
  for (const Case& c : {Case{"ahead", {0, 5, 20}, 0, 0}, Case{"left", {-20, 0, 0}, 0, -90},
                        Case{"right", {15, 2, 0}, 0, 90}, Case{"behind", {0, 0, -20}, 0, 180},
                        Case{"left seen turned right", {-20, 0, 0}, 90, 180},
                        Case{"behind seen turned round", {0, 0, -20}, 180, 0}}) {
    camera_.transform().SetRotation(eng::math::Euler(0, c.cameraYaw, 0));
    Hurt(5, c.source);
    ASSERT_EQ(feedback_.indicators().activeCount(), 1) << c.name;
    const float shown = slots()[0].active ? slots()[0].angle : 0;
    EXPECT_NEAR(std::fabs(eng::math::DeltaAngle(shown, c.angle)), 0, 0.1f) << c.name << ": " << shown;
    StepSeconds(world_, feedback_.tuning.indicatorSeconds + 0.05);
    EXPECT_EQ(feedback_.indicators().activeCount(), 0) << c.name << " fades out";
  }
}

TEST_F(CombatFeedbackTest, SeveralSourcesShowAtOnceAndDamageWithoutASourceShowsNone) {
  Hurt(5, {-20, 0, 0});
  Hurt(5, {20, 0, 0});
  Hurt(5, {-20, 0, 1});  // the same side again refreshes the left one
  hp_->ApplyDamage(5);   // the ground: no source
  EXPECT_EQ(feedback_.indicators().activeCount(), 2);
  // Turning the camera turns the indicators with it.
  camera_.transform().SetRotation(eng::math::Euler(0, -90, 0));
  Frames(1);
  for (const auto& slot : slots()) {
    if (slot.active) {
      EXPECT_TRUE(std::fabs(slot.angle) < 5 || std::fabs(slot.angle) > 175) << slot.angle;
    }
  }
}

TEST_F(CombatFeedbackTest, AShotsHurtPointsToWhereItCameFromNotWhereItLanded) {
  // A turret's bullet from the right hits the hero: the indicator points at the turret.
  eng::GameObject& turret = Box("Turret", {30, 0, 0});
  eng::GameObject& bullet = Sphere("Bullet", {0.5f, 0, 0}, 0.1f, false);
  bullet.tag = "EnemyBullet";
  weapons::Damage& warhead = bullet.AddComponent<weapons::Damage>();
  warhead.Owner = turret;
  warhead.SetDemage(hero_);
  ASSERT_EQ(feedback_.indicators().activeCount(), 1);
  EXPECT_NEAR(slots()[0].angle, 90, 0.1f);
  StepSeconds(world_, feedback_.tuning.indicatorSeconds + 0.05);
  // A droid's bolt from the left bursts against the hero's right side: left, along its flight.
  eng::GameObject& burst = world_.CreateObject("Burst");
  burst.SetActive(false);
  burst.transform().SetPosition({0.6f, 0, 0});
  burst.AddComponent<BlastDamage>().radius = 2;
  {
    const combat::DamageSourceScope flight({-25, 0, 0}, false);
    burst.SetActive(true);
  }
  ASSERT_EQ(feedback_.indicators().activeCount(), 1);
  EXPECT_NEAR(slots()[0].angle, -90, 0.1f);
}

TEST_F(CombatFeedbackTest, BlastsShakeByDistanceWithinTheBoundAndNotBeyondTheRange) {
  const FeedbackTuning& t = feedback_.tuning;
  struct Case {
    float distance, radius, amplitude;
  };
  for (const Case& c : {Case{0, 8, 0.5f}, Case{20, 8, 0.125f}, Case{20, 4, 0.0625f}, Case{39, 20, 0.5f / 1600},
                        Case{40, 8, 0}, Case{300, 8, 0}}) {
    EXPECT_NEAR(ScreenShake::AmplitudeFor(t, c.distance, c.radius), c.amplitude, 1e-5f) << c.distance;
  }
  const eng::Vec3 rigAt = camera_.transform().position();
  combat::ReportBlast({45, 0, 0}, 8);
  EXPECT_EQ(feedback_.shake().amplitude(), 0) << "beyond the range";
  for (int i = 0; i < 5; ++i) combat::ReportBlast({1, 0, 0}, 30);  // blasts do not add up past the bound
  EXPECT_LE(feedback_.shake().amplitude(), t.shakeMaxAmplitude);
  EXPECT_GT(feedback_.shake().flashAlpha(), 0.5f);
  float largest = 0;
  const eng::Camera& camera = *camera_.GetComponent<eng::Camera>();
  for (int frame = 0; frame < 20; ++frame) {
    world_.Step(1.0 / 60);
    largest = std::max(largest, std::fabs(camera.shakeOffset.x) + std::fabs(camera.shakeOffset.y));
    EXPECT_LE(eng::math::Magnitude(camera.shakeOffset), t.shakeMaxAmplitude * 1.42f);
  }
  EXPECT_GT(largest, 0.05f) << "the view shakes";
  EXPECT_EQ(camera_.transform().position(), rigAt) << "the rig's camera is never moved";
  StepSeconds(world_, t.shakeSeconds);
  EXPECT_EQ(feedback_.shake().amplitude(), 0) << "the shake settles";
  EXPECT_EQ(feedback_.shake().flashAlpha(), 0);
  EXPECT_EQ(camera.shakeOffset, eng::Vec3(0.0f));
  combat::ReportBlast({15, 0, 0}, 8);
  EXPECT_GT(feedback_.shake().amplitude(), 0);
  EXPECT_EQ(feedback_.shake().flashAlpha(), 0) << "only very near blasts flash";
}

TEST_F(CombatFeedbackTest, AnExplosionShakesWhenUsedNotWhenAPoolWarmsItUp) {
  eng::GameObject& bang = world_.CreateObject("Bang");
  bang.transform().SetPosition({2, 0, 0});
  bang.AddComponent<weapons::Explosion>().Radius = 8;
  bang.SetActive(false);  // as a pool's warm-up does, before any frame
  Frames(2);
  EXPECT_EQ(feedback_.shake().amplitude(), 0);
  bang.SetActive(true);
  world_.Step(1.0 / 60);
  EXPECT_GT(feedback_.shake().amplitude(), 0.3f);
}

TEST_F(CombatFeedbackTest, LowHealthWarnsBelowTheThresholdUntilRecoveryDeathOrPause) {
  const int below = static_cast<int>(200 * (1 - feedback_.tuning.lowHealthFraction)) + 10;
  hp_->ApplyDamage(100);
  Frames(5);
  EXPECT_FALSE(feedback_.lowHealthWarning()) << "half the hit points";
  hp_->ApplyDamage(below - 100);
  world_.Step(1.0 / 60);
  EXPECT_TRUE(feedback_.lowHealthWarning());
  StepSeconds(world_, feedback_.tuning.lowHealthBeepSeconds * 2.5);
  EXPECT_EQ(feedback_.beeps(), 3) << "a beep at once, then one per interval";

  world_.time().timeScale = 0;  // paused
  world_.Step(1.0 / 60);
  EXPECT_FALSE(feedback_.lowHealthWarning());
  StepSeconds(world_, feedback_.tuning.lowHealthBeepSeconds * 3);
  EXPECT_EQ(feedback_.beeps(), 3) << "silent while paused";
  world_.time().timeScale = 1;
  world_.Step(1.0 / 60);
  EXPECT_TRUE(feedback_.lowHealthWarning());

  hp_->ApplyDamage(-100);  // healed
  world_.Step(1.0 / 60);
  EXPECT_FALSE(feedback_.lowHealthWarning());
  hp_->ApplyDamage(100);
  world_.Step(1.0 / 60);
  EXPECT_TRUE(feedback_.lowHealthWarning());
  GameManager::Instance().GameComplete = true;  // the level is over
  world_.Step(1.0 / 60);
  EXPECT_FALSE(feedback_.lowHealthWarning());
  GameManager::Instance().GameComplete = false;
  hp_->ApplyDamage(200);  // destroyed
  world_.Step(1.0 / 60);
  EXPECT_FALSE(feedback_.lowHealthWarning());
}

}  // namespace
}  // namespace game::test
