#pragma once
// The gameplay canvas's fight feedback: the hit and kill marks at the screen's centre, the damage
// indicators on a ring round it, the white flash of near blasts and the low-health cue, with the
// CombatFeedback that drives them (and its warning beep). Built over the HUD, under its dialogs.

#include "engine/core/GameObject.h"

namespace content::scenes {

void BuildFeedbackHud(eng::GameObject& canvas);

}  // namespace content::scenes
