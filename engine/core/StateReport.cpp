#include "engine/core/StateReport.h"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/RunState.h"

namespace eng {
namespace {

struct Registry {
  std::map<std::string, StateReport::Contributor> contributors;
};

std::map<std::string, StateReport::Contributor>& Contributors() { return RunState::Current().Get<Registry>().contributors; }

}  // namespace

void StateReport::Add(const std::string& key, Contributor contributor) { Contributors()[key] = std::move(contributor); }

void StateReport::Remove(const std::string& key) { Contributors().erase(key); }

nlohmann::ordered_json StateReport::Collect() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, contributor] : Contributors()) out[key] = contributor();
  return out;
}

}  // namespace eng
