#include "game/enemies/TurretGun.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/shared/IWeapon.h"

namespace game {

TurretGun::TurretGun() { OnMessage("FireShot", &TurretGun::FireShot); }

void TurretGun::FireShot() {
  if (IWeapon* gun = gameObject().GetComponent<IWeapon>()) {
    gun->Fire();
    ++shots_;
  }
  if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool("Fire", false);
}

}  // namespace game
