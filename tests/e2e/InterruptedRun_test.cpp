// Ctrl+C or SIGTERM on a headless run ends it after the frame it is in, with its log, its
// snapshot and the shell's exit code for the signal.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "CaseName.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct Interruption {
  int signal;
  const char* name;
  int exitCode;
};

class InterruptedRun : public testing::TestWithParam<Interruption> {};

TEST_P(InterruptedRun, FinishesTheFrameWritesLogAndSnapshotAndExitsWithTheSignalsCode) {
  TempDirectory work;
  const std::string dump = (work / "s.json").string();
  RunningGame game = StartGame({"--headless", "--dump-state", dump}, work);  // no --seconds: runs until stopped
  ASSERT_TRUE(WaitForOutput(work, "Headless run", 20)) << "the run did not start";
  const RunResult run = StopGame(game, work, GetParam().signal);

  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.out;
  EXPECT_NE(run.out.find(std::string("[warning] Interrupted by ") + GetParam().name), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("[info] Run ended after "), std::string::npos) << run.out;
  ASSERT_TRUE(std::filesystem::exists(dump));
  const nlohmann::json snapshot = nlohmann::json::parse(ReadFile(dump), nullptr, false);
  ASSERT_TRUE(snapshot.is_object());
  EXPECT_TRUE(snapshot.contains("progress"));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedRun,
                         testing::Values(Interruption{SIGINT, "SIGINT", 130}, Interruption{SIGTERM, "SIGTERM", 143}),
                         test_names::NamedBy([](const Interruption& c) { return c.name; }));

}  // namespace
}  // namespace e2e
