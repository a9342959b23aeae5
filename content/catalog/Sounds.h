#pragma once
// The game's sounds, synthesised from a recipe each: the gameplay scene's music and signals, then
// the menus'. Scenes name their clips from here.

#include <span>

#include "engine/audio/AudioClip.h"

namespace content::catalog {

std::span<const eng::AudioClip> Sounds();

}  // namespace content::catalog
