#pragma once
// How the fight's feedback feels: the marks, indicators, shake, flash and low-health warning of
// the gameplay HUD (what each number means is in game/hud/FeedbackTuning.h).

#include "game/hud/FeedbackTuning.h"

namespace content::catalog {

const game::FeedbackTuning& Feedback();

}  // namespace content::catalog
