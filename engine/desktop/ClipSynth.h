#pragma once
// Turns a clip's recipe (engine/audio/AudioClip.h) into mono samples, so the game sounds without
// sound files. Recipes and their parameters:
//   "shot"       a crack of noise over a thump; params[0] pitch in Hz of the thump (default 120)
//   "explosion"  low, rumbling noise that dies away; params[0] darkness 0..1 (default 0.7)
//   "hum"        an engine drone that loops seamlessly; params[0] base frequency in Hz (default 90)
//   "click"      a short tick at the start of the clip, silence after; params[0] frequency (1000)
//   "music"      a looping tune over chords; params[0] picks the tune (0 a calm loop, 1 a
//                rising fanfare, others a variation seeded by the value)
// Unknown recipes sound a plain soft beep, so a content gap is heard, not silent.
// The same clip always gives the same samples.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng::desktop {

// Samples in -1..1 at `sampleRate`, `clip.length` seconds long (at least one sample).
std::vector<float> SynthesizeClip(const AudioClip& clip, int sampleRate);

}  // namespace eng::desktop
