// Every recipe the game names makes a sound of the clip's length, and the same sound each time.

#include "engine/desktop/ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng::desktop {
namespace {

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

TEST(ClipSynthTest, RecipesSoundForTheClipsLengthWithinRange) {
  for (const char* recipe : {"shot", "explosion", "hum", "click", "music", "warning", "no such recipe"}) {
    const AudioClip clip{std::string("test ") + recipe, 0.5f, recipe, {}, 44100};
    const std::vector<float> samples = SynthesizeClip(clip, 8000);
    EXPECT_EQ(samples.size(), 4000u) << recipe;
    EXPECT_GT(Peak(samples), 0.05f) << recipe << " is silent";
    EXPECT_LE(Peak(samples), 1.0f) << recipe;
    EXPECT_EQ(samples, SynthesizeClip(clip, 8000)) << recipe << " differs between runs";
  }
}

TEST(ClipSynthTest, ClicksAreShortAndHumsLoopWithoutAJump) {
  const std::vector<float> click = SynthesizeClip({"tick", 1, "click", {}, 44100}, 8000);
  EXPECT_GT(Peak(click, 0, 400), 0.1f);
  EXPECT_EQ(Peak(click, 800), 0.0f);  // silence after the tick: a looping clip ticks once a second

  const std::vector<float> hum = SynthesizeClip({"engine", 1, "hum", {90}, 44100}, 8000);
  EXPECT_LT(std::fabs(hum.back() - hum.front()), 0.1f);
}

}  // namespace
}  // namespace eng::desktop
