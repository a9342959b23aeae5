#include "content/catalog/Feedback.h"

namespace content::catalog {

const game::FeedbackTuning& Feedback() {
  static const game::FeedbackTuning tuning{
      .hitMarkSeconds = 0.25f,
      .killMarkSeconds = 0.6f,
      .indicatorSeconds = 1.5f,
      .indicatorMergeDegrees = 25,
      .indicatorRingRadius = 200,
      // A full-size blast (a mortar's or a wreck's, 8 m of reach) jolts the view by half a metre
      // next to the hero and by nothing 45 m away.
      .shakeRange = 45,
      .shakeMaxAmplitude = 0.5f,
      .shakeFullRadius = 8,
      .shakeSeconds = 0.7f,
      .shakeFrequency = 14,
      .shakeRollDegrees = 1.2f,
      .flashRange = 12,
      .flashMaxAlpha = 0.65f,
      .flashSeconds = 0.3f,
      // Below 30% of the hit points (60 of the hero's 200): three or four more hits.
      .lowHealthFraction = 0.3f,
      .lowHealthBeepSeconds = 0.9f,
  };
  return tuning;
}

}  // namespace content::catalog
