#include "game/hud/ScreenShake.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Two sines of unrelated frequencies: an irregular wobble within -1..1.
float Wobble(float t, float f1, float f2, float phase) {
  return 0.5f * (std::sin(kTwoPi * f1 * t + phase) + std::sin(kTwoPi * f2 * t + 2.1f * phase + 0.7f));
}

}  // namespace

float ScreenShake::AmplitudeFor(const FeedbackTuning& tuning, float distance, float radius) {
  if (tuning.shakeRange <= 0 || !(distance < tuning.shakeRange)) return 0;
  const float nearness = 1 - std::max(distance, 0.0f) / tuning.shakeRange;
  const float size = tuning.shakeFullRadius > 0 ? eng::math::Clamp01(radius / tuning.shakeFullRadius) : 1.0f;
  return tuning.shakeMaxAmplitude * size * nearness * nearness;
}

float ScreenShake::FlashFor(const FeedbackTuning& tuning, float distance) {
  if (tuning.flashRange <= 0 || !(distance < tuning.flashRange)) return 0;
  return tuning.flashMaxAlpha * (1 - std::max(distance, 0.0f) / tuning.flashRange);
}

void ScreenShake::AddBlast(const FeedbackTuning& tuning, float distance, float radius) {
  const float bound = std::max(tuning.shakeMaxAmplitude, 0.0f);
  amplitude_ = std::min(std::max(amplitude_, AmplitudeFor(tuning, distance, radius)), bound);
  flash_ = std::min(std::max(flash_, FlashFor(tuning, distance)), 1.0f);
  frequency_ = tuning.shakeFrequency;
}

void ScreenShake::Step(const FeedbackTuning& tuning, float seconds) {
  if (seconds <= 0) return;
  const float shakeRate = tuning.shakeSeconds > 0 ? tuning.shakeMaxAmplitude / tuning.shakeSeconds : 1e9f;
  const float flashRate = tuning.flashSeconds > 0 ? tuning.flashMaxAlpha / tuning.flashSeconds : 1e9f;
  amplitude_ = std::max(0.0f, amplitude_ - shakeRate * seconds);
  flash_ = std::max(0.0f, flash_ - flashRate * seconds);
  // The clock runs only while shaking and restarts from still, so a shake always starts the same way.
  clock_ = amplitude_ > 0 ? clock_ + seconds : 0;
}

void ScreenShake::Clear() { *this = ScreenShake(); }

eng::Vec3 ScreenShake::Offset() const {
  if (amplitude_ <= 0) return eng::Vec3(0.0f);
  return {amplitude_ * Wobble(clock_, frequency_, frequency_ * 1.37f, 0.3f),
          amplitude_ * Wobble(clock_, frequency_ * 1.13f, frequency_ * 0.71f, 1.9f), 0};
}

float ScreenShake::RollDegrees(const FeedbackTuning& tuning) const {
  if (amplitude_ <= 0 || tuning.shakeMaxAmplitude <= 0) return 0;
  return tuning.shakeRollDegrees * (amplitude_ / tuning.shakeMaxAmplitude) *
         Wobble(clock_, frequency_ * 0.9f, frequency_ * 0.53f, 2.6f);
}

}  // namespace game
