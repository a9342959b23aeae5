/*
 * Steps particle systems through a world at a fixed frame time and checks emission, ageing and the
 * play states. Playing, emitting and alive are separate: a stopped system neither plays nor emits,
 * but it stays alive until its last particle has died. Most tests choose their frame counts to
 * land clearly before or after such a moment.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

using namespace eng;

namespace {

constexpr double kFrame = 0.02;

void Frames(World& world, int n) {
  for (int i = 0; i < n; ++i) world.Step(kFrame);
}

// One-second particles at 50 per second, which is one per frame at this frame time. Tests override
// the values they care about before stepping.
ParticleSystem& MakeSystem(World& world, const char* name = "fx", Transform* parent = nullptr) {
  auto& ps = world.CreateObject(name, parent).AddComponent<ParticleSystem>();
  ps.startLifetime = 1.0f;
  ps.rateOverTime = 50.0f;
  return ps;
}

}  // namespace

TEST(ParticleSystem, StaysAliveAfterStopUntilTheLastParticleDies) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  Frames(world, 25);  // half a second of emission
  ASSERT_TRUE(ps.isPlaying());
  ASSERT_GT(ps.particleCount(), 0);

  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.IsAlive());
  const int atStop = ps.particleCount();
  Frames(world, 10);
  EXPECT_LE(ps.particleCount(), atStop);  // no new ones
  EXPECT_TRUE(ps.IsAlive());

  // Together with the 10 frames above this is 1.1 s after the stop, longer than the 1 s lifetime.
  Frames(world, 45);  // every particle was born at most 1 s ago at the stop... now older
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystem, EmitsItsRateAndBurstsOverACycle) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  // Clears the system before it is set up anew, so the count below starts from zero.
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  ps.loop = false;
  ps.duration = 1.0f;
  ps.startLifetime = 10.0f;
  ps.rateOverTime = 20.0f;
  ps.bursts = {{0.0f, 5}, {0.5f, 7}};
  ps.Play();
  Frames(world, 60);  // 1.2 s: the whole cycle and then some
  // 20 from the rate over one second plus the two bursts, 32 in all. The 10 s lifetime keeps them
  // all present to be counted.
  EXPECT_EQ(ps.particleCount(), 20 + 5 + 7);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.IsAlive());  // the particles live on
}

// Emission ends at 0.2 s and the last particle dies by 0.5 s, before the 0.6 s simulated here.
TEST(ParticleSystem, OneShotWithoutLoopStopsByItself) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  ps.loop = false;
  ps.duration = 0.2f;
  ps.startLifetime = 0.3f;
  Frames(world, 30);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, ClearingLoopLetsATrailFinish) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  ps.duration = 0.5f;
  Frames(world, 40);
  // At 0.8 s the second cycle is under way and runs until 1.0 s. Its last particles live until
  // about 2.0 s, so the system is alive at 1.4 s and dead at 2.6 s.
  ps.loop = false;  // the trail finishes its cycle and its particles
  Frames(world, 30);
  EXPECT_TRUE(ps.IsAlive());
  Frames(world, 60);
  EXPECT_FALSE(ps.IsAlive());
}

// Play and Stop on the root reach the child too. IsAlive(false) asks about the root alone,
// IsAlive(true) includes its children.
TEST(ParticleSystem, ChildrenCountForAliveAndFollowPlayAndStop) {
  World world;
  ParticleSystem& root = MakeSystem(world, "explosion");
  ParticleSystem& smoke = MakeSystem(world, "smoke", &root.transform());
  root.playOnAwake = smoke.playOnAwake = false;
  root.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  smoke.startLifetime = 2.0f;

  root.Play();
  EXPECT_TRUE(smoke.isPlaying());
  Frames(world, 10);
  root.Stop();
  Frames(world, 60);  // root's particles (1 s) are gone, the smoke's (2 s) are not
  EXPECT_EQ(root.particleCount(), 0);
  EXPECT_FALSE(root.IsAlive(false));
  EXPECT_TRUE(root.IsAlive(true));
  Frames(world, 60);
  EXPECT_FALSE(root.IsAlive(true));
}

TEST(ParticleSystem, DeactivationClearsAndActivationPlaysAgain) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  Frames(world, 10);
  ps.gameObject().SetActive(false);
  // Read without a step in between: deactivation itself must empty the system and take it off the
  // render list.
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(world.system<RenderWorld>().particleSystems().empty());
  ps.gameObject().SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FLOAT_EQ(ps.time(), 0.0f);
}

TEST(ParticleSystem, PauseFreezesAndStartColourReachesNewParticles) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  ps.startColor = Color(0.5f, 0.4f, 0.3f, 0.6f);
  Frames(world, 5);
  ps.Pause();
  const int count = ps.particleCount();
  // Kept to show that existing particles stop ageing, not merely that no new ones appear.
  const float age = ps.particles().front().age;
  Frames(world, 5);
  EXPECT_EQ(ps.particleCount(), count);
  EXPECT_FLOAT_EQ(ps.particles().front().age, age);
  EXPECT_EQ(ps.particles().back().color, Color(0.5f, 0.4f, 0.3f, 0.6f));
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
  auto run = [] {
    World world;
    ParticleSystem& ps = MakeSystem(world);
    ps.randomSeed = 7;
    ps.gravityModifier = 1.0f;
    Frames(world, 20);
    // Returned by value, as the world and its system end with the lambda.
    return ps.particles();
  };
  const auto a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST(ParticleSystem, MaxParticlesCapsTheCount) {
  World world;
  ParticleSystem& ps = MakeSystem(world);
  ps.maxParticles = 5;
  // Emit adds its particles at once, so no frame is needed before the count.
  ps.Emit(20);
  EXPECT_EQ(ps.particleCount(), 5);
}
