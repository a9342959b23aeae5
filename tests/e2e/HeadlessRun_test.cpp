// The program run headless, the way tests and tools drive it.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// To be called once the run that writes the snapshot has ended. Text that is not JSON gives a
// discarded value instead of an exception, so is_object() tells a bad snapshot from a good one.
nlohmann::json ReadDump(const TempDirectory& work, const std::string& name) {
  return nlohmann::json::parse(ReadFile((work / name).string()), nullptr, false);
}

TEST(HeadlessRun, TwoSecondsExitsZeroAndWritesTheSnapshot) {
  TempDirectory work;
  const RunResult run = RunGame({"--headless", "--seconds", "2", "--dump-state", (work / "s.json").string()}, work);

  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  const nlohmann::json dump = ReadDump(work, "s.json");
  ASSERT_TRUE(dump.is_object()) << ReadFile((work / "s.json").string());
  EXPECT_TRUE(dump["scene"].is_string());
  EXPECT_EQ(dump["buildIndex"], 1) << "the start-up scene hands over to build index 1 in its first frame";
  EXPECT_EQ(dump["frame"], 120);  // 2 s of 1/60 s frames
  EXPECT_NEAR(dump["realTime"].get<double>(), 2.0, 1e-6);
  EXPECT_NEAR(dump["time"].get<double>(), 2.0, 1e-4);
  EXPECT_EQ(dump["timeScale"], 1.0);
  EXPECT_TRUE(dump["session"].is_object()) << dump.dump();
  // Uses contains, since [] on a non-const object would add a missing key as null.
  EXPECT_TRUE(dump.contains("progress")) << dump.dump();
}

TEST(HeadlessRun, LevelSetsTheChosenLevelOfTheSession) {
  TempDirectory work;
  const RunResult run =
      RunGame({"--headless", "--seconds", "0.1", "--level", "3", "--dump-state", (work / "s.json").string()}, work);

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadDump(work, "s.json")["session"]["CurrentLevel"], 3);
}

TEST(HeadlessRun, FrameTimeSetsTheLengthOfEachFrame) {
  TempDirectory work;
  // 1 s in frames of 0.1 s is 10 frames; at the usual 1/60 s it would be 60, so the count shows
  // that the flag was obeyed.
  const RunResult run = RunGame(
      {"--headless", "--seconds", "1", "--frame-time", "0.1", "--dump-state", (work / "s.json").string()}, work);

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadDump(work, "s.json")["frame"], 10);
}

TEST(HeadlessRun, UnknownSceneIsAUsageError) {
  TempDirectory work;
  const RunResult run = RunGame({"--headless", "--seconds", "1", "--scene", "NoSuchScene"}, work);

  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("NoSuchScene"), std::string::npos) << run.err;
}

TEST(HeadlessRun, ScriptQuitEndsTheRunAtItsTime) {
  TempDirectory work;
  const std::string script = WriteFile(work, "quit.jsonl", "{\"t\":1,\"quit\":true}\n");
  // Without the quit the run would last 5 s and count 300 frames.
  const RunResult run =
      RunGame({"--headless", "--seconds", "5", "--script", script, "--dump-state", (work / "s.json").string()}, work);

  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The quit is applied at the start of the frame that reaches 1 s; that frame still completes.
  EXPECT_EQ(ReadDump(work, "s.json")["frame"], 60);
}

TEST(HeadlessRun, MessageToAMissingObjectIsAWarningNotAFailure) {
  TempDirectory work;
  const std::string script =
      WriteFile(work, "send.jsonl", "{\"t\":0.5,\"send\":\"Nobody\",\"message\":\"callMsg\",\"arg\":\"ok\"}\n");
  // The message goes out at 0.5 s of 1 s, so the exit code also shows that the run carries on
  // after the warning.
  const RunResult run = RunGame({"--headless", "--seconds", "1", "--script", script}, work);

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("[warning] script: no object named Nobody"), std::string::npos) << run.out;
}

// A data directory that cannot be written: the run tells the player once and does not end as if
// all were well, whether its time ran out or it quit.
class UnsavedProgress : public ::testing::TestWithParam<bool> {};

TEST_P(UnsavedProgress, EndsWithExitCodeThree) {
  const bool quits = GetParam();
  TempDirectory work;
  // No directory can be made below a regular file, whoever runs the test; taking away write
  // permission would not stop a privileged user.
  const std::string blocker = WriteFile(work, "blocker", "a file where the data directory should be");
  std::vector<std::string> args{"--headless", "--data-dir", blocker + "/data", "--seconds", "2"};
  if (quits) {
    args.push_back("--script");
    args.push_back(WriteFile(work, "quit.jsonl", "{\"t\":1,\"quit\":true}\n"));
  }
  const RunResult result = RunGame(args, work);
  EXPECT_EQ(result.exitCode, 3) << result.out << result.err;
  size_t toasts = 0;
  // Each search starts one past the last hit, so it moves forward until npos. No hit means the
  // player was not told, more than one that the message was repeated.
  for (size_t at = result.out.find("ADShowTost , parame: 进度无法保存"); at != std::string::npos;
       at = result.out.find("ADShowTost , parame: 进度无法保存", at + 1)) {
    ++toasts;
  }
  EXPECT_EQ(toasts, 1u) << result.out;
}

// false gives BySeconds, where the 2 s run out, and true gives ByQuitting, where the script quits
// at 1 s. The test framework needs these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(HeadlessRun, UnsavedProgress, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "ByQuitting" : "BySeconds"); });

TEST(HeadlessRun, SameFlagsAndScriptGiveTheSameLogAndSnapshot) {
  const std::string lines =
      "{\"t\":0.25,\"send\":\"Nobody\",\"message\":\"callMsg\",\"arg\":\"ok\"}\n"
      "{\"t\":1.5,\"quit\":true}\n";
  std::string outs[2], dumps[2];
  // The log names the data directory: both runs use the same path, emptied in between, so
  // nothing carries over.
  const TempDirectory shared;
  const std::filesystem::path data = shared / "data";
  for (int i = 0; i < 2; ++i) {
    TempDirectory work;
    std::filesystem::remove_all(data);
    const std::string script = WriteFile(work, "run.jsonl", lines);
    // The seed is fixed and the script quits at 1.5 s, before the 3 s limit. The script and
    // snapshot paths come from a new work directory each time, so the comparison also relies on
    // the log not printing them.
    const RunResult run = RunGame({"--headless", "--seconds", "3", "--seed", "77", "--script", script,
                                   "--data-dir", data.string(), "--dump-state", (work / "s.json").string()},
                                  work);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    outs[i] = run.out;
    dumps[i] = ReadFile((work / "s.json").string());
  }
  // Two empty logs would be equal too, so emptiness is ruled out first; the same goes for the
  // snapshots.
  EXPECT_FALSE(outs[0].empty());
  EXPECT_EQ(outs[0], outs[1]);
  EXPECT_FALSE(dumps[0].empty());
  EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
}  // namespace e2e
