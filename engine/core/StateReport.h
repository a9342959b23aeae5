#pragma once
// Named contributors to the state snapshot the program writes with --dump-state. Subsystems
// register a function that describes their state as JSON; the program calls them at exit.
// The contributors belong to the run (RunState.h): a new world starts with none.
//
// Only the JSON type's name is needed here: a contributor's own file, which builds the JSON,
// includes <nlohmann/json.hpp>, so the many files that merely remove a contributor or name the
// type do not compile the whole library.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class StateReport {
 public:
  using Contributor = std::function<nlohmann::ordered_json()>;

  // Registers (or replaces) the contributor for the top-level key `key` in the current run.
  static void Add(const std::string& key, Contributor contributor);
  static void Remove(const std::string& key);
  // Every contributor's state under its key, keys in alphabetical order.
  static nlohmann::ordered_json Collect();
};

}  // namespace eng
