/*
 * Covers the JSON helpers in both directions: records and values are turned into indented text,
 * and text is parsed or laid over an existing record. The overwrite tests start from a record with
 * known non-default values, so a field that was wrongly reset or half applied shows up in the
 * comparison. Refused input has to leave the record as it was and log one error, which LogCapture
 * counts. Two record types are used, one keeping its key order and one going through plain
 * nlohmann::json.
 */
#include "engine/services/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace eng {
namespace {

// A record like the progress file's: serialised in declaration order through OrderedJson.
struct OrderedRecord {
  bool RemoveAds = false;
  int Level = 1;
  int Coins = 0;
  std::string hashOfSaveData;
};
// The member names listed here are also the JSON keys, so renaming a member changes the text that
// is written and accepted.
ENG_JSON_ORDERED_RECORD(OrderedRecord, RemoveAds, Level, Coins, hashOfSaveData)

struct PlainRecord {
  std::string name = "eagle";
  float speed = 1.5f;
  bool operator==(const PlainRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlainRecord, name, speed)

bool operator==(const OrderedRecord& a, const OrderedRecord& b) {
  return a.RemoveAds == b.RemoveAds && a.Level == b.Level && a.Coins == b.Coins && a.hashOfSaveData == b.hashOfSaveData;
}

TEST(Json, IndentedLayoutIsFourSpacesInInsertionOrderWithoutTrailingNewline) {
  const OrderedJson record = OrderedRecord{false, 3, 250, ""};
  EXPECT_EQ(ToIndentedJson(record),
            "{\n"
            "    \"RemoveAds\": false,\n"
            "    \"Level\": 3,\n"
            "    \"Coins\": 250,\n"
            "    \"hashOfSaveData\": \"\"\n"
            "}");
}

TEST(Json, IndentedLayoutOfNestedValuesKeepsUtf8AndFloats) {
  OrderedJson value;
  value["text"] = "补签";
  // nlohmann makes an array of this list because its elements are not pairs starting with a
  // string; the list of such pairs at the end of this test becomes an object.
  value["list"] = {1, 2.5, nullptr};
  value["empty"] = OrderedJson::object();
  EXPECT_EQ(ToIndentedJson(value),
            "{\n"
            "    \"text\": \"补签\",\n"
            "    \"list\": [\n"
            "        1,\n"
            "        2.5,\n"
            "        null\n"
            "    ],\n"
            "    \"empty\": {}\n"
            "}");
  // The unordered form sorts keys, as nlohmann does.
  EXPECT_EQ(ToIndentedJson(nlohmann::json{{"b", 1}, {"a", 0.1}}), "{\n    \"a\": 0.1,\n    \"b\": 1\n}");
}

TEST(Json, InvalidUtf8IsReplacedInsteadOfThrowing) {
  // The byte 0xFF cannot occur in UTF-8. By default nlohmann throws when dumping it; here it has
  // to come out as U+FFFD, the bytes EF BF BD.
  const nlohmann::json value = std::string("bad \xff byte");
  EXPECT_EQ(ToIndentedJson(value), "\"bad \xEF\xBF\xBD byte\"");
}

TEST(Json, ParseJsonLogsAnErrorNamingTheSource) {
  const LogCapture capture;
  EXPECT_EQ(ParseJson("{\"a\": [1, 2]}", "test")->at("a").size(), 2u);
  EXPECT_FALSE(ParseJson("{\"a\": ", "SavedGame.json").has_value());
  EXPECT_FALSE(ParseOrderedJson("", "channel settings").has_value());
  // Each source name appears in one error, so the successful parse above logged nothing under
  // either name.
  EXPECT_EQ(capture.count(LogLevel::Error, "SavedGame.json"), 1);
  EXPECT_EQ(capture.count(LogLevel::Error, "channel settings"), 1);
}

TEST(Json, OverwriteReplacesPresentFieldsAndKeepsTheOthers) {
  struct Case { std::string text; OrderedRecord expected; };
  // Each case starts from {true, 2, 7, "h"}. The text {"Level": 5} therefore gives {true, 5, 7,
  // "h"}, and an unknown key is ignored. A float spelling is accepted for an integer field when
  // its value is whole: 3.0 becomes 3 and 1e3 becomes 1000.
  const Case cases[] = {
      {R"({"Level": 5})", {true, 5, 7, "h"}},
      {R"({})", {true, 2, 7, "h"}},
      {R"({"Coins": 0, "hashOfSaveData": "abc", "unknown": [1]})", {true, 2, 0, "abc"}},
      {R"({"RemoveAds": false, "Level": 9, "Coins": 1, "hashOfSaveData": ""})", {false, 9, 1, ""}},
      {R"({"Level": 3.0, "Coins": 1e3})", {true, 3, 1000, "h"}},  // whole numbers written as floats
  };
  for (const Case& c : cases) {
    OrderedRecord record{true, 2, 7, "h"};
    EXPECT_TRUE(OverwriteFromJson(c.text, record)) << c.text;
    EXPECT_EQ(record, c.expected) << c.text;
  }
}

TEST(Json, OverwriteRefusesNonObjectsAndWrongTypesWithoutTouchingTheRecord) {
  // In the text with Coins 1 and RemoveAds 1 the first field is valid and the second is not, so an
  // unchanged record shows that nothing is applied unless all of it fits. The last numbers lie
  // outside an int: 4294967296 is 2^32 and would wrap to 0, and -2147483649 is one below the
  // minimum.
  const char* texts[] = {
      "not json", "[1, 2]", "42", "\"text\"", "null",
      R"({"Level": "five"})", R"({"Coins": 1, "RemoveAds": 1})", R"({"hashOfSaveData": null})",
      R"({"Level": true})", R"({"Level": 2.5})", R"({"hashOfSaveData": 5})", R"({"RemoveAds": "false"})",
      R"({"Level": 1e20})", R"({"Coins": 4294967296})", R"({"Coins": -2147483649})",
  };
  for (const char* text : texts) {
    const LogCapture capture;
    OrderedRecord record{true, 2, 7, "h"};
    EXPECT_FALSE(OverwriteFromJson(text, record)) << text;
    EXPECT_EQ(record, (OrderedRecord{true, 2, 7, "h"})) << text;
    // The empty text matches any message, so this asks for exactly one error, whatever it says.
    EXPECT_EQ(capture.count(LogLevel::Error, ""), 1) << text;
  }
}

TEST(Json, OverwriteErrorsNameWhatTheFieldTakesAndWhatWasFound) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The last text puts 64 arrays inside the outer object. That makes 65 levels, one more than the
  // limit of 64, although Coins before it is valid.
  const Case cases[] = {
      {R"({"Level": 2.5})", "field \"Level\" should be a whole number from -2147483648 to 2147483647, not a number (2.5)"},
      {R"({"Level": "five"})", "field \"Level\" should be a whole number from -2147483648 to 2147483647, not a string"},
      {R"({"RemoveAds": 1})", "field \"RemoveAds\" should be true or false, not a whole number (1)"},
      {"{\"Coins\": 1, \"x\": " + std::string(64, '[') + std::string(64, ']') + "}",
       "Invalid JSON in record text: nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    const LogCapture capture;
    OrderedRecord record;
    EXPECT_FALSE(OverwriteFromJson(c.text, record));
    // On a mismatch the first captured line is printed, which shows the wording that was really
    // logged.
    EXPECT_EQ(capture.count(LogLevel::Error, c.message), 1) << (capture.lines().empty() ? "" : capture.lines()[0].text);
  }
}

TEST(Json, OverwriteWorksWithUnorderedRecords) {
  PlainRecord record;
  // A whole number is accepted for a float field, while the absent name keeps its value.
  EXPECT_TRUE(OverwriteFromJson(R"({"speed": 4})", record));
  EXPECT_EQ(record, (PlainRecord{"eagle", 4.0f}));
  const LogCapture capture;
  EXPECT_FALSE(OverwriteFromJson(R"({"name": 3})", record));
  EXPECT_FALSE(OverwriteFromJson(R"({"speed": false})", record));
  EXPECT_EQ(record, (PlainRecord{"eagle", 4.0f}));
}

}  // namespace
}  // namespace eng
