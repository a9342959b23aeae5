// Bad command lines and bad scripts stop the program before it runs, with a message that says
// what is wrong and where.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "CaseName.h"
#include "content/catalog/Levels.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Runs the game through RunGame with different command lines and judges each run only by its exit
// code, its captured output and the files it leaves. Refused input must give exit code 2 and a
// message on standard error; tolerated input must give exit code 0, with a note on standard output
// where one is due. The parameterised suites splice each case into a short headless run that is
// otherwise valid, so the case alone decides the result. Each run gets its own TempDirectory, so a
// file found or missing afterwards belongs to that run. JoinedArgs turns a flag list into test
// names and failure messages.
std::string JoinedArgs(const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& a : args) joined += a + ' ';
  return joined;
}

// One rejected command line: args is added to a valid base, so it holds only the faulty part.
struct BadFlags {
  std::vector<std::string> args;
  std::string mentioned;  // the message on standard error names this
};
// Test names show the flags instead of the bytes of the struct.
void PrintTo(const BadFlags& flags, std::ostream* os) {
  for (const std::string& a : flags.args) *os << a << ' ';
}

class BadCommandLine : public testing::TestWithParam<BadFlags> {};

TEST_P(BadCommandLine, ExitsWithUsageCodeAndNamesTheFlag) {
  TempDirectory work;
  std::vector<std::string> args = {"--headless", "--seconds", "1"};
  // The case goes last so that {"--script"} really ends the command line without a value; with
  // anything after it, that would be taken as the script's path. A case may also repeat a base
  // flag: "--seconds 1 --seconds -1" must still be refused for its second value.
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const RunResult run = RunGame(args, work);

  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().mentioned), std::string::npos) << run.err;
  // A completed run prints this on standard output, as the good command lines below check, so its
  // absence shows that no frames were played through to an end.
  EXPECT_EQ(run.out.find("Run ended"), std::string::npos) << "the run must not start";
}

INSTANTIATE_TEST_SUITE_P(Flags, BadCommandLine,
                         testing::Values(BadFlags{{"--bogus"}, "--bogus"},
                                         BadFlags{{"--channel", "tv"}, "--channel"},
                                         BadFlags{{"--seconds", "-1"}, "--seconds"},
                                         BadFlags{{"--frame-time", "0"}, "--frame-time"},
                                         BadFlags{{"--frame-time", "inf"}, "--frame-time"},
                                         BadFlags{{"--seed", "18446744073709551616"}, "--seed"},
                                         BadFlags{{"--seed", "-1"}, "--seed"},
                                         BadFlags{{"--level", "two"}, "--level"},
                                         BadFlags{{"--level", "0"}, "--level"},  // levels count from 1
                                         // past the last level of the catalogue
                                         BadFlags{{"--level", std::to_string(content::catalog::LevelCount() + 1)},
                                                  "--level"},
                                         BadFlags{{"--script"}, "--script"},
                                         BadFlags{{"stray"}, "stray"}),
                         test_names::NamedBy([](const BadFlags& f) { return JoinedArgs(f.args); }));

class GoodCommandLine : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(GoodCommandLine, RunsToTheEnd) {
  TempDirectory work;
  std::vector<std::string> args = {"--headless", "--seconds", "0.5"};
  args.insert(args.end(), GetParam().begin(), GetParam().end());
  const RunResult run = RunGame(args, work);

  EXPECT_EQ(run.exitCode, 0) << run.err;
  // 0.5 s at 60 frames a second is 30 frames. The exact count also shows that the added flags
  // leave the length and pace of the run alone.
  EXPECT_NE(run.out.find("Run ended after 30 frames"), std::string::npos) << run.out;
}

// "--channel=record" covers the form with an equals sign, and seed 0 is a valid seed, unlike level
// 0. The parameter is already a list of strings, so JoinedArgs names the cases without a wrapper.
INSTANTIATE_TEST_SUITE_P(Flags, GoodCommandLine,
                         testing::Values(std::vector<std::string>{"--channel", "none"},
                                         std::vector<std::string>{"--channel", "shell"},
                                         std::vector<std::string>{"--channel=record"},
                                         std::vector<std::string>{"--level", "3"},
                                         std::vector<std::string>{"--seed", "0"},
                                         std::vector<std::string>{"--fullscreen", "--width", "640", "--height", "360"}),
                         test_names::NamedBy(JoinedArgs));

TEST(CommandLine, ScreenshotInAHeadlessRunIsAWarning) {
  TempDirectory work;
  const std::string png = (work / "shot.png").string();
  const RunResult run = RunGame({"--headless", "--seconds", "0.1", "--screenshot", png}, work);

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("[warning] --screenshot"), std::string::npos) << run.out;
  // The flag is accepted but has no effect here, so the warning must not come with an empty or
  // partial picture.
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(CommandLine, HelpListsEveryFlagAndExitsZero) {
  TempDirectory work;
  const RunResult run = RunGame({"--help"}, work);

  EXPECT_EQ(run.exitCode, 0);
  for (const char* flag : {"--headless", "--data-dir", "--scene", "--level", "--seconds", "--frame-time", "--script",
                           "--channel", "--seed", "--dump-state", "--screenshot", "--quality"}) {
    EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
  }
}

// The preset a run draws with is in its snapshot; a name no preset has is an error line, and the
// run plays on with the default preset rather than stopping.
TEST(CommandLine, QualityChoosesThePresetAndAnUnknownOneFallsBackToTheDefault) {
  // The flags to add, the preset the snapshot must then report, and whether an error line is due.
  struct Case {
    std::vector<std::string> flags;
    std::string preset;
    bool reported;
  };
  // "low" is the default, so it is expected without the flag and after both unknown names. An
  // empty name counts as unknown, not as a flag left out, and must be reported.
  for (const Case& c : {Case{{}, "low", false}, Case{{"--quality", "medium"}, "medium", false},
                        Case{{"--quality=high"}, "high", false}, Case{{"--quality", "ultra"}, "low", true},
                        Case{{"--quality", ""}, "low", true}}) {
    TempDirectory work;
    const std::string dump = (work / "s.json").string();
    std::vector<std::string> args = {"--headless", "--seconds", "0.1", "--dump-state", dump};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const RunResult run = RunGame(args, work);

    EXPECT_EQ(run.exitCode, 0) << JoinedArgs(c.flags) << run.err;
    // Comparing with c.reported checks both directions: the error must appear for an unknown name
    // and must stay away for a valid one.
    EXPECT_EQ(run.out.find("[error] --quality: no preset named") != std::string::npos, c.reported)
        << JoinedArgs(c.flags) << run.out;
    const nlohmann::json snapshot = nlohmann::json::parse(ReadFile(dump), nullptr, false);
    // The parse is told not to throw, so broken JSON gives a discarded value that fails is_object
    // here instead of ending the test with an exception.
    ASSERT_TRUE(snapshot.is_object() && snapshot.contains("renderQuality")) << JoinedArgs(c.flags);
    EXPECT_EQ(snapshot["renderQuality"].value("preset", ""), c.preset) << JoinedArgs(c.flags);
  }
}

struct BadLine {
  std::string text;
  std::string reason;  // part of the message after "line 2: "
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine.
void PrintTo(const BadLine& line, std::ostream* os) { *os << line.reason; }

class BadScriptLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, StopsBeforeRunningAndNamesTheLine) {
  TempDirectory work;
  // A good first line, so that the bad one is line 2 and the number is really counted.
  const std::string script = WriteFile(work, "bad.jsonl", "{\"t\":0.5,\"quit\":true}\n" + GetParam().text + "\n");
  const std::string dump = (work / "s.json").string();
  const RunResult run = RunGame({"--headless", "--seconds", "1", "--script", script, "--dump-state", dump}, work);

  EXPECT_EQ(run.exitCode, 2);
  // The whole prefix is matched, path and number included, so the right reason given for the wrong
  // line fails.
  const std::string where = "script " + script + " line 2: ";
  EXPECT_NE(run.err.find(where + GetParam().reason), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dump)) << "the run must not start";
}

// The first line of the script is at 0.5 s, which is why "t" 0.25 goes back in time while 1 does
// not. Names come from the text because it differs in every case, whereas the reason "no action"
// is expected twice.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLine,
    testing::Values(BadLine{"{\"t\":1,\"quit\":tru}", "not JSON"},
                    BadLine{"[1, 2]", "expected a JSON object"},
                    BadLine{"{\"quit\":true}", "missing \"t\""},
                    BadLine{"{\"t\":\"soon\",\"quit\":true}", "\"t\" must be a number"},
                    BadLine{"{\"t\":0.25,\"quit\":true}", "\"t\" goes back in time"},
                    BadLine{"{\"t\":1}", "no action"},
                    BadLine{"{\"t\":1,\"dance\":true}", "no action"},
                    BadLine{"{\"t\":1,\"click\":\"A\",\"quit\":true}", "more than one action"},
                    BadLine{"{\"t\":1,\"click\":\"A\",\"colour\":1}", "unknown field \"colour\""},
                    BadLine{"{\"t\":1,\"click\":\"A\",\"down\":true}", "\"down\" does not go with \"click\""},
                    BadLine{"{\"t\":1,\"click\":3}", "\"click\" must be a string"},
                    BadLine{"{\"t\":1,\"key\":\"E\"}", "missing \"down\""},
                    BadLine{"{\"t\":1,\"button\":\"Fire1\",\"down\":1}", "\"down\" must be true or false"},
                    BadLine{"{\"t\":1,\"axis\":\"Vertical\",\"value\":\"half\"}", "\"value\" must be a number"},
                    BadLine{"{\"t\":1,\"send\":\"ClientIdeMessage\",\"message\":\"callMsg\"}", "missing \"arg\""},
                    BadLine{"{\"t\":1,\"quit\":false}", "\"quit\" must be true"},
                    BadLine{"{\"t\":1e999,\"quit\":true}", "a number out of range"},
                    BadLine{"{\"t\":1,\"axis\":\"Vertcal\",\"value\":1}", "unknown axis \"Vertcal\""},
                    BadLine{"{\"t\":1,\"button\":\"Fire\",\"down\":true}", "unknown button \"Fire\""}),
    test_names::NamedBy([](const BadLine& line) { return line.text; }));

TEST(Script, UnreadableFileIsReported) {
  TempDirectory work;
  const std::string missing = (work / "missing.jsonl").string();
  const RunResult run = RunGame({"--headless", "--seconds", "1", "--script", missing}, work);

  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("script " + missing), std::string::npos) << run.err;
}

TEST(Script, BlankLinesCountButAreSkipped) {
  TempDirectory work;
  const std::string script = WriteFile(work, "gaps.jsonl", "\n{\"t\":1,\"quit\":true}\n\n   \n{\"t\":0}\n");
  const RunResult run = RunGame({"--headless", "--seconds", "2", "--script", script}, work);

  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 5: "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
