#pragma once
// A sound emitter on a scene object: one main clip (Play, Stop, Pause) and any number of
// one-shots over it (PlayOneShot). Volume, pitch and mute apply to everything it plays and may
// change while it plays (an engine hum whose pitch follows the engine).
//
// isPlaying is true while the main clip or a one-shot sounds (paused by Pause: false; stood still
// by the global pause: still true). Disabling or destroying the source stops it.

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  float volume = 1;              // 0..1
  float pitch = 1;               // playback speed; 0 holds
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;       // starts `clip` when enabled
  float spatialBlend = 0;        // 0 flat (UI, music) .. 1 placed in the scene
  int priority = 128;            // 0 most important .. 256
  bool ignoreListenerPause = false;  // keeps playing through the global pause (menu sounds)
  AudioBus bus = AudioBus::Effects;  // whose volume setting it follows besides the master's

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Play();
  // Plays `oneShot` once over whatever plays, at volume times `volumeScale`. A null clip does nothing.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  // Seconds into the main clip (0 when it does not play).
  float time() const;
  void SetTime(float seconds);

 private:
  bool paused_ = false;
};

}  // namespace eng
