/*
 * Steps a scene recipe's coroutine part by part and reports its progress.
 */
#include "engine/core/SceneBuild.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/services/Log.h"

namespace eng {

void SceneBuild::promise_type::unhandled_exception() {
  try {
    // Rethrown only to read its type; returning normally then ends the coroutine, so finished()
    // becomes true.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A scene recipe stopped on an error; the scene keeps what was built: ") + e.what());
  } catch (...) {
    Log::Error("A scene recipe stopped on an unknown error; the scene keeps what was built");
  }
}

void SceneBuild::BuildNextPart() {
  if (!finished()) handle_.resume();
}

float SceneBuild::built() const {
  // Comes first because an empty build has no promise to read.
  if (finished()) return 1;
  return std::clamp(handle_.promise().built, 0.0f, 1.0f);
}

}  // namespace eng
