#pragma once
// A weapon set: an ordered list of launchers of which exactly one is current. Switches on the
// input codes WeaponSwitchDown / WeaponSwitchUp (wrapping both ways), fires the current one on
// LaunchWeapon, and tells OnChangeCurrentWeapon after every switch. An empty set has no current
// weapon: switching and firing do nothing.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shared/ActionModel.h"
#include "game/shared/CallbackList.h"
#include "game/weapons/WeaponLauncher.h"

namespace game::weapons {

class WeaponController : public ActionModel {
 public:
  std::vector<std::string> TargetTag{"Enemy"};       // copied to every launcher
  std::vector<eng::Ref<WeaponLauncher>> Weapons;      // the set, in order; collected when empty
  int CurrentWeapon = 0;
  bool ShowCrosshair = false;                         // copied to every launcher
  CallbackList<> OnChangeCurrentWeapon;

  void Awake() override;
  void Start() override { SwitchWeapon(0); }

  void SwitchWeapon(int current);
  void SwitchWeaponUp() { SwitchWeapon(CurrentWeapon + 1); }
  void SwitchWeaponDown() { SwitchWeapon(CurrentWeapon - 1); }
  WeaponLauncher* GetCurrentWeapon() const;
  void ActivateCurrentWeapon(bool isActivate);
  void LaunchWeapon();
  void LaunchWeapon(int index);
  void FireBullet() { Fire(0); }
  void EagleFire() { Fire(0); }
  void FireRocket() { Fire(1); }
  void ApplyPhysicActions(const ActionList& actions) override;

 private:
  WeaponLauncher* At(int index) const;
  void Fire(int index);
  void ShareSettings();
};

}  // namespace game::weapons
