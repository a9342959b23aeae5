#pragma once
// Where the player's ears are (usually on the main camera): placed sounds are heard from here.

#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {};

}  // namespace eng
