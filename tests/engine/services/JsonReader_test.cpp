// Outside JSON is read with limits: a text past one is refused with a reason that names the limit,
// before any deep or huge tree exists, and never crashes.

#include "engine/services/JsonReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace eng {
namespace {

std::string Nested(int depth, const std::string& inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
  text += inner;
  for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
  return text;
}

TEST(JsonReader, NestingUpToTheLimitIsReadAndOneLevelMoreIsRefused) {
  const JsonLimits limits;
  EXPECT_TRUE(ReadJson(Nested(limits.maxDepth)).value);
  EXPECT_TRUE(ReadOrderedJson(Nested(limits.maxDepth)).value);

  for (const int depth : {limits.maxDepth + 1, 100000}) {
    const JsonReadResult<nlohmann::json> read = ReadJson(Nested(depth));
    EXPECT_FALSE(read.value) << depth;
    EXPECT_TRUE(read.pastLimit) << depth;
    EXPECT_EQ(read.error, "nested deeper than 64 levels") << depth;
  }
  // Deep, unclosed and inside an object member: refused as soon as the limit is passed.
  EXPECT_EQ(ReadOrderedJson("{\"Level\":1,\"x\":" + std::string(200000, '[')).error, "nested deeper than 64 levels");
}

TEST(JsonReader, NumbersBeyondADoubleAreRefused) {
  for (const char* text : {"1e999", "[-1e400]", "{\"a\":{\"b\":2e308}}"}) {
    const JsonReadResult<nlohmann::json> read = ReadJson(text);
    EXPECT_FALSE(read.value) << text;
    EXPECT_TRUE(read.pastLimit) << text;
    EXPECT_NE(read.error.find("a number out of range"), std::string::npos) << read.error;
  }
  // Integers past 64 bits still fit a double; the callers decide whether they fit their fields.
  EXPECT_TRUE(ReadJson("[1.7976931348623157e308, 18446744073709551616, -9223372036854775809]").value);
}

TEST(JsonReader, TextLargerThanTheLimitIsRefusedUnread) {
  JsonLimits limits;
  limits.maxBytes = 16;
  EXPECT_TRUE(ReadJson("[1,2,3,4,5,6,7]", limits).value);
  const JsonReadResult<nlohmann::json> read = ReadJson("[1,2,3,4,5,6,7,8]", limits);
  EXPECT_FALSE(read.value);
  EXPECT_EQ(read.error, "larger than 16 bytes");
}

TEST(JsonReader, SyntaxErrorsAreNotLimitsAndLoseTheLibraryTag) {
  for (const char* text : {"", "{\"a\": ", "[1,]", "tru", "\"\xff\""}) {
    const JsonReadResult<nlohmann::json> read = ReadJson(text);
    EXPECT_FALSE(read.value) << text;
    EXPECT_FALSE(read.pastLimit) << text;
    EXPECT_EQ(read.error.find("[json.exception"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("parse error"), std::string::npos) << read.error;
  }
}

TEST(JsonReader, ValuesAreDescribedByKindWithShortScalarsQuoted) {
  const nlohmann::json values = nlohmann::json::parse(
      R"([null, true, 3, 18446744073709551615, 2.5, "half", [1], {"a": 1}, "a string longer than forty characters in all"])");
  const char* expected[] = {"null",           "a boolean (true)", "a whole number (3)", "a whole number (18446744073709551615)",
                            "a number (2.5)", "a string (\"half\")", "an array",        "an object",
                            "a string"};
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(DescribeJsonValue(values[i]), expected[i]);
}

}  // namespace
}  // namespace eng
