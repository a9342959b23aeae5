#pragma once
// Named contributors to the state snapshot the program writes with --dump-state. Subsystems
// register a function that describes their state as JSON; the program calls them at exit.
// The contributors belong to the run (RunState.h): a new world starts with none.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/RunState.h"

namespace eng {

class StateReport {
 public:
  using Contributor = std::function<nlohmann::ordered_json()>;

  // Registers (or replaces) the contributor for the top-level key `key` in the current run.
  static void Add(const std::string& key, Contributor contributor) { Contributors()[key] = std::move(contributor); }
  static void Remove(const std::string& key) { Contributors().erase(key); }
  // Every contributor's state under its key, keys in alphabetical order.
  static nlohmann::ordered_json Collect() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, contributor] : Contributors()) out[key] = contributor();
    return out;
  }

 private:
  struct Registry {
    std::map<std::string, Contributor> contributors;
  };
  static std::map<std::string, Contributor>& Contributors() { return RunState::Current().Get<Registry>().contributors; }
};

}  // namespace eng
