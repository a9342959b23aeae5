// The demonstration scene end to end: a headless run plays the whole script in order and leaves
// the final states in the snapshot, the clip on the UI image moves on one picture per tenth of a
// second and repeats exactly, and the main menu's DEMO button opens the scene.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct DemoRun {
  RunResult result;
  nlohmann::json dump;
};

DemoRun RunDemonstration(const TempDirectory& work, const std::string& seconds, const std::string& script = "") {
  std::vector<std::string> args = {"--headless", "--scene", "Demonstration", "--seconds", seconds, "--dump-state",
                                   (work / "s.json").string()};
  if (!script.empty()) {
    args.push_back("--script");
    args.push_back(WriteFile(work, "demo.jsonl", script));
  }
  DemoRun run;
  run.result = RunGame(args, work);
  run.dump = nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
  return run;
}

// The ball rolls forward through both zones, back through them, and stops; the help is opened.
const std::string kBallAndHelp =
    R"({"t":1.0,"axis":"Vertical","value":1})"
    "\n"
    R"({"t":2.0,"click":"Canvas/HelpBtn"})"
    "\n"
    R"({"t":4.0,"axis":"Vertical","value":-1})"
    "\n"
    R"({"t":6.5,"axis":"Vertical","value":0})"
    "\n";

TEST(Demonstration, PlaysItsWholeScriptInOrderAndEndsWithTheDummyBlownUp) {
  TempDirectory work;
  const DemoRun run = RunDemonstration(work, "16", kBallAndHelp);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
  EXPECT_TRUE(InOrder(run.result.out, {"[info] Camera path stopped at \"BehindTheDinosaur\"",
                                       "[info] Demonstration: the camera path has stopped; the camera rides with the Tyrannosaurus",
                                       "[info] Demonstration: the door opens", "[info] Demonstration: started",
                                       "[info] Demonstration: dummy \"RunningDummy\" runs",
                                       "[info] Demonstration: dummy \"RunningDummy\" is caught",
                                       "[info] Demonstration: dummy \"RunningDummy\" is blown up"}))
      << run.result.out;
  EXPECT_EQ(run.result.out.find("[error]"), std::string::npos) << run.result.out;
  ASSERT_TRUE(run.dump.is_object()) << run.result.out;
  EXPECT_EQ(run.dump["scene"], "Demonstration");
  const nlohmann::json& demo = run.dump["demonstration"];
  EXPECT_EQ(demo["sceneState"], "Motion");
  EXPECT_EQ(demo["cameraPath"], "Stopped");
  EXPECT_EQ(demo["doorOpening"], true);
  EXPECT_EQ(demo["preyBlownUp"], true);
  ASSERT_EQ(demo["dummies"].size(), 2u) << "the running dummy is gone: " << demo.dump();
  for (const auto& dummy : demo["dummies"]) EXPECT_EQ(dummy["state"], "Idle");
  EXPECT_EQ(demo["helpShown"], true);
  // The one-shot zone stays fired; the repeating one is ready again once the ball has left it.
  EXPECT_EQ(demo["triggerZones"][0], (nlohmann::json{{"name", "ZoneOnce"}, {"triggered", true}}));
  EXPECT_EQ(demo["triggerZones"][1], (nlohmann::json{{"name", "ZoneRepeating"}, {"triggered", false}}));
  EXPECT_EQ(demo["video"]["texture"], "192x108");
  EXPECT_EQ(demo["video"]["frameCount"], 40) << "the looping clip has been round at least once";
  EXPECT_EQ(demo["video"]["playing"], true);
}

TEST(Demonstration, TheVideoTextureMovesOnFrameByFrameAndRepeatsExactly) {
  std::vector<nlohmann::json> videos;
  std::vector<std::string> logs;
  for (const char* seconds : {"1", "1.1", "1.2", "1.2"}) {
    TempDirectory work;
    const DemoRun run = RunDemonstration(work, seconds);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    videos.push_back(run.dump["demonstration"]["video"]);
    logs.push_back(run.result.out);
  }
  // 60 frames a second: the last frame of a run of s seconds shows picture 10 s.
  EXPECT_EQ(videos[0]["frame"], 10);
  EXPECT_EQ(videos[1]["frame"], 11);
  EXPECT_EQ(videos[2]["frame"], 12);
  EXPECT_NE(videos[0]["pixelDigest"], videos[1]["pixelDigest"]);
  EXPECT_NE(videos[1]["pixelDigest"], videos[2]["pixelDigest"]);
  EXPECT_EQ(videos[2], videos[3]) << "the same picture at the same moment";
  EXPECT_EQ(logs[2], logs[3]);
}

TEST(Demonstration, TheMainMenusDemoButtonOpensIt) {
  TempDirectory work;
  const RunResult run = RunGame({"--headless", "--seconds", "4", "--script",
                                 WriteFile(work, "menu.jsonl", R"({"t":3.0,"click":"Canvas/DemoBtn"})"
                                                               "\n"),
                                 "--dump-state", (work / "s.json").string()},
                                work);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const nlohmann::json dump = nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
  EXPECT_EQ(dump["scene"], "Demonstration") << run.out;
  EXPECT_EQ(dump["demonstration"]["cameraPath"], "Playing");
}

}  // namespace
}  // namespace e2e
