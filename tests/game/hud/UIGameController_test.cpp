// The weapons HUD bound to a hero: icon table, ammunition text, reload gauge, hit points, lamps.

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/hero/PlayerController.h"
#include "game/hud/UIGameController.h"
#include "game/weapons/CombatFixture.h"

namespace game::test {
namespace {

using namespace game::weapons;

class HudTest : public CombatFixture {
 protected:
  HudTest() {
    world_.templates().Add("Round", [](eng::GameObject& root) { root.tag = "PlayerBullet"; });
    eng::GameObject& canvas = world_.CreateObject("Canvas");
    hud_ = &canvas.AddComponent<UIGameController>();
    auto text = [&](const char* name) { return eng::Ref<eng::Text>(world_.CreateObject(name, &canvas.transform()).AddComponent<eng::Text>()); };
    auto image = [&](const char* name) { return eng::Ref<eng::Image>(world_.CreateObject(name, &canvas.transform()).AddComponent<eng::Image>()); };
    hud_->PlayerUI = world_.CreateObject("PlayerUI", &canvas.transform());
    hud_->PlayerUI->SetActive(false);
    hud_->EngineForceView = text("EngineForce");
    hud_->BulletCount = text("BulletCount");
    hud_->HpValueText = text("HpValue");
    hud_->WeaponIcon = image("WeaponIcon");
    hud_->ReloadProcess = image("Reload");
    hud_->HpIcon = image("HpIcon");
    hud_->EnemyRadarAlarm = world_.CreateObject("RadarLamp", &canvas.transform());
    hud_->RocketAlarm = world_.CreateObject("RocketLamp", &canvas.transform());
    for (int i = 0; i < 6; ++i) {
      eng::Sprite icon = eng::Sprite::Named("icon" + std::to_string(i));
      icon.name = icon.textureName;
      hud_->WeaponIcons.push_back(icon);
    }
  }
  // A hero with two launchers (Standard, then a rocket), an alarm and 200 hit points in a slider.
  PlayerController& Hero(bool complete = true) {
    eng::World::BuildScope building(world_);
    eng::GameObject& hero = world_.CreateObject("Hero");
    hero.AddComponent<eng::BoxCollider>();
    if (complete) {
      hero.AddComponent<WeaponController>();
      hero.AddComponent<WeaponAlarm>();
      PlayerDamageManager& hp = hero.AddComponent<PlayerDamageManager>();
      eng::Slider& slider = world_.CreateObject("HealthBar").AddComponent<eng::Slider>();
      slider.SetMaxValue(200);
      slider.SetValue(200);
      hp.healthSlider = slider;
      for (WeaponType type : {WeaponType::Standard, WeaponType::WeaponRocket}) {
        WeaponLauncher& gun = world_.CreateObject("Gun", &hero.transform()).AddComponent<WeaponLauncher>();
        gun.WeaponType = type;
        gun.Missile.name = "Round";
      }
    }
    return hero.AddComponent<PlayerController>();
  }

  UIGameController* hud_ = nullptr;
};

TEST(HudIconTable, MapsEachWeaponTypeToItsEntry) {
  const std::pair<WeaponType, int> table[] = {
      {WeaponType::Standard, 5},         {WeaponType::WeaponMinigun, 0}, {WeaponType::WeaponMortar, 2},
      {WeaponType::WeaponMiniRocket, 1}, {WeaponType::WeaponRocket, 3},  {WeaponType::WeaponBomb, 4},
  };
  for (const auto& [type, entry] : table) EXPECT_EQ(UIGameController::IconIndex(type), entry) << static_cast<int>(type);
  EXPECT_EQ(UIGameController::IconIndex(static_cast<WeaponType>(9)), -1);
}

TEST_F(HudTest, BindingShowsThePanelAndTheHitPointsOfThatMoment) {
  PlayerController& hero = Hero();
  hud_->SetPlayer(hero);  // before the hero's first frame: the default 200, not yet the slider
  EXPECT_TRUE(hud_->PlayerUI->activeSelf());
  EXPECT_EQ(hud_->HpValueText->text, "200");
  EXPECT_FALSE(hud_->RocketAlarm->activeSelf());
  Frames(1);
  EXPECT_EQ(hud_->WeaponIcon->sprite.name, "icon5") << "the first switch after binding shows the Standard icon";
  EXPECT_EQ(hud_->BulletCount->text, "10/10");
  hero.gameObject().SendMessage("ApplyDamage", 50);
  EXPECT_EQ(hud_->HpValueText->text, "150");
  EXPECT_FLOAT_EQ(hud_->HpIcon->fillAmount(), 0.75f);
}

TEST_F(HudTest, AmmunitionTextChangesOnlyWithTheWeaponAndTheGaugeFollowsTheReload) {
  PlayerController& hero = Hero();
  hud_->SetPlayer(hero);
  Frames(10);
  WeaponController& weapons = *hero.gameObject().GetComponent<WeaponController>();
  weapons.GetCurrentWeapon()->Ammo = 1;
  weapons.LaunchWeapon();
  EXPECT_EQ(hud_->BulletCount->text, "10/10") << "firing alone does not refresh it";
  Frames(26);
  EXPECT_NEAR(hud_->ReloadProcess->fillAmount(), 0.5f, 0.03f);
  weapons.SwitchWeaponUp();
  EXPECT_EQ(hud_->WeaponIcon->sprite.name, "icon3");
  EXPECT_EQ(hud_->BulletCount->text, "10/10");
  hud_->SwitchUpWeapon();
  EXPECT_EQ(hud_->BulletCount->text, "0/10");
}

TEST_F(HudTest, LampsFollowTheAlarmsAndUnbindingHidesEverything) {
  PlayerController& hero = Hero();
  hud_->SetPlayer(hero);
  WeaponAlarm& alarm = *hero.gameObject().GetComponent<WeaponAlarm>();
  eng::GameObject& first = world_.CreateObject("Missile1");
  eng::GameObject& second = world_.CreateObject("Missile2");
  alarm.StartRocketFollowPlayer(first);
  alarm.StartRocketFollowPlayer(second);
  alarm.CancelRocketFollowPlayer(first);
  EXPECT_TRUE(hud_->RocketAlarm->activeSelf());
  alarm.CancelRocketFollowPlayer(second);
  EXPECT_FALSE(hud_->RocketAlarm->activeSelf());
  alarm.StartFollowPlayer(first);
  EXPECT_TRUE(hud_->EnemyRadarAlarm->activeSelf());
  hud_->DeletePlayer(hero);
  EXPECT_FALSE(hud_->PlayerUI->activeSelf());
  EXPECT_FALSE(hud_->EnemyRadarAlarm->activeSelf());
  alarm.StartRocketFollowPlayer(first);
  EXPECT_FALSE(hud_->RocketAlarm->activeSelf()) << "unsubscribed";
}

// The eagle and the police car are two heroes bound in turn: the one let go of no longer reaches
// the HUD, and a HUD that is gone leaves nothing behind in the hero it showed.
TEST_F(HudTest, BindingAnotherHeroLetsGoOfThePreviousOneAndDestroyingTheHudOfBoth) {
  PlayerController& eagle = Hero();
  PlayerController& car = Hero();
  hud_->SetPlayer(eagle);
  hud_->SetPlayer(car);
  Frames(1);
  eagle.gameObject().SendMessage("ApplyDamage", 50);
  EXPECT_FLOAT_EQ(hud_->HpIcon->fillAmount(), 1.0f) << "the eagle's hit points are not the car's";
  eagle.gameObject().GetComponent<WeaponAlarm>()->StartRocketFollowPlayer(world_.CreateObject("Missile"));
  EXPECT_FALSE(hud_->RocketAlarm->activeSelf());
  car.gameObject().GetComponent<WeaponController>()->GetCurrentWeapon()->Ammo = 3;
  eagle.gameObject().GetComponent<WeaponController>()->SwitchWeaponUp();
  EXPECT_EQ(hud_->BulletCount->text, "10/10") << "the eagle's switch does not refresh the car's count";
  car.gameObject().SendMessage("ApplyDamage", 20);
  EXPECT_EQ(hud_->HpValueText->text, "180");
  EXPECT_FLOAT_EQ(hud_->HpIcon->fillAmount(), 0.9f);

  hud_->SetPlayer(car);  // bound again: still one subscription per event
  const auto& hp = car.gameObject().GetComponent<PlayerDamageManager>()->OnHPChanged;
  EXPECT_EQ(hp.count(), 1);
  world_.Destroy(hud_->gameObject());
  Frames(1);
  EXPECT_EQ(hp.count(), 0);
  EXPECT_EQ(car.gameObject().GetComponent<WeaponAlarm>()->OnRocketAlarm.count(), 0);
  EXPECT_EQ(car.gameObject().GetComponent<WeaponController>()->OnChangeCurrentWeapon.count(), 0);
  car.gameObject().SendMessage("ApplyDamage", 20);  // reaches no freed HUD
}

TEST_F(HudTest, AHeroMissingPartsIsReportedAndTheRestWorks) {
  PlayerController& hero = Hero(false);
  hud_->SetPlayer(hero);
  EXPECT_TRUE(log_.contains("UIGameController:  WeaponController not found"));
  EXPECT_TRUE(log_.contains("UIGameController:  PlayerDamageManager not found"));
  EXPECT_TRUE(log_.contains("UIGameController: WeaponAlarm not found"));
  Frames(2);
  hud_->SwitchUpWeapon();
  EXPECT_TRUE(hud_->PlayerUI->activeSelf());
}

TEST_F(HudTest, InfoToggleHidesAndShowsTheEngineReadout) {
  Frames(1);
  EXPECT_TRUE(hud_->EngineForceView->gameObject().activeSelf());
  hud_->ShowInfo();
  EXPECT_FALSE(hud_->EngineForceView->gameObject().activeSelf());
  hud_->HideInfo();
  EXPECT_TRUE(hud_->EngineForceView->gameObject().activeSelf());
}

TEST_F(HudTest, AWeaponTypeOutsideTheIconTableLeavesTheIcon) {
  PlayerController& hero = Hero();
  hud_->SetPlayer(hero);
  Frames(1);
  WeaponController& weapons = *hero.gameObject().GetComponent<WeaponController>();
  weapons.Weapons[1]->WeaponType = static_cast<WeaponType>(7);
  weapons.SwitchWeaponUp();
  EXPECT_EQ(hud_->WeaponIcon->sprite.name, "icon5");
  EXPECT_TRUE(log_.contains("UIGameController: no icon for weapon type 7"));
}

}  // namespace
}  // namespace game::test
