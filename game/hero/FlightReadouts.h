#pragma once
// The four flight readouts of the HUD: distance to ground, engine force, height setting and
// height, each truncated toward zero and written only to the texts that are set. Writing reuses
// each text's storage, so a steady flight allocates nothing.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

struct FlightReadoutViews {
  eng::Ref<eng::Text> HeigthUpView;     // "To Ground [ n ] m"
  eng::Ref<eng::Text> EngineForceView;  // "Engine [ n ] "
  eng::Ref<eng::Text> UpDragView;       // "Up Force [ n ] f"
  eng::Ref<eng::Text> HeigthView;       // "Heigth  [ n ] m"
  bool any() const { return HeigthUpView || EngineForceView || UpDragView || HeigthView; }
};

struct FlightReadoutValues {
  float distanceToGround = 0;
  float engineForce = 0;
  float heightSetting = 0;
  float height = 0;
};

void ShowFlightReadouts(const FlightReadoutViews& views, const FlightReadoutValues& values);

}  // namespace game
