#pragma once
// A turret's gun: its firing animation calls "FireShot" (an animation event), which fires the gun
// on the same object (a droid weapon, or a tank's shell gun) and lowers the animator's "Fire" again, so that each shot is one order of
// the turret. The turret itself only ever raises "Fire".

#include "engine/core/Component.h"

namespace game {

class TurretGun : public eng::Component {
 public:
  TurretGun();
  void FireShot();
  int shots() const { return shots_; }

 private:
  int shots_ = 0;
};

}  // namespace game
