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

// Where a flying hero shows its readouts: the HUD that offers them, the latest one of the run.
class FlightReadoutDisplay {
 public:
  virtual FlightReadoutViews ReadoutViews() const = 0;

  // The display the readouts go to, or null when no HUD offers one.
  static const FlightReadoutDisplay* runtime();
  static void Offer(FlightReadoutDisplay* display);
  static void Withdraw(const FlightReadoutDisplay* display);

 protected:
  ~FlightReadoutDisplay() = default;
};

}  // namespace game
