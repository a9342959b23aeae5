#include "game/hero/FlightReadouts.h"

#include <cmath>
#include <cstdio>

#include "engine/core/RunRef.h"

namespace game {
namespace {

// Truncation toward zero, safe for values an int cannot hold.
long long Truncated(float value) {
  // NaN must be caught here, because fmin would turn it into the upper limit.
  if (!std::isfinite(value)) return 0;
  // The limits fit a long long, so the cast is defined; -3.7 becomes -3.
  const double clamped = std::fmax(std::fmin(static_cast<double>(value), 9.0e15), -9.0e15);
  return static_cast<long long>(clamped);
}

void Write(const eng::Ref<eng::Text>& view, const char* format, float value) {
  if (!view) return;
  // The longest line, "To Ground [ -9000000000000000 ] m", takes 33 characters.
  char line[64];
  std::snprintf(line, sizeof line, format, Truncated(value));
  view->text.assign(line);
}

eng::RunRef<FlightReadoutDisplay> display;

}  // namespace

const FlightReadoutDisplay* FlightReadoutDisplay::runtime() { return display.get(); }
void FlightReadoutDisplay::Offer(FlightReadoutDisplay* shown) { display = shown; }
void FlightReadoutDisplay::Withdraw(const FlightReadoutDisplay* gone) { display.ForgetIf(gone); }

void ShowFlightReadouts(const FlightReadoutViews& views, const FlightReadoutValues& values) {
  Write(views.HeigthUpView, "To Ground [ %lld ] m", values.distanceToGround);
  Write(views.EngineForceView, "Engine [ %lld ] ", values.engineForce);
  Write(views.UpDragView, "Up Force [ %lld ] f", values.heightSetting);
  Write(views.HeigthView, "Heigth  [ %lld ] m", values.height);
}

}  // namespace game
