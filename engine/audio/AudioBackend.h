#pragma once
// Where sound goes. The Audio system tells a backend what starts and stops (events) and, once
// per frame, the full list of voices that sound now with their current volume, pitch and place
// (Sync), so a backend that mixes samples never has to track game objects.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace eng {

struct AudioEvent {
  enum class Kind { Play, PlayOneShot, Stop, PlayAtPoint, Pause, UnPause };
  Kind kind = Kind::Play;
  std::string clip;     // clip name (empty for Stop, Pause, UnPause)
  std::string source;   // name of the source's object; "One shot audio" for PlayAtPoint
  float volume = 1;     // effective: source volume times the one-shot scale
  float pitch = 1;
  double time = 0;      // unscaled seconds since start
  Vec3 position{0.0f};  // where it sounds (the source's position, or the given point)
};

using VoiceId = uint64_t;

struct Voice {
  VoiceId id = 0;
  AudioClipRef clip;
  float volume = 1;          // 0..1, mute, master and bus volume applied
  float pitch = 1;
  bool loop = false;
  double cursor = 0;         // seconds into the clip
  bool paused = false;       // by the source or by the global pause
  Vec3 position{0.0f};
  float spatialBlend = 0;    // 0 flat, 1 fully placed in the scene
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void OnEvent(const AudioEvent& event) = 0;
  // The voices sounding after this frame; `listener` is where the ears are.
  virtual void Sync(const std::vector<Voice>& voices, const Vec3& listener) = 0;
};

// Plays nothing; remembers what would have played, for tests and headless runs.
class NullAudioBackend : public AudioBackend {
 public:
  void OnEvent(const AudioEvent& event) override {
    // A long headless run fires many shots: keep the recent half when the journal gets long.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back(event);
  }
  static constexpr size_t kMaxEvents = 8192;
  void Sync(const std::vector<Voice>& voices, const Vec3&) override { voices_ = voices; }

  const std::vector<AudioEvent>& events() const { return events_; }
  const std::vector<Voice>& voices() const { return voices_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
  std::vector<Voice> voices_;
};

}  // namespace eng
