#pragma once
// The attitude display on the HUD: a pitch bar that moves up and down and a roll bar that turns,
// with the vehicle's pitch and roll printed in whole degrees ("12*": the star stands for the
// degree sign). Nose down and right wing down read positive.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class GyroscopeViewController : public eng::Component {
 public:
  static constexpr float kPitchBarScale = 1.5f;  // pixels per degree

  eng::Ref<eng::GameObject> TargetPlayer;  // the vehicle
  eng::Ref<eng::Text> VerticalAngle;
  eng::Ref<eng::Text> HorisontalAngle;
  eng::Ref<eng::GameObject> Vertical;     // the pitch bar
  eng::Ref<eng::GameObject> Horisontal;   // the roll bar

  void Update() override;

  // "{0}*" with the angle truncated toward zero.
  static std::string Label(float degrees);
};

}  // namespace game
