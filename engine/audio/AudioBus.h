#pragma once
// The groups whose loudness the player sets apart: music and everything else (effects, voices,
// the menus' clicks). Every voice also follows the master volume (Audio::volume).

namespace eng {

enum class AudioBus { Effects, Music };
inline constexpr int kAudioBusCount = 2;

}  // namespace eng
