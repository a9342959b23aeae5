// The weapon set: switching, the shot interval, ammunition and reloads, muzzle points, locks and
// the follow alarms.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/weapons/CombatFixture.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/WeaponAlarm.h"
#include "game/weapons/WeaponController.h"

namespace game::test {
namespace {

using namespace game::weapons;

// Fires, switches and reloads launchers in a small simulated world and checks the resulting
// rounds, ammunition, targets and alarm events. Rig() hangs launchers under a hero at the origin,
// and most tests then set fields on the current launcher, run frames and call the controller.
// Frames last 0.02 s, so frame counts stand for times: 45 frames are 0.9 s. Rounds are recognised
// by their PlayerBullet tag, which the template registered in the constructor gives them.
class WeaponsTest : public CombatFixture {
 protected:
  WeaponsTest() {
    world_.templates().Add("Round", [](eng::GameObject& root) {
      root.tag = "PlayerBullet";
      root.AddComponent<eng::SphereCollider>().radius = 0.1f;
      root.AddComponent<eng::Rigidbody>().useGravity = false;
      root.AddComponent<weapons::MoverBullet>().Lifetime = 2;
    });
  }
  // A hero at the origin facing +z with `count` launchers under it.
  WeaponController& Rig(int count, bool collect = true) {
    eng::World::BuildScope building(world_);  // the set wakes once the whole hierarchy exists, as a template's does
    eng::GameObject& hero = world_.CreateObject("Hero");
    WeaponController& controller = hero.AddComponent<WeaponController>();
    for (int i = 0; i < count; ++i) {
      eng::GameObject& gun = world_.CreateObject("Gun" + std::to_string(i), &hero.transform());
      WeaponLauncher& launcher = gun.AddComponent<WeaponLauncher>();
      launcher.Missile.name = "Round";
      // Wraps the type so that it stays within the six known ones: launcher 6 gets type 0 again.
      launcher.WeaponType = static_cast<weapons::WeaponType>(i % 6);
      // By default nothing is entered here; the controller collects the launchers below it when it
      // wakes, and tests then find them in Weapons in creation order.
      if (!collect) controller.Weapons.emplace_back(launcher);
    }
    return controller;
  }
  // Counts the rounds alive now, not those fired so far.
  int Rounds() const { return static_cast<int>(world_.FindGameObjectsWithTag("PlayerBullet").size()); }
};

TEST_F(WeaponsTest, SwitchingWrapsBothWaysAndKeepsOneWeaponActive) {
  WeaponController& controller = Rig(3);
  int told = 0;
  controller.OnChangeCurrentWeapon.Add([&] { ++told; });
  Frames(1);
  EXPECT_EQ(controller.CurrentWeapon, 0);
  // With three launchers, down from 0 wraps to 2. The next list holds two switches up and both are
  // applied, 2 to 0 to 1, so a repeated action is not merged.
  controller.ApplyPhysicActions({ActionCode::WeaponSwitchDown});
  EXPECT_EQ(controller.CurrentWeapon, 2);
  controller.ApplyPhysicActions({ActionCode::WeaponFire, ActionCode::WeaponSwitchUp, ActionCode::WeaponSwitchUp});
  EXPECT_EQ(controller.CurrentWeapon, 1);
  int active = 0;
  // Counts over the whole set, because checking the current weapon alone would miss a previous one
  // left active.
  for (const auto& w : controller.Weapons) active += w->OnActive ? 1 : 0;
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(controller.GetCurrentWeapon()->OnActive);
  EXPECT_EQ(told, 4);  // the switch before the first frame, then three
  controller.SwitchWeapon(1);  // told even when the index stays
  EXPECT_EQ(told, 5);
}

TEST_F(WeaponsTest, AnEmptySetHasNoCurrentWeaponAndIgnoresEverything) {
  WeaponController& controller = Rig(0);
  Frames(1);
  controller.SwitchWeaponDown();
  controller.SwitchWeaponUp();
  controller.LaunchWeapon();
  controller.FireRocket();
  // The index stays 0 even with nothing to select, so callers must test GetCurrentWeapon() for
  // null rather than look at the index.
  EXPECT_EQ(controller.CurrentWeapon, 0);
  EXPECT_EQ(controller.GetCurrentWeapon(), nullptr);
}

TEST_F(WeaponsTest, ShotsAreMoreThanTwiceTheFireRateApart) {
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  // Keeps reloads out of the measured gaps, leaving the shot interval as the only thing that
  // delays a shot.
  gun.InfinityAmmo = true;
  std::vector<float> shots;
  for (int frame = 0; frame < 60; ++frame) {
    // A launch creates its rounds at once, so a higher count right after the call means that this
    // frame's attempt fired.
    const int before = Rounds();
    controller.LaunchWeapon();
    if (Rounds() > before) shots.push_back(world_.time().time);
    Frames(1);
  }
  // Stops here if too few shots were recorded, since the loop below would pass without checking
  // anything on an empty list.
  ASSERT_GE(shots.size(), 4u);
  for (size_t i = 1; i < shots.size(); ++i) {
    // The lower bound is twice the fire rate, 0.2 s. An attempt is made once a frame, so a shot
    // can come at most one frame late, at 0.22 s; 1e-4 absorbs float rounding.
    EXPECT_GT(shots[i] - shots[i - 1], 0.2f - 1e-4f);
    EXPECT_LT(shots[i] - shots[i - 1], 0.2f + 0.02f + 1e-4f);
  }
}

TEST_F(WeaponsTest, OneShotOfThreeProjectilesUsesOneRound) {
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  gun.NumBullet = 3;
  Frames(10);
  controller.LaunchWeapon();
  EXPECT_EQ(Rounds(), 3);
  EXPECT_EQ(gun.Ammo, 9);
}

TEST_F(WeaponsTest, MuzzlePointsTakeTurns) {
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  for (float x : {-2.0f, 2.0f}) {
    eng::GameObject& point = world_.CreateObject("Muzzle", &gun.transform());
    point.transform().SetLocalPosition({x, 0, 1});
    gun.MissileOuter.emplace_back(point);
  }
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) {
    // 0.3 s, longer than the 0.2 s between shots, so each launch really fires.
    Frames(15);
    const auto before = world_.FindGameObjectsWithTag("PlayerBullet");
    controller.LaunchWeapon();
    for (eng::GameObject* round : world_.FindGameObjectsWithTag("PlayerBullet")) {
      // Earlier rounds are still in flight, so the new one is found by not being in the list taken
      // before the launch. Its position is read before any frame moves it, which allows the exact
      // comparison below.
      if (std::find(before.begin(), before.end(), round) == before.end()) xs.push_back(round->transform().position().x);
    }
  }
  // The third shot returns to the first muzzle after the second has been used.
  EXPECT_EQ(xs, (std::vector<float>{-2, 2, -2}));
}

TEST_F(WeaponsTest, ReloadStartsAtZeroAndTheGaugeRunsDown) {
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  gun.Ammo = 1;
  gun.ReloadTime = 1;
  Frames(10);
  controller.LaunchWeapon();
  EXPECT_EQ(gun.Ammo, 0);
  // The shot only empties the launcher; the reload begins in the frame that follows, which also
  // sets reloadTimeTemp, the start time used below.
  Frames(1);
  EXPECT_TRUE(gun.Reloading);
  const float started = gun.reloadTimeTemp;
  struct Case {
    float after, process;
  };
  // The gauge is the share of ReloadTime still to go: 0.25 s into a 1 s reload leaves 0.75. The
  // cases must be in rising order, as the clock only moves forward.
  for (const Case& c : {Case{0.25f, 0.75f}, Case{0.5f, 0.5f}, Case{0.8f, 0.2f}}) {
    while (world_.time().time < started + c.after - 1e-4f) Frames(1);
    // One frame is 0.02 of this 1 s reload, so the tolerance is just over that.
    EXPECT_NEAR(gun.ReloadingProcess, c.process, 0.021f) << c.after;  // within one frame
  }
  while (world_.time().time < started + 1.0f + 1e-4f) Frames(1);
  EXPECT_FALSE(gun.Reloading);
  EXPECT_EQ(gun.Ammo, gun.AmmoMax);
}

TEST_F(WeaponsTest, AnInactiveLauncherFiredDirectlyStaysEmptyUntilSelected) {
  WeaponController& controller = Rig(2);
  WeaponLauncher& rockets = *controller.Weapons[1];
  rockets.Ammo = 2;
  // 40 frames are 0.8 s, enough for both rounds at about 0.2 s a shot. Launcher 0 stays current
  // throughout, so launcher 1 is fired without being active.
  for (int i = 0; i < 40; ++i) {
    controller.FireRocket();
    Frames(1);
  }
  EXPECT_EQ(rockets.Ammo, 0);
  EXPECT_FALSE(rockets.Reloading);
  controller.SwitchWeaponUp();
  // Once selected, the launcher starts its reload, and 1.2 s is enough for it to finish.
  Frames(60);
  EXPECT_EQ(rockets.Ammo, rockets.AmmoMax);
}

TEST_F(WeaponsTest, LocksWaitForTimeToLockAndStopShortOfTheSeekerDistance) {
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  gun.Seeker = true;
  gun.TimeToLock = 1;
  gun.SeekerDistance = 50;
  eng::GameObject& edge = world_.CreateObject("Edge");
  edge.tag = "Enemy";
  edge.transform().SetPosition({0, 0, 50});  // exactly at the seeker distance
  eng::GameObject& near = world_.CreateObject("Near");
  near.tag = "Enemy";
  near.transform().SetPosition({1, 0, 30});
  Frames(45);  // 0.9 s
  EXPECT_EQ(gun.target, nullptr);
  Frames(10);
  EXPECT_EQ(gun.target.get(), &near);
  near.transform().SetPosition({30, 0, 1});  // out of the cone
  Frames(1);
  EXPECT_EQ(gun.target, nullptr);
  near.transform().SetPosition({1, 0, 30});
  Frames(25);
  EXPECT_EQ(gun.target, nullptr) << "a new lock waits TimeToLock after the loss";
  Frames(30);
  EXPECT_EQ(gun.target.get(), &near);
  near.SetActive(false);  // back in its pool
  Frames(1);
  EXPECT_EQ(gun.target, nullptr) << "a switched-off target is let go";
}

TEST_F(WeaponsTest, AlarmsStayOnUntilTheLastFollowerCancels) {
  WeaponAlarm& alarm = world_.CreateObject("Hero").AddComponent<WeaponAlarm>();
  std::vector<bool> rocket, radar;
  alarm.OnRocketAlarm.Add([&](bool on) { rocket.push_back(on); });
  alarm.OnRadarAlarm.Add([&](bool on) { radar.push_back(on); });
  eng::GameObject& first = world_.CreateObject("First");
  eng::GameObject& second = world_.CreateObject("Second");
  alarm.StartRocketFollowPlayer(first);
  alarm.StartRocketFollowPlayer(second);
  alarm.CancelRocketFollowPlayer(first);
  // Each start reports true, even when the alarm is already on, while a cancel that leaves a
  // follower reports nothing.
  EXPECT_EQ(rocket, (std::vector<bool>{true, true}));
  alarm.CancelRocketFollowPlayer(first);  // not following any more: nothing
  alarm.CancelRocketFollowPlayer(second);
  EXPECT_EQ(rocket, (std::vector<bool>{true, true, false}));
  alarm.StartFollowPlayer(first);
  alarm.CancelFollowPlayer(first);
  EXPECT_EQ(radar, (std::vector<bool>{true, false}));
}

TEST_F(WeaponsTest, ScreenAimingFollowsThePointerThroughTheCamera) {
  eng::GameObject& eye = world_.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 0, -10});
  eye.AddComponent<eng::Camera>();
  eng::GameObject& left = Box("Left", {-5, 0, 10}, false, {2, 2, 2});
  Box("Right", {5, 0, 10}, false, {2, 2, 2});
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  gun.OnScreenAiming = true;
  // CurrentCamera is used below, so the launcher first gets a frame in which to pick up the
  // camera.
  Frames(1);
  eng::Input& input = eng::Input::Of(world_);
  // Puts the pointer on the screen position of the left box's centre, so the ray through it must
  // hit that box and not the right one.
  input.SetMousePosition({gun.CurrentCamera->WorldToScreenPoint(left.transform().position())});
  Frames(2);
  EXPECT_EQ(gun.AimObject.get(), &left);
  // The box is centred at z = 10 and 2 deep, so the face towards the camera is at 10 - 1 = 9.
  EXPECT_NEAR(gun.AimPoint.z, 9, 1e-3f);
  input.SetMousePosition({0, 0});  // the corner: nothing there
  Frames(2);
  // Pointing at nothing clears the earlier hit instead of keeping the last object.
  EXPECT_EQ(gun.AimObject, nullptr);
}

TEST_F(WeaponsTest, ALauncherWithoutAProjectileSpendsARoundAndFiresNothing) {
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  gun.Missile = {};
  Frames(10);
  controller.LaunchWeapon();
  EXPECT_EQ(gun.Ammo, 9);
  EXPECT_EQ(Rounds(), 0);
}

TEST_F(WeaponsTest, EachShotsFlashAndCasingBelongToTheMuzzleThatFired) {
  world_.templates().Add("Flash", [](eng::GameObject& root) { root.tag = "Flash"; });
  world_.templates().Add("Casing", [](eng::GameObject& root) { root.tag = "Casing"; });
  WeaponController& controller = Rig(1);
  WeaponLauncher& gun = *controller.GetCurrentWeapon();
  gun.Muzzle.name = "Flash";
  gun.Shell.name = "Casing";
  std::vector<eng::GameObject*> muzzles, ejectors;
  // Muzzle and ejector share an x but differ in y and z, so a casing placed at the muzzle would
  // fail the check.
  for (float x : {-2.0f, 2.0f}) {
    eng::GameObject& point = world_.CreateObject("Muzzle", &gun.transform());
    point.transform().SetLocalPosition({x, 0, 1});
    gun.MissileOuter.emplace_back(point);
    muzzles.push_back(&point);
    eng::GameObject& ejector = world_.CreateObject("Ejector", &gun.transform());
    ejector.transform().SetLocalPosition({x, 1, 0});
    gun.ShellOuter.emplace_back(ejector);
    ejectors.push_back(&ejector);
  }
  for (int shot = 0; shot < 2; ++shot) {
    Frames(15);
    controller.LaunchWeapon();
    const auto flashes = world_.FindGameObjectsWithTag("Flash");
    const auto casings = world_.FindGameObjectsWithTag("Casing");
    // Flashes from earlier shots remain, so the count is one more each time. Stopping on a
    // mismatch also keeps back() from being called on an empty list.
    ASSERT_EQ(flashes.size(), static_cast<size_t>(shot + 1));
    // The flash must be a child of the muzzle that fired, while for the casing only the position
    // at the matching ejector is checked.
    EXPECT_EQ(flashes.back()->transform().parent(), &muzzles[static_cast<size_t>(shot)]->transform());
    EXPECT_EQ(casings.back()->transform().position(), ejectors[static_cast<size_t>(shot)]->transform().position());
  }
}

}  // namespace
}  // namespace game::test
