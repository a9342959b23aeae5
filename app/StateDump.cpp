#include "app/StateDump.h"

#include <cmath>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Files.h"
#include "engine/services/Json.h"

namespace app {

namespace {
double Rounded(double value, double stepsPerUnit) { return std::round(value * stepsPerUnit) / stepsPerUnit; }
}  // namespace

eng::OrderedJson CollectState(eng::World& world) {
  const eng::Time& time = world.time();
  eng::OrderedJson state = eng::OrderedJson::object();
  state["scene"] = world.activeScene().name();
  state["buildIndex"] = world.activeScene().buildIndex();
  state["frame"] = time.frameCount;
  // Clocks are rounded so that 120 frames of 1/60 s read as 2.0, not 1.9999999999999978, and a
  // float's 0.1 not as 0.10000000149011612; the float clocks hold no finer detail than that.
  state["time"] = Rounded(time.time, 1e6);
  state["realTime"] = Rounded(time.realtimeSinceStartup, 1e9);
  state["timeScale"] = Rounded(time.timeScale, 1e6);
  const eng::OrderedJson reports = eng::StateReport::Collect();
  for (const auto& [key, value] : reports.items()) state[key] = value;
  return state;
}

bool WriteStateDump(eng::World& world, const std::filesystem::path& file) {
  return eng::files::WriteAtomic(file, eng::ToIndentedJson(CollectState(world)) + "\n");
}

}  // namespace app
