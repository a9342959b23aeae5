// The visual step: rotors, exhaust, engine sound, dust and the HUD's flight readouts.

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/hero/FlightFixture.h"
#include "game/hero/FlightReadouts.h"
#include "game/hud/UIGameController.h"

namespace game::test {
namespace {

class VehicleEffectsTest : public FlightFixture {
 protected:
  // Each system gets an object of its own, because the effects are shown and hidden by switching
  // that object on and off, and the tests read its activeSelf.
  eng::ParticleSystem& Particles(const char* name) {
    return world_.CreateObject(name).AddComponent<eng::ParticleSystem>();
  }
};

TEST_F(VehicleEffectsTest, ExhaustRunsWithTheEngineAndSoundPitchFollowsItUpToTheCap) {
  auto& exhaust = world_.CreateObject("Exhaust").AddComponent<ExhaustController>();
  exhaust.Exhaust = {&Particles("Left"), &Particles("Right")};
  auto& sound = world_.CreateObject("Sound").AddComponent<HelicopterSoundController>();
  sound.HelicopterSound = &sound.gameObject().AddComponent<eng::AudioSource>();
  struct Case {
    float engineValue;
    bool exhaustOn;
    float pitch;
  };
  for (const Case c : {Case{0, false, 0}, Case{0.5f, true, 0.5f}, Case{1.5f, true, 1.2f}, Case{-0.2f, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "engine value " << c.engineValue);
    exhaust.VisualizeExhaustAir(c.engineValue);
    sound.ProgressAudio(c.engineValue);
    for (const auto& system : exhaust.Exhaust) EXPECT_EQ(system->gameObject().activeSelf(), c.exhaustOn);
    EXPECT_FLOAT_EQ(sound.HelicopterSound->pitch, c.pitch);
  }

  // Running already: the systems are left as they are, not restarted every step (one that was
  // switched off meanwhile stays off until the engine stops and starts again).
  exhaust.Exhaust.back()->gameObject().SetActive(false);
  exhaust.VisualizeExhaustAir(1);
  EXPECT_TRUE(exhaust.Exhaust.front()->gameObject().activeSelf());
  EXPECT_FALSE(exhaust.Exhaust.back()->gameObject().activeSelf());

  // No systems, or no first one to read the state from: nothing is switched, whatever the engine.
  eng::ParticleSystem& spare = Particles("Spare");
  struct Idle {
    const char* what;
    std::vector<eng::Ref<eng::ParticleSystem>> systems;
  };
  for (const Idle& c : {Idle{"no systems", {}}, Idle{"the first one missing", {nullptr, &spare}}}) {
    SCOPED_TRACE(c.what);
    ExhaustController& idle = world_.CreateObject(c.what).AddComponent<ExhaustController>();
    idle.Exhaust = c.systems;
    for (const bool running : {true, false}) {
      spare.gameObject().SetActive(running);
      idle.VisualizeExhaustAir(running ? 0.0f : 1.0f);  // the opposite of what it shows
      EXPECT_EQ(spare.gameObject().activeSelf(), running);
    }
  }
}

TEST_F(VehicleEffectsTest, DustThickensNearTheGroundAndVanishesFromTenUnitsUp) {
  auto& dust = world_.CreateObject("DustAir").AddComponent<DustAirController>();
  eng::ParticleSystem& particles = Particles("Dust");
  // With a starting alpha of 1, the alpha read later is simply the intensity times the factor for
  // engine and distance.
  particles.startColor = eng::Color(0.8f, 0.7f, 0.5f, 1);
  dust.DustParticleSystem = &particles;
  dust.SetIntensity(0.5f);
  Steps(1);
  EXPECT_FLOAT_EQ(dust.color.a, 0.5f);
  struct Case {
    float engine, distance;
    bool shown;
    float alpha;  // of the start colour
  };
  // Intensity is 0.5 throughout, hence the common factor. The second factors agree with engine *
  // (1 - distance / 10) + 0.1, capped at 1: full engine at 5 units gives 0.5 + 0.1 = 0.6, and at 0
  // units 1.1 becomes 1. At exactly 10 units the dust is already hidden.
  const Case cases[] = {{1, 5, true, 0.5f * 0.6f}, {1, 0, true, 0.5f}, {0, 5, true, 0.5f * 0.1f}, {1, 10, false, 0}, {1, 40, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "engine " << c.engine << " distance " << c.distance);
    dust.ProgressEngineValue(c.engine);
    dust.VisualizeDustGround(c.distance, {3, 0, 4});
    EXPECT_EQ(particles.gameObject().activeSelf(), c.shown);
    // Position and colour matter only while the dust is shown, so hidden rows end here.
    if (!c.shown) continue;
    EXPECT_EQ(particles.transform().position(), eng::Vec3(3, 0, 4));
    EXPECT_NEAR(particles.startColor.a, c.alpha, 1e-5f);
    // Only the alpha changes; the colour set by the artist has to survive.
    EXPECT_FLOAT_EQ(particles.startColor.r, 0.8f);
  }
  // Both settings are held within 0 to 1: 3 comes back as 1, and -1 as 0.
  dust.SetIntensity(3);
  dust.SetSensitive(-1);
  EXPECT_FLOAT_EQ(dust.Intensity(), 1);
  EXPECT_FLOAT_EQ(dust.Sensitive(), 0);
}

TEST_F(VehicleEffectsTest, RotorsSpinWithTheEngineAndAreClampedToTheirRange) {
  HelicopterPlayerController& player = Craft({0, 40, 0});
  eng::GameObject& mainRotor = world_.CreateObject("MainRotor", &player.transform());
  mainRotor.transform().SetLocalEulerAngles({0, 0, 10});
  player.MainRotorController = &mainRotor.AddComponent<RotorController>();
  player.MainRotorController->RotateAxis = RotorController::Axis::Y;
  player.SubRotorController = &world_.CreateObject("TailRotor", &player.transform()).AddComponent<RotorController>();
  eng::Transform& tailRotor = player.SubRotorController->transform();
  // Each frame of 0.02 s a rotor turns by its speed x 0.02 on its own axis, modulo 360; the other
  // two angles stay as they were. The frame's physics step set the speeds before the rotors turn.
  struct Case {
    int frames;           // in all
    float main, tail;     // degrees turned: 2400 and 1200 per second
  };
  int done = 0;
  for (const Case c : {Case{1, 48, 24}, Case{8, 384 - 360, 192}}) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames");
    Steps(c.frames - done);
    done = c.frames;
    EXPECT_FLOAT_EQ(player.MainRotorController->RotarSpeed(), 60 * 40);
    EXPECT_FLOAT_EQ(player.SubRotorController->RotarSpeed(), 60 * 20);
    EXPECT_NEAR(player.MainRotorController->rotateDegree, c.main, 1e-3f);
    EXPECT_NEAR(player.SubRotorController->rotateDegree, c.tail, 1e-3f);
    EXPECT_NEAR(eng::math::Angle(mainRotor.transform().localRotation(), eng::math::Euler(0, c.main, 10)), 0, 0.01f);
    EXPECT_NEAR(eng::math::Angle(tailRotor.localRotation(), eng::math::Euler(c.tail, 0, 0)), 0, 0.01f);
  }

  RotorController& rotor = *player.SubRotorController;
  rotor.SetRotarSpeed(-50);
  EXPECT_FLOAT_EQ(rotor.RotarSpeed(), 0);
  rotor.SetRotarSpeed(5000);
  EXPECT_FLOAT_EQ(rotor.RotarSpeed(), 3000);
}

// Fractions are cut off, not rounded: 5.9 reads 5, -12.9 reads -12, and -0.7 reads 0 without a
// minus sign. The huge engine value reads as a fixed limit, since converting a float that doesn't
// fit the integer type is undefined in C++.
TEST_F(VehicleEffectsTest, ReadoutsTruncateTowardZeroAndSkipTextsThatAreNotSet) {
  struct Case {
    FlightReadoutValues values;
    const char* toGround;
    const char* engine;
    const char* upForce;
    const char* height;
  };
  const Case cases[] = {
      {{5.9f, 60, 30.2f, 12.9f}, "To Ground [ 5 ] m", "Engine [ 60 ] ", "Up Force [ 30 ] f", "Heigth  [ 12 ] m"},
      {{0.4f, 0, 0, -0.7f}, "To Ground [ 0 ] m", "Engine [ 0 ] ", "Up Force [ 0 ] f", "Heigth  [ 0 ] m"},
      {{-3.5f, 1e30f, 99.99f, -12.9f}, "To Ground [ -3 ] m", "Engine [ 9000000000000000 ] ", "Up Force [ 99 ] f",
       "Heigth  [ -12 ] m"},
  };
  eng::GameObject& hud = world_.CreateObject("Hud");
  // The texts' spelling and double space are compared exactly, so changing a label means changing
  // these tables too.
  FlightReadoutViews views{&hud.AddComponent<eng::Text>(), &hud.AddComponent<eng::Text>(), &hud.AddComponent<eng::Text>(),
                           &hud.AddComponent<eng::Text>()};
  for (const Case& c : cases) {
    ShowFlightReadouts(views, c.values);
    EXPECT_EQ(views.HeigthUpView->text, c.toGround);
    EXPECT_EQ(views.EngineForceView->text, c.engine);
    EXPECT_EQ(views.UpDragView->text, c.upForce);
    EXPECT_EQ(views.HeigthView->text, c.height);
  }
  // The other three views stay null and have to be skipped. The engine text still shows the last
  // row of the table, which proves that it wasn't written.
  FlightReadoutViews onlyHeight;
  onlyHeight.HeigthView = views.HeigthView;
  ShowFlightReadouts(onlyHeight, {1, 2, 3, 44});
  EXPECT_EQ(views.HeigthView->text, "Heigth  [ 44 ] m");
  EXPECT_EQ(views.EngineForceView->text, "Engine [ 9000000000000000 ] ");
}

// The HUD is created after the craft and never handed to it here; one step is enough for the
// readouts to appear. 12.5 is cut to 12, and the engine view is left unset on purpose of the same
// rule: texts that are missing are skipped.
TEST_F(VehicleEffectsTest, VisualStepWritesTheReadoutsOfTheFlightEachStep) {
  Craft({0, 12.5f, 0});
  eng::GameObject& hudObject = world_.CreateObject("Hud");
  UIGameController& hud = hudObject.AddComponent<UIGameController>();
  hud.HeigthView = &hudObject.AddComponent<eng::Text>();
  hud.HeigthUpView = &hudObject.AddComponent<eng::Text>();
  hud.UpDragView = &hudObject.AddComponent<eng::Text>();
  Steps(1);
  EXPECT_EQ(hud.HeigthView->text, "Heigth  [ 12 ] m");
  EXPECT_EQ(hud.HeigthUpView->text, "To Ground [ 12 ] m");
  EXPECT_EQ(hud.UpDragView->text, "Up Force [ 12 ] f");
}

}  // namespace
}  // namespace game::test
