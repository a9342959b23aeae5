/*
 * Turns play, pause and stop calls on a source into voices held by the Audio system, and reports
 * them as events. The source keeps only its paused flag; whether something sounds and how far it
 * has got are read back from Audio. Queries and stops use findSystem and cope with a world that
 * has no Audio.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (Audio* audio = world().findSystem<Audio>()) audio->StopVoices(*this, false);
}

void AudioSource::Play() {
  if (!clip) return;
  Audio& audio = Audio::Of(world());
  // Replaces only the main voice; one-shots already sounding carry on.
  audio.StopVoices(*this, true);
  // Play lifts an earlier Pause; with the flag left set, isPlaying would stay false.
  paused_ = false;
  audio.SetPaused(*this, false);
  audio.StartVoice(*this, clip, 1, true);
  audio.Emit(AudioEvent::Kind::Play, clip->name, name(), volume, pitch, transform().position());
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!oneShot) return;
  Audio& audio = Audio::Of(world());
  audio.StartVoice(*this, oneShot, volumeScale, false);
  // The voice got the bare scale, the event gets the product: volume 0.5 at scale 0.5 reports
  // 0.25.
  audio.Emit(AudioEvent::Kind::PlayOneShot, oneShot->name, name(), volume * volumeScale, pitch, transform().position());
}

void AudioSource::Stop() {
  paused_ = false;
  Audio* audio = world().findSystem<Audio>();
  // A silent source ends here, so disabling it emits no Stop event.
  if (!audio || !audio->HasVoices(*this)) return;
  audio->StopVoices(*this, false);
  audio->Emit(AudioEvent::Kind::Stop, clip ? clip->name : "", name(), volume, pitch, transform().position());
}

void AudioSource::Pause() {
  if (paused_) return;
  Audio& audio = Audio::Of(world());
  paused_ = true;
  audio.SetPaused(*this, true);
  if (audio.HasVoices(*this)) audio.Emit(AudioEvent::Kind::Pause, "", name(), volume, pitch, transform().position());
}

void AudioSource::UnPause() {
  if (!paused_) return;
  Audio& audio = Audio::Of(world());
  paused_ = false;
  audio.SetPaused(*this, false);
  if (audio.HasVoices(*this)) audio.Emit(AudioEvent::Kind::UnPause, "", name(), volume, pitch, transform().position());
}

bool AudioSource::isPlaying() const {
  const Audio* audio = world().findSystem<Audio>();
  return !paused_ && audio && audio->HasVoices(*this);
}

float AudioSource::time() const {
  const Audio* audio = world().findSystem<Audio>();
  const Voice* v = audio ? audio->MainVoice(*this) : nullptr;
  return v ? static_cast<float>(v->cursor) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  Audio* audio = world().findSystem<Audio>();
  const Voice* main = audio ? audio->MainVoice(*this) : nullptr;
  // MainVoice is read-only, so the voice is looked up again by id for writing; a negative time
  // becomes 0.
  if (Voice* voice = main ? audio->FindVoice(main->id) : nullptr) voice->cursor = seconds < 0 ? 0 : seconds;
}

}  // namespace eng
