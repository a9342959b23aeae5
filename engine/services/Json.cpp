#include "engine/services/Json.h"

namespace eng {
namespace {

constexpr int kIndent = 4;

template <class J>
std::string Indented(const J& value) {
  // Replace invalid UTF-8 instead of throwing: a bad text must not crash a save.
  return value.dump(kIndent, ' ', false, J::error_handler_t::replace);
}

template <class J>
std::optional<J> Parse(std::string_view text, std::string_view what) {
  try {
    return J::parse(text.begin(), text.end());
  } catch (const typename J::exception& e) {
    Log::Error("Invalid JSON in " + std::string(what) + ": " + e.what());
    return std::nullopt;
  }
}

template <class J>
std::optional<J> ParseObjectOf(std::string_view text) {
  std::optional<J> value = Parse<J>(text, "record text");
  if (value && !value->is_object()) {
    Log::Error("Cannot overwrite a record from JSON that is not an object");
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string ToIndentedJson(const nlohmann::json& value) { return Indented(value); }
std::string ToIndentedJson(const OrderedJson& value) { return Indented(value); }

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what) {
  return Parse<nlohmann::json>(text, what);
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string_view what) {
  return Parse<OrderedJson>(text, what);
}

namespace json_detail {

std::optional<nlohmann::json> ParseObject(std::string_view text) { return ParseObjectOf<nlohmann::json>(text); }
std::optional<OrderedJson> ParseOrderedObject(std::string_view text) { return ParseObjectOf<OrderedJson>(text); }

void LogFieldError(std::string_view message) {
  Log::Error("Cannot overwrite a record from JSON: " + std::string(message));
}

}  // namespace json_detail
}  // namespace eng
