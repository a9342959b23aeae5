#pragma once
// Sound through SDL: the Audio system's voices mixed (Mixer) into a float stereo device, with
// each clip synthesised once (ClipSynth). Opening the device can fail (no sound card: SDL's ALSA
// driver does not fall back), which is not an error for the game: Open returns null, says why,
// and the game keeps the null backend.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/desktop/Mixer.h"

namespace eng::desktop {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Null (with `why` set) when no device opens.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& why);
  ~SdlAudioBackend() override;

  void OnEvent(const AudioEvent&) override {}
  void Sync(const std::vector<Voice>& voices, const Vec3& listener) override;

  int sampleRate() const { return mixer_.sampleRate(); }
  // Clips synthesised and kept for playing again; those of clips that are gone are let go.
  size_t cachedClipCount() const { return cache_.size(); }

 private:
  SdlAudioBackend() : mixer_(48000) {}
  static void Callback(void* self, Uint8* stream, int bytes);
  Samples SamplesFor(const AudioClipRef& clip);

  SDL_AudioDeviceID device_ = 0;
  Mixer mixer_;
  struct Cached {
    std::weak_ptr<const AudioClip> clip;
    Samples samples;
  };
  std::map<const AudioClip*, Cached> cache_;
};

}  // namespace eng::desktop
