#include "engine/services/Json.h"

#include "engine/services/JsonReader.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

constexpr int kIndent = 4;

template <class J>
std::string Indented(const J& value) {
  // Replace invalid UTF-8 instead of throwing: a bad text must not crash a save.
  return value.dump(kIndent, ' ', false, J::error_handler_t::replace);
}

template <class J>
JsonReadResult<J> ReadAny(std::string_view text) {
  // The two readers return different types, so the branch has to be chosen at compile time.
  if constexpr (std::is_same_v<J, OrderedJson>) {
    return ReadOrderedJson(text);
  } else {
    return ReadJson(text);
  }
}

template <class J>
std::optional<J> Parse(std::string_view text, std::string_view what) {
  JsonReadResult<J> read = ReadAny<J>(text);
  if (!read.value) Log::Error("Invalid JSON in " + std::string(what) + ": " + read.error);
  // A member of a local is not moved by a plain return; without std::move the whole tree would be
  // copied.
  return std::move(read.value);
}

template <class J>
std::optional<J> ParseObjectOf(std::string_view text) {
  std::optional<J> value = Parse<J>(text, "record text");
  // A parse failure was already logged by Parse, so only the wrong kind of value is logged here.
  if (value && !value->is_object()) {
    Log::Error("Cannot overwrite a record from JSON that is not an object");
    return std::nullopt;
  }
  return value;
}

// Whole and fractional numbers share Number; Matches tells them apart where it matters.
enum class ScalarKind { Boolean, Number, Other };

template <class J>
ScalarKind KindOf(const J& value) {
  if (value.is_boolean()) return ScalarKind::Boolean;
  if (value.is_number()) return ScalarKind::Number;
  return ScalarKind::Other;
}

// The record's current value stands for the field's type. For an integer field 5 and 3.0 pass,
// while 2.5, 3000000000 and true fail; a floating-point field takes any number.
template <class J>
bool Matches(const J& have, const J& given) {
  if (have.is_null() || given.is_null()) return true;  // optional fields; from_json decides
  const ScalarKind kind = KindOf(have);
  if (kind == ScalarKind::Other) return true;  // strings, arrays, objects: from_json checks them
  if (kind != KindOf(given)) return false;
  if (have.is_number_integer() && given.is_number()) {
    // Record integers are plain ints: a value outside their range cannot be stored faithfully.
    const double v = given.template get<double>();
    // A double holds every 32-bit int exactly, so the limits compare without rounding: 2147483647
    // passes and 2147483648 does not.
    const bool whole = given.is_number_integer() || v == std::floor(v);
    return whole && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  return true;
}

// What a field of the record's kind accepts, as an error text names it.
template <class J>
std::string Expected(const J& have) {
  if (have.is_boolean()) return "true or false";
  if (have.is_number_integer()) {
    std::string range = "a whole number from ";
    range.append(std::to_string(std::numeric_limits<int>::min())).append(" to ");
    return range.append(std::to_string(std::numeric_limits<int>::max()));
  }
  return "a number";
}

template <class J>
bool FieldTypesMatchOf(const J& record, const J& patch) {
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    const auto field = record.find(it.key());
    // A key the record does not have is skipped here. The first mismatch ends the check, so at
    // most one field is logged.
    if (field == record.end() || Matches(*field, it.value())) continue;
    Log::Error("Cannot overwrite a record from JSON: field \"" + it.key() + "\" should be " + Expected(*field) +
               ", not " + DescribeJsonValue(it.value()));
    return false;
  }
  return true;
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

bool FieldTypesMatch(const nlohmann::json& record, const nlohmann::json& patch) {
  return FieldTypesMatchOf(record, patch);
}
bool FieldTypesMatch(const OrderedJson& record, const OrderedJson& patch) { return FieldTypesMatchOf(record, patch); }

// Receives the text of an exception thrown by from_json and gives it the same opening as the type
// errors above.
void LogFieldError(std::string_view message) {
  Log::Error("Cannot overwrite a record from JSON: " + std::string(message));
}

}  // namespace json_detail
}  // namespace eng
