/*
 * Keeps the launcher set and its current index, and turns input codes and fire calls into calls on
 * single launchers. A lookup goes through At, which gives null for a bad index, so callers need
 * only one test.
 */
#include "game/weapons/WeaponController.h"

#include "engine/core/GameObject.h"

namespace game::weapons {

void WeaponController::Awake() {
  if (!Weapons.empty()) {
    ShareSettings();
    return;
  }
  for (WeaponLauncher* launcher : gameObject().GetComponentsInChildren<WeaponLauncher>()) Weapons.emplace_back(launcher);
  if (Weapons.empty()) return;
  ShareSettings();
  SwitchWeapon(0);
}

// The launchers get copies in Awake, so tags changed on the controller afterwards do not reach
// them.
void WeaponController::ShareSettings() {
  for (const auto& weapon : Weapons) {
    if (!weapon) continue;
    weapon->TargetTag = TargetTag;
    weapon->ShowCrosshair = ShowCrosshair;
  }
}

WeaponLauncher* WeaponController::At(int index) const {
  if (index < 0 || index >= static_cast<int>(Weapons.size())) return nullptr;
  return Weapons[static_cast<size_t>(index)].get();
}

// The old weapon is switched off before CurrentWeapon changes, since ActivateCurrentWeapon acts on
// that index. With three weapons, -1 selects 2 and 3 selects 0.
void WeaponController::SwitchWeapon(int current) {
  if (Weapons.empty()) return;  // no current weapon to switch to (an index of -1 would pass as one)
  ActivateCurrentWeapon(false);
  const int count = static_cast<int>(Weapons.size());
  CurrentWeapon = current < 0 ? count - 1 : (current >= count ? 0 : current);
  ActivateCurrentWeapon(true);
  OnChangeCurrentWeapon.Invoke();
}

WeaponLauncher* WeaponController::GetCurrentWeapon() const { return At(CurrentWeapon); }

void WeaponController::ActivateCurrentWeapon(bool isActivate) {
  if (WeaponLauncher* current = GetCurrentWeapon()) current->OnActive = isActivate;
}

void WeaponController::LaunchWeapon() {
  if (WeaponLauncher* current = GetCurrentWeapon()) current->Shoot();
}

void WeaponController::LaunchWeapon(int index) {
  CurrentWeapon = index;
  if (WeaponLauncher* chosen = At(index)) chosen->Shoot();
}

// Fires a fixed slot without changing CurrentWeapon.
void WeaponController::Fire(int index) {
  if (WeaponLauncher* launcher = At(index)) launcher->Shoot();
}

// Codes apply in list order, each moving one slot, so a down and an up cancel out.
void WeaponController::ApplyPhysicActions(const ActionList& actions) {
  for (const ActionCode code : actions) {
    if (code == ActionCode::WeaponSwitchDown) SwitchWeaponDown();
    else if (code == ActionCode::WeaponSwitchUp) SwitchWeaponUp();
  }
}

}  // namespace game::weapons
