#include "game/hud/UIGameController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunRef.h"
#include "engine/core/StateReport.h"
#include "engine/services/Log.h"
#include "game/hero/PlayerController.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/FloatText.h"
#include "game/shared/SetShown.h"

namespace game {
namespace {
eng::RunRef<UIGameController> latest;

}  // namespace

UIGameController* UIGameController::runtime() { return latest.get(); }

UIGameController::UIGameController() {
  latest = this;
  FlightReadoutDisplay::Offer(this);
  shotFired_ = combat::Of().shotFired.Add([this](const combat::ShotFired& shot) { shotsFired_ += shot.byHero ? 1 : 0; });
  eng::StateReport::Add("weaponsHud", [] {
    const UIGameController* hud = runtime();
    if (!hud) return nlohmann::ordered_json();
    nlohmann::ordered_json out;
    out["bound"] = hud->PlayerUI && hud->PlayerUI->activeSelf();
    out["weaponIcon"] = hud->WeaponIcon ? hud->WeaponIcon->sprite.name : "";
    out["bulletCount"] = hud->BulletCount ? hud->BulletCount->text : "";
    out["reloadFill"] = hud->ReloadProcess ? hud->ReloadProcess->fillAmount() : 0.0f;
    out["hpText"] = hud->HpValueText ? hud->HpValueText->text : "";
    out["hpFill"] = hud->HpIcon ? hud->HpIcon->fillAmount() : 0.0f;
    out["radarAlarm"] = hud->EnemyRadarAlarm && hud->EnemyRadarAlarm->activeSelf();
    out["rocketAlarm"] = hud->RocketAlarm && hud->RocketAlarm->activeSelf();
    const weapons::WeaponLauncher* current = hud->WeaponController ? hud->WeaponController->GetCurrentWeapon() : nullptr;
    out["currentWeapon"] = current ? static_cast<int>(current->WeaponType) : -1;
    out["shotsFired"] = hud->shotsFired();
    const eng::GameObject* aimed = hud->aimTarget();
    out["aimTarget"] = aimed ? nlohmann::ordered_json(aimed->name) : nlohmann::ordered_json();
    if (const HeroAim* aim = hud->aim_.get()) {
      const eng::Vec3& at = aim->aimPoint();
      out["aimPoint"] = {std::round(at.x * 100) / 100, std::round(at.y * 100) / 100, std::round(at.z * 100) / 100};
    }
    return out;
  });
}

void UIGameController::OnDestroy() {
  // The hero may outlive the HUD: its notifications must not reach a freed one.
  Unsubscribe();
  combat::Of().shotFired.Remove(shotFired_);
  FlightReadoutDisplay::Withdraw(this);
  if (latest.get() == this) {
    latest = nullptr;
    eng::StateReport::Remove("weaponsHud");
  }
}

void UIGameController::Start() { ShowInfoPanel(false); }

int UIGameController::IconIndex(weapons::WeaponType type) {
  switch (type) {
    case weapons::WeaponType::Standard: return 5;
    case weapons::WeaponType::WeaponMinigun: return 0;
    case weapons::WeaponType::WeaponMortar: return 2;
    case weapons::WeaponType::WeaponMiniRocket: return 1;
    case weapons::WeaponType::WeaponRocket: return 3;
    case weapons::WeaponType::WeaponBomb: return 4;
  }
  return -1;
}

void UIGameController::SetPlayer(PlayerController& player) {
  // The hero switch binds the eagle and the police car in turn: the one let go of stops reaching us.
  Unsubscribe();
  SetShown(PlayerUI, true);
  eng::GameObject& hero = player.gameObject();
  WeaponController = hero.GetComponentInChildren<weapons::WeaponController>();
  WeaponAlarm = hero.GetComponentInChildren<weapons::WeaponAlarm>();
  PlayerDamageManager = hero.GetComponentInChildren<weapons::PlayerDamageManager>();
  aim_ = hero.GetComponentInChildren<HeroAim>();
  if (WeaponController) {
    weaponChange_ = WeaponController->OnChangeCurrentWeapon.Add([this] { OnChangeCurrentWeapon(); });
  } else {
    eng::Log::Warning("UIGameController:  WeaponController not found");
  }
  if (PlayerDamageManager) {
    hpChange_ = PlayerDamageManager->OnHPChanged.Add([this](float percent) { PlayerHPChanged(percent); });
    if (HpValueText) HpValueText->text = FloatText(PlayerDamageManager->HP);
    if (HpIcon) HpIcon->SetFillAmount(1);
  } else {
    eng::Log::Warning("UIGameController:  PlayerDamageManager not found");
  }
  if (WeaponAlarm) {
    radar_ = WeaponAlarm->OnRadarAlarm.Add([this](bool on) { SetRadarAlarm(on); });
    rocket_ = WeaponAlarm->OnRocketAlarm.Add([this](bool on) { SetRocketAlarm(on); });
    SetShown(RocketAlarm, false);
    SetShown(EnemyRadarAlarm, false);
  } else {
    eng::Log::Warning("UIGameController: WeaponAlarm not found");
  }
}

void UIGameController::DeletePlayer(PlayerController&) {
  SetShown(PlayerUI, false);
  SetShown(RocketAlarm, false);
  SetShown(EnemyRadarAlarm, false);
  Unsubscribe();
}

void UIGameController::Unsubscribe() {
  if (PlayerDamageManager) PlayerDamageManager->OnHPChanged.Remove(hpChange_);
  if (WeaponController) WeaponController->OnChangeCurrentWeapon.Remove(weaponChange_);
  if (WeaponAlarm) {
    WeaponAlarm->OnRadarAlarm.Remove(radar_);
    WeaponAlarm->OnRocketAlarm.Remove(rocket_);
  }
  weaponChange_ = hpChange_ = radar_ = rocket_ = 0;
}

void UIGameController::PlayerHPChanged(float percent) {
  if (!PlayerDamageManager) return;
  if (HpValueText) HpValueText->text = FloatText(PlayerDamageManager->HP);
  if (HpIcon) HpIcon->SetFillAmount(percent);
}

void UIGameController::OnChangeCurrentWeapon() {
  const weapons::WeaponLauncher* w = WeaponController ? WeaponController->GetCurrentWeapon() : nullptr;
  if (!w) return;
  const int icon = IconIndex(w->WeaponType);
  if (icon >= 0 && icon < static_cast<int>(WeaponIcons.size())) {
    if (WeaponIcon) WeaponIcon->sprite = WeaponIcons[static_cast<size_t>(icon)];
  } else if (!reportedIcon_) {
    reportedIcon_ = true;  // a weapon type the icon table cannot show: the icon stays as it is
    eng::Log::Warning("UIGameController: no icon for weapon type " + std::to_string(static_cast<int>(w->WeaponType)) +
                      " (WeaponIcons holds " + std::to_string(WeaponIcons.size()) + ")");
  }
  shownAmmo_ = shownAmmoMax_ = -1;
  ShowAmmo(*w);
}

void UIGameController::ShowAmmo(const weapons::WeaponLauncher& current) {
  if (!BulletCount || (current.Ammo == shownAmmo_ && current.AmmoMax == shownAmmoMax_)) return;
  shownAmmo_ = current.Ammo;
  shownAmmoMax_ = current.AmmoMax;
  char text[32];
  if (current.Ammo <= 0 && current.AmmoMax <= 0) {
    // Nothing to reload either: said once, until the weapon changes.
    std::snprintf(text, sizeof text, "无弹药");
  } else {
    std::snprintf(text, sizeof text, "%d/%d", current.Ammo, current.AmmoMax);
  }
  BulletCount->text.assign(text);
}

const eng::GameObject* UIGameController::aimTarget() const {
  const HeroAim* aim = aim_.get();
  return aim ? aim->target() : nullptr;
}

void UIGameController::Update() {
  const weapons::WeaponLauncher* current = WeaponController ? WeaponController->GetCurrentWeapon() : nullptr;
  if (!current) return;
  ShowAmmo(*current);
  if (ReloadProcess) ReloadProcess->SetFillAmount(1 - current->ReloadingProcess);
}

void UIGameController::SetRadarAlarm(bool isActivate) { SetShown(EnemyRadarAlarm, isActivate); }
void UIGameController::SetRocketAlarm(bool isActivate) { SetShown(RocketAlarm, isActivate); }

void UIGameController::SwitchUpWeapon() {
  if (WeaponController) WeaponController->SwitchWeaponUp();
}

void UIGameController::ShowInfoPanel(bool isShow) {
  if (EngineForceView) EngineForceView->gameObject().SetActive(!isShow);
}

}  // namespace game
