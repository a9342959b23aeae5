#pragma once
// The view's jolt from explosions near the hero, and the white flash of the very near ones. A blast
// raises the shake to what its distance and size give (never above the bound, and a smaller blast
// never lowers a larger shake); the shake then settles at a steady rate. The wobble is a fixed sum of
// sines of the shake's own clock, so headless runs repeat exactly and the game's random source is
// left alone.

#include "engine/math/Math.h"
#include "game/hud/FeedbackTuning.h"

namespace game {

class ScreenShake {
 public:
  // The amplitude (scene units) a blast of `radius` at `distance` from the hero gives: largest at
  // distance 0, falling to 0 at the tuning's range and beyond.
  static float AmplitudeFor(const FeedbackTuning& tuning, float distance, float radius);
  // The flash opacity a blast at `distance` gives: 0 beyond the flash range.
  static float FlashFor(const FeedbackTuning& tuning, float distance);

  void AddBlast(const FeedbackTuning& tuning, float distance, float radius);
  // Settles by `seconds` of game time.
  void Step(const FeedbackTuning& tuning, float seconds);
  void Clear();

  float amplitude() const { return amplitude_; }
  float flashAlpha() const { return flash_; }
  // The view's offset in camera space (x right, y up; each within the amplitude) and its roll in
  // degrees, now.
  eng::Vec3 Offset() const;
  float RollDegrees(const FeedbackTuning& tuning) const;

 private:
  float amplitude_ = 0;
  float flash_ = 0;
  float clock_ = 0;       // seconds the shake has run, for its wobble
  float frequency_ = 14;  // the tuning's, kept for Offset
};

}  // namespace game
