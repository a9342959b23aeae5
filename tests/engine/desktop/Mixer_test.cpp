// The mixer plays the game's voices as the Audio system lists them: pitch, volume, pauses,
// stops, loops and distance.

#include "engine/desktop/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng::desktop {
namespace {

constexpr int kRate = 1000;  // a small rate keeps buffers readable

// A clip of `seconds` of constant 0.5, so rendered values show gain directly.
AudioClipRef Clip(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "flat";
  clip->length = seconds;
  return clip;
}

class MixerTest : public ::testing::Test {
 protected:
  void Sync(const std::vector<Voice>& voices, Vec3 listener = Vec3(0)) {
    mixer_.Sync(voices, listener, [](const AudioClipRef& clip) {
      return std::make_shared<const std::vector<float>>(static_cast<size_t>(clip->length * kRate), 0.5f);
    });
  }
  // Renders `frames` and returns the left channel.
  std::vector<float> Render(int frames) {
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    mixer_.Render(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
    return left;
  }
  static Voice Playing(VoiceId id, AudioClipRef clip) {
    Voice v;
    v.id = id;
    v.clip = std::move(clip);
    return v;
  }
  static int Sounding(const std::vector<float>& samples) {
    int n = 0;
    for (float s : samples) n += std::fabs(s) > 1e-4f ? 1 : 0;
    return n;
  }

  Mixer mixer_{kRate};
};

TEST_F(MixerTest, PitchSetsHowLongAClipLastsAndVolumeHowLoud) {
  Voice v = Playing(1, Clip(0.1f));  // 100 samples
  v.pitch = 2;
  v.volume = 0.5f;
  Sync({v});
  const std::vector<float> out = Render(200);
  EXPECT_EQ(Sounding(out), 50);
  EXPECT_NEAR(out[0], std::tanh(0.25f), 1e-5f);
  EXPECT_EQ(mixer_.voiceCount(), 0u);
}

TEST_F(MixerTest, PausedVoicesHoldTheirPlaceAndResume) {
  Voice v = Playing(1, Clip(0.1f));
  Sync({v});
  EXPECT_EQ(Sounding(Render(40)), 40);
  v.paused = true;  // the global pause, as the Audio system reports it
  Sync({v});
  EXPECT_EQ(Sounding(Render(40)), 0);
  v.paused = false;
  Sync({v});
  EXPECT_EQ(Sounding(Render(100)), 60);  // the rest of the clip, not a restart
}

TEST_F(MixerTest, AVoiceLeavingTheListStopsUnlessItIsAOneShotAboutToEnd) {
  Voice music = Playing(1, Clip(10));
  music.loop = true;
  Voice shot = Playing(2, Clip(0.3f));
  Sync({music, shot});
  Render(200);  // the shot has 0.1 s left: within the play-out time
  Sync({});
  EXPECT_EQ(Sounding(Render(200)), 100);  // the shot's tail, the music stopped at once

  Voice longShot = Playing(3, Clip(1));
  Sync({longShot});
  Render(100);
  Sync({});  // stopped with 0.9 s to go
  EXPECT_EQ(Sounding(Render(100)), 0);
}

TEST_F(MixerTest, AOneShotThatEndedHereIsNotRestartedWhileTheGameStillListsIt) {
  const Voice v = Playing(1, Clip(0.05f));
  Sync({v});
  Render(100);
  Sync({v});  // the game's clock is a little behind the sound card's
  EXPECT_EQ(Sounding(Render(100)), 0);
}

TEST_F(MixerTest, LoopsWrapAndPlacedSoundsFadeWithDistance) {
  Voice loop = Playing(1, Clip(0.05f));
  loop.loop = true;
  Sync({loop});
  EXPECT_EQ(Sounding(Render(500)), 500);

  Voice far = Playing(2, Clip(1));
  far.spatialBlend = 1;
  far.position = Vec3(0, 0, Mixer::kHalfVolumeDistance);
  Sync({far});
  const std::vector<float> out = Render(1);
  EXPECT_NEAR(out[0], std::tanh(0.25f), 1e-4f);  // half of 0.5, alone now that the loop is stopped
}

}  // namespace
}  // namespace eng::desktop
