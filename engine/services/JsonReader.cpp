#include "engine/services/JsonReader.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

constexpr int kNumberOverflowError = 406;  // nlohmann's out_of_range id for a number past a double
// Measured on the dumped text, quotes and escapes included: a string of 38 plain ASCII characters
// makes 40 and is still shown.
constexpr size_t kLongestQuotedScalar = 40;

// Builds the tree through nlohmann's own DOM builder and stops the parser as soon as a limit is
// passed; the parser itself is iterative, so only the builder's depth matters.
template <class J>
class LimitedSax {
 public:
  // The false argument turns off the builder's own exceptions. The root and the limits are held by
  // reference, so both must outlive this object.
  LimitedSax(J& root, const JsonLimits& limits) : dom_(root, false), limits_(limits) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(typename J::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(typename J::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(typename J::number_float_t value, const typename J::string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(typename J::string_t& value) { return dom_.string(value); }
  bool binary(typename J::binary_t& value) { return dom_.binary(value); }
  bool key(typename J::string_t& value) { return dom_.key(value); }
  // Enter comes first, so a container past the depth limit never reaches the builder.
  bool start_object(size_t size) { return Enter() && dom_.start_object(size); }
  bool end_object() { return Leave() && dom_.end_object(); }
  bool start_array(size_t size) { return Enter() && dom_.start_array(size); }
  bool end_array() { return Leave() && dom_.end_array(); }

  template <class Exception>
  bool parse_error(size_t, const std::string& token, const Exception& ex) {
    // The first error is kept; a later report must not replace its text.
    if (!error_.empty()) return false;
    // 1e999 is correct syntax, so it counts as a passed limit. Other parse errors leave pastLimit_
    // false.
    if (ex.id == kNumberOverflowError) {
      SetLimitError("a number out of range (" + token + " does not fit a double)");
    } else {
      error_ = WithoutExceptionTag(ex.what());
    }
    return false;
  }

  const std::string& error() const { return error_; }
  bool pastLimit() const { return pastLimit_; }

 private:
  bool Enter() {
    // The depth is raised before the comparison: with a limit of 64, the 64th nested level passes
    // and the 65th is refused.
    if (++depth_ <= limits_.maxDepth) return true;
    SetLimitError("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    return false;
  }
  void SetLimitError(std::string text) {
    error_ = std::move(text);
    pastLimit_ = true;
  }
  // "[json.exception.parse_error.101] parse error at ..." -> "parse error at ...".
  static std::string WithoutExceptionTag(const std::string& what) {
    const size_t end = what.find("] ");
    // rfind at position 0 is a prefix test. Text without the tag is returned whole, and the 2
    // skips the bracket and the space.
    return what.rfind("[json.exception", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
  }
  // Returns true so that it can stand before the builder's call in one expression. The parser
  // reports an end only for a container it has started, so the depth does not fall below zero.
  bool Leave() {
    --depth_;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<J> dom_;
  const JsonLimits& limits_;
  int depth_ = 0;
  std::string error_;
  bool pastLimit_ = false;
};

template <class J>
JsonReadResult<J> Read(std::string_view text, const JsonLimits& limits) {
  JsonReadResult<J> result;
  // Checked before any parsing. Text of exactly the limit, 4194304 bytes by default, is still
  // read.
  if (text.size() > limits.maxBytes) {
    result.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    result.pastLimit = true;
    return result;
  }
  J root;
  LimitedSax<J> sax(root, limits);
  // Without exceptions from the builder every failure, limits included, arrives as parse_error.
  const bool parsed = J::sax_parse(text.begin(), text.end(), &sax);
  // The tree is handed over only on full success; after a failure the partly built root is dropped
  // and value stays empty.
  if (parsed && sax.error().empty()) {
    result.value = std::move(root);
  } else {
    // The fallback text makes sure that a refusal carries a reason.
    result.error = sax.error().empty() ? "not valid JSON" : sax.error();
    result.pastLimit = sax.pastLimit();
  }
  return result;
}

template <class J>
std::string Describe(const J& value) {
  std::string kind;
  // Null, containers and binary data return at once and are never dumped. The remaining scalars go
  // on to have their text added.
  switch (value.type()) {
    case J::value_t::null: return "null";
    case J::value_t::object: return "an object";
    case J::value_t::array: return "an array";
    case J::value_t::binary: return "binary data";
    case J::value_t::discarded: return "nothing";
    case J::value_t::string: kind = "a string"; break;
    case J::value_t::boolean: kind = "a boolean"; break;
    case J::value_t::number_float: kind = "a number"; break;
    case J::value_t::number_integer:
    case J::value_t::number_unsigned: kind = "a whole number"; break;
  }
  // An indent of -1 gives one line, so the string half is described as a string ("half"). A longer
  // text is left out whole, not cut.
  const std::string text = value.dump(-1, ' ', false, J::error_handler_t::replace);
  return text.size() <= kLongestQuotedScalar ? kind + " (" + text + ")" : kind;
}

}  // namespace

// nlohmann::json sorts object keys, while the ordered variant below keeps them as they stand in
// the text.
JsonReadResult<nlohmann::json> ReadJson(std::string_view text, const JsonLimits& limits) {
  return Read<nlohmann::json>(text, limits);
}

JsonReadResult<nlohmann::ordered_json> ReadOrderedJson(std::string_view text, const JsonLimits& limits) {
  return Read<nlohmann::ordered_json>(text, limits);
}

std::string DescribeJsonValue(const nlohmann::json& value) { return Describe(value); }
std::string DescribeJsonValue(const nlohmann::ordered_json& value) { return Describe(value); }

}  // namespace eng
