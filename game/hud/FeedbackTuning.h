#pragma once
// The numbers behind the fight's feedback (hit marks, damage indicators, screen shake and flash,
// the low-health warning). The defaults here are only a fallback: the gameplay scene sets them
// from content/catalog/Feedback.cpp.

namespace game {

struct FeedbackTuning {
  // ---- hit marks at the crosshair ----
  float hitMarkSeconds = 0.25f;   // a hit's mark shows this long, fading out
  float killMarkSeconds = 0.6f;   // a kill's (larger, red) mark shows this long

  // ---- damage direction ----
  float indicatorSeconds = 1.5f;       // an indicator fades out over this
  float indicatorMergeDegrees = 25;    // a new hit this close to a shown indicator refreshes it
  float indicatorRingRadius = 200;     // canvas units from the screen's centre

  // ---- screen shake ----
  float shakeRange = 45;           // scene units; blasts farther away do not shake the view
  float shakeMaxAmplitude = 0.5f;  // scene units of view offset: at distance 0 for a full-size blast,
                                   // and the bound however many blasts add up
  float shakeFullRadius = 8;       // blasts with this reach (scene units) or more shake fully
  float shakeSeconds = 0.7f;       // time for the largest shake to settle
  float shakeFrequency = 14;       // cycles a second of the shake's wobble
  float shakeRollDegrees = 1.2f;   // roll of the view at full amplitude

  // ---- flash ----
  float flashRange = 12;       // scene units; only blasts this close flash the screen
  float flashMaxAlpha = 0.65f; // opacity of the white overlay at distance 0
  float flashSeconds = 0.3f;   // time for the brightest flash to fade

  // ---- low health ----
  float lowHealthFraction = 0.3f;  // the warning runs below this share of the hero's hit points
  float lowHealthBeepSeconds = 0.9f;  // between warning beeps (game time: none while paused)
};

}  // namespace game
