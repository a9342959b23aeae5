/*
 * Turns the vehicle's attitude into HUD bar positions and labels each frame, measuring both angles
 * against world up, so heading has no effect.
 */
#include "game/hero/GyroscopeViewController.h"

#include <string>

#include "engine/core/GameObject.h"

namespace game {

std::string GyroscopeViewController::Label(float degrees) { return std::to_string(static_cast<int>(degrees)) + "*"; }

void GyroscopeViewController::Update() {
  if (!TargetPlayer) return;
  const eng::Transform& vehicle = TargetPlayer->transform();
  // A level nose is 90 degrees from up and reads 0; 12 degrees down gives 102 - 90 = 12, putting
  // the bar at 18.
  const float pitch = eng::math::Angle(eng::math::kUp, vehicle.forward()) - 90;
  const float roll = eng::math::Angle(eng::math::kUp, vehicle.right()) - 90;
  if (Vertical && Horisontal) {
    const eng::Vec3 rollBar = Horisontal->transform().localPosition();
    Vertical->transform().SetLocalPosition({rollBar.x, pitch * kPitchBarScale, rollBar.z});
  }
  if (VerticalAngle) VerticalAngle->text = Label(pitch);
  if (Horisontal) Horisontal->transform().SetLocalRotation(eng::math::AngleAxis(-roll, {0, 0, 1}));
  if (HorisontalAngle) HorisontalAngle->text = Label(roll);
}

}  // namespace game
