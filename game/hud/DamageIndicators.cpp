#include "game/hud/DamageIndicators.h"

#include <cmath>
#include <string>

#include "engine/core/Contract.h"

namespace game {

float DamageIndicators::AngleTo(const eng::Vec3& heading, const eng::Vec3& from, const eng::Vec3& to) {
  const eng::Vec2 ahead(heading.x, heading.z);
  const eng::Vec2 toward(to.x - from.x, to.z - from.z);
  const float along = ahead.x * toward.x + ahead.y * toward.y;
  // x right, z forward: a source to the right is a clockwise turn seen from above.
  const float across = toward.x * ahead.y - toward.y * ahead.x;
  if (ahead.x * ahead.x + ahead.y * ahead.y < 1e-12f || toward.x * toward.x + toward.y * toward.y < 1e-12f) return 0;
  return std::atan2(across, along) * eng::math::kRad2Deg;
}

void DamageIndicators::Add(const FeedbackTuning& tuning, const eng::Vec3& source, const eng::Vec3& hero,
                           const eng::Vec3& heading) {
  const float angle = AngleTo(heading, hero, source);
  Indicator* chosen = nullptr;
  for (Indicator& slot : slots_) {
    if (slot.active && std::fabs(eng::math::DeltaAngle(slot.angle, angle)) <= tuning.indicatorMergeDegrees) {
      chosen = &slot;
      break;
    }
  }
  for (Indicator& slot : slots_) {
    if (chosen) break;
    if (!slot.active) chosen = &slot;
  }
  if (!chosen) {
    chosen = &slots_[0];
    for (Indicator& slot : slots_) {
      if (slot.timeLeft < chosen->timeLeft) chosen = &slot;
    }
  }
  *chosen = {true, source, angle, tuning.indicatorSeconds};
}

void DamageIndicators::Step(float seconds, const eng::Vec3& hero, const eng::Vec3& heading) {
  for (Indicator& slot : slots_) {
    if (!slot.active) continue;
    slot.timeLeft -= seconds;
    if (slot.timeLeft <= 0) {
      slot = {};
      continue;
    }
    slot.angle = AngleTo(heading, hero, slot.source);
  }
}

float DamageIndicators::Alpha(const FeedbackTuning& tuning, int i) const {
  if (!eng::contract::Holds(i >= 0 && i < kSlots, [&] {
        return "DamageIndicators::Alpha(" + std::to_string(i) + "): there are " + std::to_string(kSlots) + " slots";
      }))
    return 0;
  const Indicator& slot = slots_[static_cast<size_t>(i)];
  if (!slot.active || tuning.indicatorSeconds <= 0) return 0;
  return eng::math::Clamp01(slot.timeLeft / tuning.indicatorSeconds);
}

int DamageIndicators::activeCount() const {
  int n = 0;
  for (const Indicator& slot : slots_) n += slot.active ? 1 : 0;
  return n;
}

}  // namespace game
