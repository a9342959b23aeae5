#pragma once
// Mixes the game's voices into stereo samples. The game thread brings the mixer in line with
// the Audio system's voice list once per frame (Sync); the sound thread renders from it. The
// caller keeps the two apart (SDL's device lock).
//
// A voice that leaves the list has been stopped, unless it was a one-shot about to end anyway:
// those play out their last moments, so frame timing never clips the tail of a sound.
// Placed voices (spatial blend above 0) fade with distance from the listener.

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng::desktop {

using Samples = std::shared_ptr<const std::vector<float>>;

class Mixer {
 public:
  explicit Mixer(int sampleRate) : rate_(sampleRate) {}

  // `samplesFor` gives the samples of a clip (at the mixer's rate) the first time a voice uses it.
  void Sync(const std::vector<Voice>& voices, const Vec3& listener,
            const std::function<Samples(const AudioClipRef&)>& samplesFor);
  // Writes `frames` stereo frames (left, right interleaved), replacing what was there.
  void Render(float* stereo, int frames);

  size_t voiceCount() const { return voices_.size(); }
  int sampleRate() const { return rate_; }

  // How far away a placed sound is heard at half its volume, metres.
  static constexpr float kHalfVolumeDistance = 25.0f;

 private:
  struct Playing {
    VoiceId id = 0;
    Samples samples;
    double cursor = 0;   // in samples
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool released = false;  // no longer in the game's list: plays out, then goes
  };

  int rate_;
  std::vector<Playing> voices_;
  std::vector<VoiceId> ended_;  // played to the end here while the game still lists them
};

}  // namespace eng::desktop
