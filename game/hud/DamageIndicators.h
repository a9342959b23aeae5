#pragma once
// Where the hero's recent hurts came from, as angles around the screen's centre: each hit with a
// known source shows an indicator pointing at it, relative to the camera's heading, which fades
// out. The angles follow the camera as it turns. A hit close in angle to a shown indicator
// refreshes it; with every slot in use the faintest one gives way. A fixed set of slots: nothing
// is allocated.

#include <array>

#include "engine/math/Math.h"
#include "game/hud/FeedbackTuning.h"

namespace game {

class DamageIndicators {
 public:
  static constexpr int kSlots = 4;

  struct Indicator {
    bool active = false;
    eng::Vec3 source{0.0f};  // world position of what hurt the hero
    float angle = 0;         // degrees clockwise from straight ahead: 90 right, -90 left, 180 behind
    float timeLeft = 0;      // seconds
  };

  // Degrees clockwise (seen from above) from the flat `heading` to the flat direction from
  // `from` to `to`; 0 when either has no horizontal extent.
  static float AngleTo(const eng::Vec3& heading, const eng::Vec3& from, const eng::Vec3& to);

  void Add(const FeedbackTuning& tuning, const eng::Vec3& source, const eng::Vec3& hero, const eng::Vec3& heading);
  // Fades by `seconds` and points the shown ones anew from `hero` along `heading`.
  void Step(float seconds, const eng::Vec3& hero, const eng::Vec3& heading);
  void Clear() { slots_ = {}; }

  const std::array<Indicator, kSlots>& slots() const { return slots_; }
  // 0..1: how strongly slot `i` shows.
  float Alpha(const FeedbackTuning& tuning, int i) const;
  int activeCount() const;

 private:
  std::array<Indicator, kSlots> slots_{};
};

}  // namespace game
