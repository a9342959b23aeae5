#include "engine/desktop/SdlAudioBackend.h"

#include "engine/desktop/ClipSynth.h"
#include "engine/services/Log.h"

namespace eng::desktop {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms: low enough for shots, safe from underruns
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = backend.get();
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (backend->device_ == 0) {
    why = SDL_GetError();
    backend.reset();  // quits the subsystem
    return nullptr;
  }
  backend->mixer_ = Mixer(have.freq);
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  backend->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

Samples SdlAudioBackend::SamplesFor(const AudioClipRef& clip) {
  Cached& entry = cache_[clip.get()];
  if (!entry.samples || entry.clip.expired()) {
    entry.samples = std::make_shared<const std::vector<float>>(SynthesizeClip(*clip, mixer_.sampleRate()));
    entry.clip = clip;
  }
  return entry.samples;
}

void SdlAudioBackend::Sync(const std::vector<Voice>& voices, const Vec3& listener) {
  // A scene's clips go with the scene: their samples must not stay for the rest of the run (a
  // voice still playing one keeps its own hold on the samples).
  std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
  // Synthesise new clips before taking the lock, so the sound thread never waits for them.
  for (const Voice& v : voices) {
    if (v.clip) SamplesFor(v.clip);
  }
  SDL_LockAudioDevice(device_);
  mixer_.Sync(voices, listener, [this](const AudioClipRef& clip) { return SamplesFor(clip); });
  SDL_UnlockAudioDevice(device_);
}

}  // namespace eng::desktop
