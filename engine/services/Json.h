#pragma once
// JSON helpers on nlohmann-json with the one text layout the game writes: 4-space indent,
// "key": value, keys in insertion order for OrderedJson, no trailing newline. The progress file's
// hash is computed over this layout, so it must never change.

#include "engine/services/JsonFwd.h"
#include "engine/services/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

std::string ToIndentedJson(const nlohmann::json& value);
std::string ToIndentedJson(const OrderedJson& value);

// The parsed value, or nullopt after logging an error that names `what` (e.g. a file name).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string_view what);

namespace json_detail {

// The parsed text when it is a JSON object; otherwise logs an error and returns nullopt.
std::optional<nlohmann::json> ParseObject(std::string_view text);
std::optional<OrderedJson> ParseOrderedObject(std::string_view text);
void LogFieldError(std::string_view message);
// False (after logging the key) when a present scalar field's JSON type differs from the record's:
// nlohmann would otherwise read true as 1 or cut 2.5 to 2 without a word.
bool FieldTypesMatch(const nlohmann::json& record, const nlohmann::json& patch);
bool FieldTypesMatch(const OrderedJson& record, const OrderedJson& patch);

// Records serialise either through nlohmann::json or through OrderedJson; use whichever they have.
template <class T>
using RecordJson = std::conditional_t<std::is_constructible_v<nlohmann::json, const T&>, nlohmann::json, OrderedJson>;

}  // namespace json_detail

// Overwrites the fields of `record` whose keys are present in `text` and keeps the others, for a
// plain record with to_json/from_json. Returns false, logs an error and leaves `record` untouched
// when the text is not a JSON object or a present field has the wrong type. Unknown keys are ignored.
template <class T>
bool OverwriteFromJson(std::string_view text, T& record) {
  using J = json_detail::RecordJson<T>;
  std::optional<J> patch;
  if constexpr (std::is_same_v<J, OrderedJson>) {
    patch = json_detail::ParseOrderedObject(text);
  } else {
    patch = json_detail::ParseObject(text);
  }
  if (!patch) return false;
  J merged = record;
  if (!json_detail::FieldTypesMatch(merged, *patch)) return false;
  for (auto it = patch->begin(); it != patch->end(); ++it) merged[it.key()] = it.value();
  try {
    T updated = merged.template get<T>();
    record = std::move(updated);
    return true;
  } catch (const nlohmann::json::exception& e) {
    json_detail::LogFieldError(e.what());
    return false;
  }
}

}  // namespace eng

// Like NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE, but through OrderedJson, so that the fields are written in
// declaration order (nlohmann::json would sort them). Use at namespace scope of the record.
#define ENG_JSON_ORDERED_RECORD(Type, ...) ENG_JSON_ORDERED_RECORD_FUNCTIONS(inline, Type, __VA_ARGS__)

// The same conversions defined out of line, in the record's own .cpp file, for a record whose header
// declares them with ENG_JSON_ORDERED_RECORD_DECLARATION (engine/services/JsonFwd.h): the files that
// include the record without converting it then need no JSON library.
#define ENG_JSON_ORDERED_RECORD_DEFINITION(Type, ...) ENG_JSON_ORDERED_RECORD_FUNCTIONS(, Type, __VA_ARGS__)

#define ENG_JSON_ORDERED_RECORD_FUNCTIONS(Specifier, Type, ...)                                    \
  Specifier void to_json(::eng::OrderedJson& nlohmann_json_j, const Type& nlohmann_json_t) {        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                        \
  }                                                                                                 \
  Specifier void from_json(const ::eng::OrderedJson& nlohmann_json_j, Type& nlohmann_json_t) {      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                      \
  }
