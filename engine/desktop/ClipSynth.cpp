/*
 * Synthesizes the samples of an audio clip from its recipe name and parameters. SynthesizeClip
 * sizes a zeroed buffer from the clip's length, lets one generator fill it, and clamps the result.
 * Noise is seeded from the clip's name, so the same clip gives the same sound each time.
 */
#include "engine/desktop/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace eng::desktop {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small deterministic noise source (xorshift), seeded per clip.
class Noise {
 public:
  // Xorshift would stay at zero forever if it started there, so a zero seed is replaced.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state to the range -1 to 1; a state of 2147483648 gives 0.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// 32-bit FNV-1a. The cast to an unsigned byte gives the same hash whether char is signed or not.
uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

float Param(const AudioClip& clip, size_t i, float fallback) { return i < clip.params.size() ? clip.params[i] : fallback; }

void Shot(const AudioClip& clip, int rate, std::vector<float>& out) {
  Noise noise(Hash(clip.name));
  const double thump = Param(clip, 0, 120);
  float low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    low += 0.25f * (noise.Next() - low);  // a little low-passed for body
    const float crack = noise.Next() * static_cast<float>(std::exp(-t * 60));
    const float body = low * static_cast<float>(std::exp(-t * 18));
    // The pitch falls as the shot rings: phase grows with t * (1 - t), so the frequency is thump *
    // (1 - 2t), or 120 Hz at the start and 96 Hz after 0.1 s.
    const float boom = static_cast<float>(std::sin(kTwoPi * thump * t * (1 - t)) * std::exp(-t * 25));
    out[i] = 0.45f * crack + 0.5f * body + 0.5f * boom;
  }
}

void Explosion(const AudioClip& clip, int rate, std::vector<float>& out) {
  Noise noise(Hash(clip.name));
  const float darkness = std::clamp(Param(clip, 0, 0.7f), 0.0f, 1.0f);
  // The filter coefficient: darker means smaller, and so a lower cutoff. The default 0.7 gives
  // 0.08, and full darkness 0.02.
  const float k = 0.02f + 0.2f * (1 - darkness);
  float a = 0, b = 0;
  const double length = std::max(static_cast<double>(out.size()) / rate, 0.05);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    a += k * (noise.Next() - a);
    b += k * (a - b);  // two poles: a deep rumble
    const double attack = std::min(t / 0.01, 1.0);
    // Scaled by the length, so that a clip of any duration above the 0.05 s floor fades to about
    // e^-9 by its end.
    const double decay = std::exp(-t * 4.5 / length * 2);
    out[i] = static_cast<float>(b * 6 * attack * decay);
  }
}

void Hum(const AudioClip& clip, int rate, std::vector<float>& out) {
  const double length = static_cast<double>(out.size()) / rate;
  // Whole cycles over the clip, so that a looping hum has no click at the seam.
  const double cycles = std::max(1.0, std::round(Param(clip, 0, 90) * length));
  // The pitch bends slightly to fit: 90 Hz over 0.51 s is 45.9 cycles, rounded to 46, which gives
  // about 90.2 Hz.
  const double f = cycles / length;
  for (size_t i = 0; i < out.size(); ++i) {
    const double phase = kTwoPi * f * static_cast<double>(i) / rate;
    // The wobble also makes a whole number of turns over the clip, about six per second, so it
    // meets itself at the seam.
    const double wobble = 0.15 * std::sin(phase / cycles * std::max(1.0, std::round(length * 6)));
    out[i] = static_cast<float>(0.35 * std::sin(phase) + 0.2 * std::sin(2 * phase + wobble) + 0.1 * std::sin(3 * phase) +
                                0.05 * std::sin(5 * phase));
  }
}

void Click(const AudioClip& clip, int rate, std::vector<float>& out) {
  const double f = Param(clip, 0, 1000);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The rest of the buffer is already zero, so stopping early leaves silence.
    if (t > 0.06) break;
    out[i] = static_cast<float>(0.6 * std::sin(kTwoPi * f * t) * std::exp(-t * 70));
  }
}

// A plucked note with a soft attack, added into `out` from `start` samples.
void Note(std::vector<float>& out, size_t start, double seconds, double hz, float gain, int rate) {
  // Cut to what is left of the buffer; a start at or past its end gives no samples.
  const size_t n = std::min(out.size() - std::min(start, out.size()), static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double env = std::min(t / 0.01, 1.0) * std::exp(-t * 3.0 / seconds);
    const double phase = kTwoPi * hz * t;
    out[start + i] += static_cast<float>(gain * env * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)));
  }
}

// Equal temperament around note 69 at 440 Hz; note 60 comes out near 261.6 Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Music(const AudioClip& clip, int rate, std::vector<float>& out) {
  const int tune = static_cast<int>(Param(clip, 0, 0));
  Noise pick(Hash(clip.name) + static_cast<uint32_t>(tune) * 7919u);
  static const int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
  static const int kChords[][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};  // I vi IV V
  const double beat = tune == 1 ? 0.15 : 0.25;
  const size_t step = static_cast<size_t>(beat * rate);
  const int root = 60;
  for (size_t i = 0, n = 0; i < out.size(); i += step, ++n) {
    // Eight steps make a bar and the four chords repeat, so step 32 is back on the first chord.
    const int bar = static_cast<int>(n / 8) % 4;
    if (n % 8 == 0) {
      for (int c : kChords[bar]) Note(out, i, beat * 8, Midi(root - 12 + c), 0.08f, rate);
    }
    // Outside the fanfare, noise from -1 to 1 is mapped to 0 to 7.99 and truncated, which keeps
    // the index within the eight notes: a draw of 0 gives 3.
    int degree;
    if (tune == 1) degree = static_cast<int>(std::min<size_t>(n, 7));  // rising fanfare
    else degree = static_cast<int>((pick.Next() * 0.5f + 0.5f) * 7.99f);
    // Outside the fanfare, odd steps sound only when a second draw exceeds 0.2, about four times
    // in ten. A note lasts 1.8 steps and overlaps the next, which works because Note adds to the
    // buffer.
    if (tune == 1 || n % 2 == 0 || pick.Next() > 0.2f) Note(out, i, beat * 1.8, Midi(root + kPentatonic[degree]), 0.12f, rate);
  }
}

// A warning: `count` short square-ish tones of `hz` (params: hz, count), each with a quick
// attack and release so that it does not click.
void Warning(const AudioClip& clip, int rate, std::vector<float>& out) {
  const double f = Param(clip, 0, 880);
  // At least one tone, since the count divides the length below.
  const int count = std::max(1, static_cast<int>(Param(clip, 1, 2)));
  const double length = static_cast<double>(out.size()) / rate;
  // A one-second clip with two tones has slots of 0.5 s, each with 0.3 s of sound and 0.2 s of
  // silence.
  const double slot = length / count, tone = slot * 0.6;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double in = std::fmod(t, slot);
    if (in > tone) continue;
    // The smallest of the three wins: a 5 ms rise, a 10 ms fall before the tone ends, and full
    // level between.
    const double env = std::min({in / 0.005, (tone - in) / 0.01, 1.0});
    const double phase = kTwoPi * f * t;
    out[i] = static_cast<float>(0.3 * env * (std::sin(phase) + 0.33 * std::sin(3 * phase) + 0.2 * std::sin(5 * phase)));
  }
}

void Beep(int rate, std::vector<float>& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] = static_cast<float>(0.3 * std::sin(kTwoPi * 440 * t) * std::exp(-t * 8));
  }
}

}  // namespace

std::vector<float> SynthesizeClip(const AudioClip& clip, int sampleRate) {
  // A zero or negative length still yields one sample, so the generators never divide by a zero
  // length.
  const size_t count = std::max<size_t>(1, static_cast<size_t>(std::max(clip.length, 0.0f) * sampleRate));
  std::vector<float> out(count, 0.0f);
  const std::string_view recipe = clip.recipe;
  // A recipe name that matches none of these falls through to Beep.
  if (recipe == "shot") Shot(clip, sampleRate, out);
  else if (recipe == "explosion") Explosion(clip, sampleRate, out);
  else if (recipe == "hum") Hum(clip, sampleRate, out);
  else if (recipe == "click") Click(clip, sampleRate, out);
  else if (recipe == "music") Music(clip, sampleRate, out);
  else if (recipe == "warning") Warning(clip, sampleRate, out);
  else Beep(sampleRate, out);
  // Overlapping notes and summed harmonics can pass full scale, so the limit is applied once,
  // after the generator is done.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace eng::desktop
