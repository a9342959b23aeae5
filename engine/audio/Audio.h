#pragma once
// The game's sound: every voice that sounds, the global pause, one-shots at a point, the clip
// registry and the backend sound goes to (the null backend unless the runtime sets another).
//
// Time: voices advance in unscaled time (a frozen game still hears its menus) at their pitch,
// from the frame after they start, in AfterLateUpdate. A non-looping voice ends when it has
// played its clip's length; pitch 0 holds it. While `pause` is on, every voice stands still
// except those of sources with ignoreListenerPause; voices started during the pause wait too.

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Ref.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class AudioSource;

class Audio : public WorldSystem {
 public:
  explicit Audio(World& world);
  ~Audio() override;
  static Audio& Of(World& world);
  int order() const override { return system_order::kAudio; }
  void AfterLateUpdate(World& world) override;

  AudioClips& clips() { return clips_; }
  const AudioClips& clips() const { return clips_; }

  // The global pause (pauses every source).
  bool pause() const { return pause_; }
  void SetPause(bool paused);
  float volume = 1;  // master volume 0..1
  // A bus's volume 0..1 (default 1), applied to its sources' voices with the master volume from
  // the next frame on; values outside 0..1 are clamped.
  float BusVolume(AudioBus bus) const { return busVolumes_[static_cast<size_t>(bus)]; }
  void SetBusVolume(AudioBus bus, float value);

  // Plays a clip once at a world position, from no particular source.
  void PlayClipAtPoint(const AudioClipRef& clip, const Vec3& position, float volume = 1);

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The null backend's journal, or null when another backend is in use.
  NullAudioBackend* recorder() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

  // ---- for AudioSource ----
  VoiceId StartVoice(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool main);
  void StopVoices(const AudioSource& source, bool mainOnly);
  void SetPaused(const AudioSource& source, bool paused);
  // The source's main voice (from Play), or null.
  const Voice* MainVoice(const AudioSource& source) const;
  bool HasVoices(const AudioSource& source) const;
  Voice* FindVoice(VoiceId id);
  void Emit(AudioEvent::Kind kind, const std::string& clip, const std::string& sourceName, float volume, float pitch,
            const Vec3& position);

  const std::vector<Voice>& voices() const { return voices_; }

 private:
  struct Owner {
    VoiceId id;
    Ref<AudioSource> source;  // empty for PlayClipAtPoint
    bool main;
    bool ownerless;
    int startFrame;
    bool sourcePaused = false;
    float volumeScale = 1;
  };
  void Refresh(Voice& voice, const Owner& owner) const;
  bool Frozen(const Owner& owner) const;

  World& world_;
  AudioClips clips_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<Owner> owners_;  // parallel to voices_
  VoiceId nextId_ = 1;
  bool pause_ = false;
  std::array<float, kAudioBusCount> busVolumes_{1, 1};
};

}  // namespace eng
