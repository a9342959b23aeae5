/*
 * Keeps a set of playing sounds in step with the game's voices and sums them into one stereo
 * block. Sync matches entries to voices by id, starts the missing ones and drops or releases those
 * whose voice is gone. Render moves the cursors on and removes what has run out. It notes those
 * ids in ended_, so that Sync does not restart a sound that finished while still listed.
 */
#include "engine/desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng::desktop {
namespace {

// A one-shot that leaves the list with less than this left plays out (seconds).
constexpr double kPlayOutSeconds = 0.15;

// At full blend, 25 m gives 1 / (1 + 1) = 0.5 and 75 m gives 0.25; half blend at 25 m gives 0.75.
float SpatialGain(const Voice& v, const Vec3& listener) {
  const float distance = glm::distance(v.position, listener);
  const float placed = 1.0f / (1.0f + distance / Mixer::kHalfVolumeDistance);
  return math::LerpUnclamped(1.0f, placed, math::Clamp01(v.spatialBlend));
}

}  // namespace

void Mixer::Sync(const std::vector<Voice>& voices, const Vec3& listener,
                 const std::function<Samples(const AudioClipRef&)>& samplesFor) {
  // An entry counts as gone until the list below claims it again.
  for (Playing& p : voices_) p.released = true;
  std::erase_if(ended_, [&](VoiceId id) {
    return std::none_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
  });
  for (const Voice& v : voices) {
    if (!v.clip || std::find(ended_.begin(), ended_.end(), v.id) != ended_.end()) continue;
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Playing& p) { return p.id == v.id; });
    if (it == voices_.end()) {
      Playing started;
      started.id = v.id;
      started.samples = samplesFor(v.clip);
      // Render reads the samples unchecked and wraps by their length, so an entry without any must
      // not get in.
      if (!started.samples || started.samples->empty()) continue;
      started.cursor = v.cursor * rate_;
      voices_.push_back(std::move(started));
      it = voices_.end() - 1;
    }
    it->released = false;
    it->gain = math::Clamp01(v.volume) * SpatialGain(v, listener);
    it->pitch = std::fabs(v.pitch);
    it->loop = v.loop;
    it->paused = v.paused;
  }
  // At a rate of 48000, a released one-shot with 4800 samples left has 0.1 s to go and stays;
  // released loops and paused sounds go at once.
  std::erase_if(voices_, [&](const Playing& p) {
    if (!p.released) return false;
    const double left = (static_cast<double>(p.samples->size()) - p.cursor) / rate_;
    return p.loop || p.paused || left > kPlayOutSeconds;
  });
}

void Mixer::Render(float* stereo, int frames) {
  std::fill(stereo, stereo + static_cast<size_t>(frames) * 2, 0.0f);
  for (Playing& p : voices_) {
    if (p.paused || p.pitch <= 0) continue;
    const std::vector<float>& s = *p.samples;
    const double length = static_cast<double>(s.size());
    for (int f = 0; f < frames; ++f) {
      if (p.cursor >= length) {
        if (!p.loop) break;
        p.cursor = std::fmod(p.cursor, length);
      }
      const size_t i = static_cast<size_t>(p.cursor);
      const float frac = static_cast<float>(p.cursor - static_cast<double>(i));
      // A loop blends its last sample into its first, a one-shot into silence.
      const float next = i + 1 < s.size() ? s[i + 1] : (p.loop ? s[0] : 0.0f);
      const float value = (s[i] + (next - s[i]) * frac) * p.gain;
      stereo[2 * f] += value;
      stereo[2 * f + 1] += value;
      p.cursor += p.pitch;
    }
  }
  std::erase_if(voices_, [&](const Playing& p) {
    const bool done = !p.loop && p.cursor >= static_cast<double>(p.samples->size());
    if (done && !p.released) ended_.push_back(p.id);
    return done;
  });
  // Many loud voices at once bend softly instead of clipping hard.
  for (int i = 0; i < frames * 2; ++i) stereo[i] = std::tanh(stereo[i]);
}

}  // namespace eng::desktop
