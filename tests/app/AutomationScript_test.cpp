// What a valid script line turns into. (Bad lines are covered end to end in tests/e2e.)

#include <gtest/gtest.h>

#include "app/AutomationScript.h"

namespace app {
namespace {

// Seven lines give six actions, one of each kind used here. The input also mixes in a blank line,
// a CRLF ending, a last line without a newline, and a "t" that comes after its action key.
TEST(AutomationScript, EachActionKeepsItsValues) {
  const AutomationScript script = AutomationScript::Parse(
      "{\"t\":1.0,\"click\":\"Canvas/LevelsPanel/3\"}\n"
      "{\"t\":2,\"key\":\"E\",\"down\":true}\n"
      "\n"
      "{\"t\":2,\"axis\":\"Vertical\",\"value\":-0.5}\n"
      "{\"t\":2,\"button\":\"Fire1\",\"down\":false}\r\n"
      "{\"t\":3,\"send\":\"ClientIdeMessage\",\"message\":\"callMsg\",\"arg\":\"\"}\n"
      "{\"quit\":true,\"t\":9}",
      "s.jsonl");

  // The message is evaluated only on failure, so errors.front() relies on a failed script holding
  // at least one error.
  ASSERT_TRUE(script.ok()) << script.errors.front();
  // Fatal on a mismatch, because the indexed checks below would otherwise read past the vector.
  ASSERT_EQ(script.actions.size(), 6u);
  const std::vector<ScriptAction>& a = script.actions;
  EXPECT_EQ(a[0].kind, ScriptActionKind::Click);
  EXPECT_EQ(a[0].name, "Canvas/LevelsPanel/3");
  EXPECT_EQ(a[0].t, 1.0);
  EXPECT_EQ(a[1].kind, ScriptActionKind::Key);
  EXPECT_EQ(a[1].name, "E");
  EXPECT_TRUE(a[1].down);
  EXPECT_EQ(a[2].kind, ScriptActionKind::Axis);
  // -0.5 is exact in binary, so plain equality holds even after narrowing to float.
  EXPECT_EQ(a[2].value, -0.5f);
  EXPECT_EQ(a[2].line, 4);  // blank lines still count
  EXPECT_EQ(a[3].kind, ScriptActionKind::Button);
  EXPECT_FALSE(a[3].down);
  EXPECT_EQ(a[4].kind, ScriptActionKind::Send);
  EXPECT_EQ(a[4].name, "ClientIdeMessage");
  EXPECT_EQ(a[4].message, "callMsg");
  EXPECT_EQ(a[4].argument, "");  // an empty text is a valid argument
  EXPECT_EQ(a[5].kind, ScriptActionKind::Quit);
  EXPECT_EQ(a[5].t, 9.0);
}

TEST(AutomationScript, PointerActionsAimAndPressLikeAPlayer) {
  const AutomationScript script = AutomationScript::Parse(
      "{\"t\":1,\"pointer\":[640.5,360]}\n"
      "{\"t\":1,\"mouse\":\"left\",\"down\":true}\n"
      "{\"t\":2,\"mouse\":\"middle\",\"down\":false}\n"
      "{\"t\":2,\"mouse\":\"right\",\"down\":true}",
      "s.jsonl");
  ASSERT_TRUE(script.ok()) << script.errors.front();
  const std::vector<ScriptAction>& a = script.actions;
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].kind, ScriptActionKind::Pointer);
  // The pointer keeps fractions of a pixel; 640.5 is exact in a float.
  EXPECT_EQ(a[0].x, 640.5f);
  EXPECT_EQ(a[0].y, 360.0f);
  EXPECT_EQ(a[1].kind, ScriptActionKind::Mouse);
  EXPECT_EQ(a[1].mouseButton, 0);
  EXPECT_TRUE(a[1].down);
  EXPECT_EQ(a[2].mouseButton, 2);
  EXPECT_FALSE(a[2].down);
  EXPECT_EQ(a[3].mouseButton, 1);
}

TEST(AutomationScript, BadPointerLinesSayWhatWasExpected) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // One mistake per line: an unknown button, a missing key, a wrong type, too few coordinates, a
  // coordinate of the wrong type, a negative one, and a key that belongs to another action.
  const Case cases[] = {
      {"{\"t\":1,\"mouse\":\"back\",\"down\":true}", "\"mouse\" must be \"left\", \"right\" or \"middle\""},
      {"{\"t\":1,\"mouse\":\"left\"}", "missing \"down\""},
      {"{\"t\":1,\"mouse\":0,\"down\":true}", "\"mouse\" must be a string"},
      {"{\"t\":1,\"pointer\":[1]}", "\"pointer\" must be [x, y] in window pixels"},
      {"{\"t\":1,\"pointer\":[1,\"2\"]}", "\"pointer\" must be [x, y] in window pixels"},
      {"{\"t\":1,\"pointer\":[-1,2]}", "\"pointer\" must be [x, y] in window pixels"},
      {"{\"t\":1,\"pointer\":[1,2],\"down\":true}", "\"down\" does not go with \"pointer\""},
  };
  for (const Case& c : cases) {
    const AutomationScript script = AutomationScript::Parse(c.line, "s.jsonl");
    // A wrong error count ends the whole test here, which also protects the index below.
    ASSERT_EQ(script.errors.size(), 1u) << c.reason;
    // rfind with position 0 matches only at the start, so this is a prefix test and any text after
    // the reason is left open.
    EXPECT_EQ(script.errors[0].rfind("script s.jsonl line 1: " + c.reason, 0), 0u) << script.errors[0];
  }
}

TEST(AutomationScript, EveryBadLineIsReportedNotOnlyTheFirst) {
  const AutomationScript script = AutomationScript::Parse("{\"t\":1}\n{\"t\":1,\"quit\":true}\nnope\n", "s.jsonl");

  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_EQ(script.errors[0].rfind("script s.jsonl line 1: ", 0), 0u) << script.errors[0];
  EXPECT_EQ(script.errors[1].rfind("script s.jsonl line 3: ", 0), 0u) << script.errors[1];
}

// Outside text past the reader's limits, or values no action can use: each is one bad line with a
// reason that says what was expected and what was found.
TEST(AutomationScript, ValuesPastTheLimitsAreBadLinesNotCrashes) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // Brackets nested 100000 deep could exhaust the stack of a recursive reader without a depth
  // limit; the expected error comes from the limit of 64 levels.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 1e999 is beyond a double, whose largest value is about 1.8e308, so the number itself is
  // refused. 1e300 fits a double but not a float, which ends near 3.4e38, so there the complaint
  // names the field "value".
  const Case cases[] = {
      {"{\"t\":1e999,\"quit\":true}", "a number out of range (1e999 does not fit a double)"},
      {"{\"t\":1,\"axis\":\"Vertical\",\"value\":-1e999}", "a number out of range"},
      {"{\"t\":1,\"axis\":\"Vertical\",\"value\":1e300}", "\"value\" must be a number within a float's range"},
      {"{\"t\":1,\"axis\":\"Vertical\",\"value\":" + deep + "}", "nested deeper than 64 levels"},
      {"{\"t\":1,\"axis\":\"Vertical\",\"value\":\"half\"}", "\"value\" must be a number, not a string (\"half\")"},
      {"{\"t\":\"soon\",\"quit\":true}", "\"t\" must be a number of seconds, not a string (\"soon\")"},
      {"{\"t\":1,\"click\":[1,[2]]}", "\"click\" must be a string, not an array"},
      {"{\"t\":1,\"key\":\"E\",\"down\":1}", "\"down\" must be true or false, not a whole number (1)"},
  };
  for (const Case& c : cases) {
    const AutomationScript script = AutomationScript::Parse(c.line, "s.jsonl");
    ASSERT_EQ(script.errors.size(), 1u) << c.reason;
    // The cut at 200 characters keeps failure output short whatever the error text quotes.
    EXPECT_EQ(script.errors[0].rfind("script s.jsonl line 1: " + c.reason, 0), 0u) << script.errors[0].substr(0, 200);
  }
}

}  // namespace
}  // namespace app
