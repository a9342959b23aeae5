#include "app/StateDump.h"

#include <cmath>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Files.h"

namespace app {

eng::OrderedJson CollectState(eng::World& world) {
  const eng::Time& time = world.time();
  eng::OrderedJson state = eng::OrderedJson::object();
  state["scene"] = world.activeScene().name();
  state["buildIndex"] = world.activeScene().buildIndex();
  state["frame"] = time.frameCount;
  state["time"] = time.time;
  // Rounded to the nanosecond: 120 frames of 1/60 s read as 2.0, not 1.9999999999999978.
  state["realTime"] = std::round(time.realtimeSinceStartup * 1e9) / 1e9;
  state["timeScale"] = time.timeScale;
  const eng::OrderedJson reports = eng::StateReport::Collect();
  for (const auto& [key, value] : reports.items()) state[key] = value;
  return state;
}

bool WriteStateDump(eng::World& world, const std::filesystem::path& file) {
  return eng::files::WriteAtomic(file, eng::ToIndentedJson(CollectState(world)) + "\n");
}

}  // namespace app
