#pragma once
// The one way outside JSON (files, channel replies, scripts) becomes a tree. Limits on size,
// nesting depth and number range are checked while the text is read, before a deep or huge value
// can exist: past a limit the text counts as damaged, like any other malformed text. Without the
// depth limit a file of a few hundred kilobytes of '[' would overflow the stack of every later
// recursive walk (copy, dump, compare) of the tree.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct JsonLimits {
  size_t maxBytes = 4u << 20;  // bytes of text; every file and reply the game reads is far smaller
  int maxDepth = 64;           // nested arrays and objects; the game's own data needs fewer than ten
  // Numbers must fit a double: 1e999 is refused rather than read as infinity.
};

// The parsed value, or the reason the text was refused.
template <class J>
struct JsonReadResult {
  std::optional<J> value;
  std::string error;        // empty when `value` is set; e.g. "nested deeper than 64 levels"
  bool pastLimit = false;   // refused for a limit, not for its syntax
};

JsonReadResult<nlohmann::json> ReadJson(std::string_view text, const JsonLimits& limits = {});
JsonReadResult<nlohmann::ordered_json> ReadOrderedJson(std::string_view text, const JsonLimits& limits = {});

// How a value is named in an error text: "a string", "a whole number", "an object", ... with a
// short scalar's own text after it ("a string (\"half\")"), never a dump of a large value.
std::string DescribeJsonValue(const nlohmann::json& value);
std::string DescribeJsonValue(const nlohmann::ordered_json& value);

}  // namespace eng
