/*
 * Turns a sign-in cycle into JSON text and back, and judges whether a cycle fits today's date.
 * Parsing checks only the shape of the JSON: dates stay plain strings until ProblemWith reads
 * them, so a stored cycle has to pass both steps. Failures come back as text describing the
 * problem.
 */
#include "game/signin/SignInCycle.h"

#include "engine/services/JsonReader.h"
#include "game/signin/Serialization.h"

namespace game::signin_cycle {

std::string ToStoredText(const std::vector<SignInDate>& cycle) {
  eng::OrderedJson json = Serialization<SignInDate>(cycle);
  return json.dump();
}

namespace {

// The day at `json`, or a description of what is wrong with it.
std::optional<SignInDate> ReadDay(const eng::OrderedJson& json, std::string& problem) {
  if (!json.is_object()) {
    problem = "a day is not a JSON object";
    return std::nullopt;
  }
  const auto date = json.find("dateVal");
  const auto sign = json.find("sign");
  if (date == json.end() || !date->is_string()) {
    problem = "a day has no \"dateVal\" text";
    return std::nullopt;
  }
  if (sign == json.end() || !sign->is_boolean()) {
    problem = "a day has no \"sign\" true or false";
    return std::nullopt;
  }
  return SignInDate{date->get<std::string>(), sign->get<bool>()};
}

}  // namespace

Parsed FromStoredText(std::string_view text) {
  Parsed out;
  if (text.empty()) return out;
  eng::JsonReadResult<eng::OrderedJson> read = eng::ReadOrderedJson(text);
  if (!read.value) {
    out.problem = "the stored text is not JSON (" + read.error + ")";
    return out;
  }
  const eng::OrderedJson& json = *read.value;
  // A root that is not an object yields end() here and so shares the error of a missing "target".
  const auto target = json.is_object() ? json.find("target") : json.end();
  if (target == json.end() || !target->is_array()) {
    out.problem = "the stored text is not an object with a \"target\" list";
    return out;
  }
  for (const auto& entry : *target) {
    std::optional<SignInDate> day = ReadDay(entry, out.problem);
    if (!day) {
      // One bad day discards those already read, so the caller gets the whole list or none of it.
      out.days.clear();
      return out;
    }
    out.days.push_back(std::move(*day));
  }
  return out;
}

std::string ProblemWith(const std::vector<SignInDate>& cycle, const eng::CivilDate& today) {
  if (cycle.size() != static_cast<size_t>(kDays)) {
    return "the cycle holds " + std::to_string(cycle.size()) + " days instead of " + std::to_string(kDays);
  }
  // Reading cycle[0] relies on the size check above.
  const std::optional<eng::CivilDate> first = eng::CivilDate::Parse(cycle[0].dateVal);
  if (!first) return "the first date \"" + cycle[0].dateVal + "\" is not a yyyy-MM-dd date";
  // With today the 24th, a signed 25th passes and a signed 26th is refused.
  const long latestSignable = today.DaysSinceEpoch() + 1;
  for (int k = 0; k < kDays; ++k) {
    // Each date is derived from the first, so a gap, duplicate or swapped pair shows as a
    // mismatch.
    const eng::CivilDate expected = first->PlusDays(k);
    if (cycle[k].dateVal != expected.ToString()) {
      return "day " + std::to_string(k + 1) + " is \"" + cycle[k].dateVal + "\" instead of " + expected.ToString();
    }
    if (cycle[k].sign && expected.DaysSinceEpoch() > latestSignable) {
      return "day " + std::to_string(k + 1) + " (" + cycle[k].dateVal + ") is signed but lies in the future";
    }
  }
  return {};
}

std::vector<SignInDate> NewCycle(const eng::CivilDate& first) {
  std::vector<SignInDate> cycle;
  for (int k = 0; k < kDays; ++k) cycle.push_back({first.PlusDays(k).ToString(), false});
  return cycle;
}

int WholeDaysSince(const eng::CivilDate& first, const eng::LocalDateTime& now) {
  // From midnight of the 24th, 18:00 on the 25th is 151200 seconds, giving 1; noon on the 23rd is
  // -43200, giving 0.
  const long long seconds = now.WallSeconds() - eng::LocalDateTime{first, 0, 0, 0}.WallSeconds();
  return static_cast<int>(seconds / 86400);  // integer division truncates toward zero
}

}  // namespace game::signin_cycle
