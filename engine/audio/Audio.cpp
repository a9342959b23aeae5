/*
 * Tracks playing voices in two parallel vectors: owners_[i] describes voices_[i], so both are
 * pushed and erased together. Sources add voices through StartVoice, while PlayClipAtPoint adds
 * ones without a source. Each AfterLateUpdate refreshes voices from their sources, advances
 * cursors, drops finished voices and passes the rest to the backend; Emit reports events to it
 * immediately.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace eng {

namespace {
constexpr const char* kPointSourceName = "One shot audio";
}

Audio::Audio(World& world) : world_(world), backend_(std::make_unique<NullAudioBackend>()) {}
Audio::~Audio() = default;

Audio& Audio::Of(World& world) { return world.system<Audio>(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null installs the default backend, so backend_ can be called without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void Audio::SetPause(bool paused) { pause_ = paused; }

void Audio::SetBusVolume(AudioBus bus, float value) { busVolumes_[static_cast<size_t>(bus)] = math::Clamp01(value); }

void Audio::Emit(AudioEvent::Kind kind, const std::string& clip, const std::string& sourceName, float volume,
                 float pitch, const Vec3& position) {
  AudioEvent e;
  e.kind = kind;
  e.clip = clip;
  e.source = sourceName;
  e.volume = volume;
  e.pitch = pitch;
  e.time = world_.time().unscaledTime;
  e.position = position;
  backend_->OnEvent(e);
}

void Audio::PlayClipAtPoint(const AudioClipRef& clip, const Vec3& position, float volumeScale) {
  if (!clip) return;
  Voice v;
  v.id = nextId_++;
  v.clip = clip;
  // Fixed for the voice's life, since Refresh leaves sourceless voices alone: scale 0.5, master
  // 0.8 and bus 0.5 give 0.2, whatever changes later.
  v.volume = math::Clamp01(volumeScale) * math::Clamp01(volume) * BusVolume(AudioBus::Effects);
  v.position = position;
  v.spatialBlend = 1;
  voices_.push_back(v);
  owners_.push_back({v.id, nullptr, false, true, world_.time().frameCount, false, volumeScale});
  Emit(AudioEvent::Kind::PlayAtPoint, clip->name, kPointSourceName, volumeScale, 1, position);
}

VoiceId Audio::StartVoice(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool main) {
  Voice v;
  v.id = nextId_++;
  v.clip = clip;
  voices_.push_back(v);
  owners_.push_back({v.id, Ref<AudioSource>(source), main, false, world_.time().frameCount, false, volumeScale});
  // Fills in volume, pitch, position and pause state now, rather than leaving defaults until the
  // next AfterLateUpdate.
  Refresh(voices_.back(), owners_.back());
  return v.id;
}

void Audio::StopVoices(const AudioSource& source, bool mainOnly) {
  // Runs backwards so that an erase shifts only entries already visited.
  for (size_t i = voices_.size(); i-- > 0;) {
    const Owner& o = owners_[i];
    if (o.source.get() != &source || (mainOnly && !o.main)) continue;
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    owners_.erase(owners_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Audio::SetPaused(const AudioSource& source, bool paused) {
  for (Owner& o : owners_) {
    if (o.source.get() == &source) o.sourcePaused = paused;
  }
}

const Voice* Audio::MainVoice(const AudioSource& source) const {
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (owners_[i].main && owners_[i].source.get() == &source) return &voices_[i];
  }
  return nullptr;
}

bool Audio::HasVoices(const AudioSource& source) const {
  for (const Owner& o : owners_) {
    if (o.source.get() == &source) return true;
  }
  return false;
}

Voice* Audio::FindVoice(VoiceId id) {
  for (Voice& v : voices_) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

bool Audio::Frozen(const Owner& owner) const {
  if (owner.sourcePaused) return true;
  const AudioSource* s = owner.source.get();
  // ignoreListenerPause exempts a source from the global pause, not from its own; voices without a
  // source follow the global pause.
  return pause_ && !(s && s->ignoreListenerPause);
}

void Audio::Refresh(Voice& voice, const Owner& owner) const {
  voice.paused = Frozen(owner);
  const AudioSource* s = owner.source.get();
  if (!s) return;  // a point one-shot keeps what it was given
  // Source volume and scale are clamped as a product: 0.5 * 3 becomes 1 before master and bus
  // apply.
  voice.volume = s->mute ? 0.0f : math::Clamp01(s->volume * owner.volumeScale) * math::Clamp01(volume) * BusVolume(s->bus);
  voice.pitch = s->pitch;
  voice.loop = owner.main && s->loop;
  voice.position = s->transform().position();
  voice.spatialBlend = s->spatialBlend;
}

void Audio::AfterLateUpdate(World& world) {
  const float dt = world.time().unscaledDeltaTime;
  const int frame = world.time().frameCount;
  for (size_t i = voices_.size(); i-- > 0;) {
    Voice& v = voices_[i];
    const Owner& o = owners_[i];
    // A null source alone is ambiguous: the ownerless flag keeps point one-shots from being
    // dropped as orphans.
    const bool orphaned = !o.ownerless && !o.source;  // its source was destroyed
    bool finished = orphaned || !v.clip;
    if (!finished) {
      Refresh(v, o);
      // A voice started this frame keeps its cursor, because this delta covers time before it
      // began.
      if (!v.paused && o.startFrame != frame) {
        // Unscaled time keeps sound independent of the time scale. Negative pitch still moves
        // forward, and zero pitch never reaches the end.
        v.cursor += static_cast<double>(dt) * std::fabs(v.pitch);
        const double length = v.clip->length;
        if (v.cursor >= length) {
          // Wrapping keeps the overshoot: length 2 and cursor 2.3 resume at 0.3. A zero-length
          // loop finishes instead, as fmod by zero yields NaN.
          if (v.loop && length > 0) v.cursor = std::fmod(v.cursor, length);
          else finished = true;
        }
      }
    }
    if (finished) {
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      owners_.erase(owners_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Without a listener in the world, the backend gets the origin.
  Vec3 listener(0.0f);
  if (const AudioListener* ears = world.FindObjectOfType<AudioListener>()) listener = ears->transform().position();
  backend_->Sync(voices_, listener);
}

}  // namespace eng
