// The desktop publisher shell end to end, headless: a rewarded video asked for on the level
// selection plays for 3 s of real time and is then watched to the end, unless the script answers
// in the SDK's place first.

#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "CaseName.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

size_t Count(const std::string& log, const std::string& text) {
  size_t n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
  return n;
}

struct Case {
  const char* what;
  const char* answer;  // a script line answering the video, or ""
  bool watched;        // the shell itself finished the video
  int level;           // the unlocked level afterwards
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ShellVideo : public ::testing::TestWithParam<Case> {};

TEST_P(ShellVideo, IsAnsweredOnceByTheShellAfterThreeSecondsOrByTheScriptFirst) {
  const Case& c = GetParam();
  TempDirectory work;
  // The splash screen waits 2.5 s; the main menu's play button leads to the level selection.
  const std::string script = std::string(R"({"t":3.0,"click":"Canvas/PlayBtn"})") + "\n" +
                             R"({"t":3.5,"click":"Canvas/UnlockBtn"})" + "\n" + c.answer;
  const RunResult run = RunGame({"--headless", "--channel", "shell", "--seconds", "9", "--script",
                                 WriteFile(work, "script.jsonl", script)},
                                work);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(Count(run.out, "Publisher shell: TestADShowVideo \"buy\""), 1u) << run.out;
  EXPECT_EQ(Count(run.out, "the rewarded video was watched to the end"), c.watched ? 1u : 0u) << c.what;
  EXPECT_EQ(Count(run.out, "[info] 接收成功") + Count(run.out, "[info] err："), 1u) << c.what << "\n" << run.out;
  const nlohmann::json saved =
      nlohmann::json::parse(ReadFile((work / "data" / "SavedGame.json").string()), nullptr, false);
  EXPECT_EQ(saved["Level"], c.level) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    E2e, ShellVideo,
    ::testing::Values(Case{"left alone", "", true, 2},
                      Case{"the script reports a failure first",
                           R"({"t":4.0,"send":"ClientIdeMessage","message":"callFail","arg":"closed"})"
                           "\n",
                           false, 1},
                      Case{"the script reports success first",
                           R"({"t":4.0,"send":"ClientIdeMessage","message":"callMsg","arg":"ok"})"
                           "\n",
                           false, 2}),
    test_names::NamedBy([](const Case& c) { return c.what; }));

}  // namespace
}  // namespace e2e
