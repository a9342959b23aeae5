#include "game/enemies/TurretGun.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/shared/IWeapon.h"
#include "game/weapons/weaponFire.h"

namespace game {

TurretGun::TurretGun() { OnMessage("FireShot", &TurretGun::FireShot); }

void TurretGun::FireShot() {
  if (IWeapon* gun = gameObject().GetComponent<IWeapon>()) {
    gun->Fire();
    ++shots_;
  } else if (weaponFire* shellGun = gameObject().GetComponent<weaponFire>()) {
    shellGun->fire();  // a tank's shell gun
    ++shots_;
  }
  if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool("Fire", false);
}

}  // namespace game
