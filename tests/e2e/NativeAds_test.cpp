// Native ads and content packs end to end, headless, with the desktop publisher shell: the shell
// reads its ads and pack locations from publisher_shell.json and the pictures come from a server
// on loopback started here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/TestPictures.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Gives each test its own loopback server with two pictures, and helpers that write the shell's
// settings before the game starts. The order matters: SetUp starts the server, Ads() puts its URLs
// into the settings, WriteShellSettings saves them, and only then does RunGame launch the process
// that reads them.
class NativeAdsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Serve("/ad.png", eng::test::SolidPng(320, 180, 30, 160, 240), "image/png");
    server_.Serve("/icon.png", eng::test::SolidPng(64, 64, 250, 120, 20), "image/png");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no game is run against a
    // server that did not start.
    ASSERT_TRUE(server_.Start());
  }

  // publisher_shell.json in the run's data directory.
  void WriteShellSettings(const TempDirectory& work, const nlohmann::json& settings) {
    // The game has not run yet, so its data directory may not exist. Creating it again when it
    // does exist is harmless.
    std::filesystem::create_directories(work / "data");
    WriteFile(work, "data/publisher_shell.json", settings.dump());
  }
  // In these brace lists, a list made up only of pairs that start with a string becomes a JSON
  // object; other lists become arrays. The extra braces around each ad therefore make "adList" an
  // array holding one object, and dropping them would change its shape.
  nlohmann::json Ads() const {
    return {{"nativeAd",
             {{"code", 200},
              {"adList",
               {{{"adId", "e2e-ad-1"}, {"title", "天空巡逻 新赛季"}, {"source", "Loopback Ads"}, {"clickBtnTxt", "下载"},
                 {"creativeType", 2}, {"imgUrlList", {server_.Url("/ad.png")}}}}},
              {"config", {{"isTest", true}, {"closeBtnWidth", 64}, {"closeBtnHeight", 64}, {"closePosX", 10}, {"closePosY", 10}}}}},
            {"iconAd",
             {{"code", 200},
              {"adList", {{{"adId", "e2e-icon-1"}, {"title", "Icon"}, {"icon", server_.Url("/icon.png")}, {"creativeType", 5}}}},
              {"config", {{"closeBtnWidth", 30}, {"closeBtnHeight", 30}}},
              {"icon", {{"type", 2}, {"horizontal", "right"}, {"vertical", "top"}, {"horizontal_num", 40}, {"vertical_num", 120}}}}}};
  }

  // Lives as long as the fixture, so it goes on answering through both runs of a test and its URLs
  // stay the same.
  eng::test::LoopbackServer server_;
};

TEST_F(NativeAdsEndToEnd, AConfiguredAdIsShownWithItsPictureClickedAndClosedWithItsReports) {
  // Pausing a level asks for a native ad ("101") and stays in the scene, so the ad stays up.
  const std::string script = R"({"t":3.0,"click":"Canvas/PlayBtn"})" "\n"
                             R"({"t":3.5,"click":"Canvas/LevelsPanel/1"})" "\n"
                             R"({"t":7.0,"click":"Canvas/PauseButton"})" "\n"
                             R"({"t":8.0,"click":"NativeAdCanvas/NativeAd/Card"})" "\n"
                             R"({"t":8.5,"click":"NativeAdCanvas/NativeAd/Card/AdBtn"})" "\n"
                             R"({"t":9.0,"click":"NativeAdCanvas/NativeAd/Card/AdCloseBtn/AdCloseIcon"})" "\n";
  RunResult runs[2];
  // The same script runs twice, each time in a new directory, so the second run finds no files
  // left by the first.
  for (RunResult& run : runs) {
    TempDirectory work;
    WriteShellSettings(work, Ads());
    run = RunGame({"--headless", "--channel", "shell", "--seconds", "10", "--script",
                   WriteFile(work, "s.jsonl", script)},
                  work);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The directory's path is the expected difference between the two outputs, so it is replaced
    // by a fixed word before they are compared. Searching again from the start ends because the
    // replacement does not contain the path.
    for (size_t at = run.out.find(work.path().string()); at != std::string::npos; at = run.out.find(work.path().string())) {
      run.out.replace(at, work.path().string().size(), "WORK");
    }
  }
  const std::string& out = runs[0].out;
  // The show report is expected while the picture is still being requested, before the download
  // completes. Clicking the card reports a click; the download starts only with the button's own
  // click.
  EXPECT_TRUE(InOrder(out, {Cell("ADShowNative", "101"), "[info] 接受到调用命令================>",
                            "[info] 开始加载图片" + server_.Url("/ad.png"), "[info] 请求中", Cell("reportAdShow", "e2e-ad-1"),
                            "[info] 请求完毕True", "[info] 图片加载完成", "[info] 点击广告", Cell("reportAdClick", "e2e-ad-1"),
                            "[info] 点击下载按钮", Cell("startDownload", "e2e-ad-1"), "[info] 关闭广告",
                            Cell("reportAdclose", "e2e-ad-1")}))
      << out;
  // The icon has a check of its own, so the test does not fix how its lines mix with those of the
  // panel's ad.
  EXPECT_TRUE(InOrder(out, {"[info] 开始加载图片" + server_.Url("/icon.png"), Cell("icon_reportAdShow", "e2e-icon-1")})) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  EXPECT_EQ(runs[0].out, runs[1].out) << "downloads keep a headless run repeatable";
}

TEST_F(NativeAdsEndToEnd, TheStartUpRequestsAdsReachTheMainMenuThoughTheyAreAnsweredDuringTheSplash) {
  TempDirectory work;
  WriteShellSettings(work, Ads());
  const std::string dump = (work / "state.json").string();
  const RunResult run = RunGame({"--headless", "--channel", "shell", "--seconds", "4", "--dump-state", dump}, work);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(InOrder(run.out, {Cell("ADShowNative", "102"), "[info] 请添加广告预制体", "[info] 请添加广告预制体",
                                Cell("reportAdShow", "e2e-ad-1"), Cell("icon_reportAdShow", "e2e-icon-1")}))
      << run.out;
  const nlohmann::json state = nlohmann::json::parse(ReadFile(dump));
  EXPECT_EQ(state["scene"], "MainMenu");
  EXPECT_EQ(state["nativeAd"]["shown"], true) << state["nativeAd"];
  EXPECT_EQ(state["nativeAd"]["adId"], "e2e-ad-1");
  EXPECT_EQ(state["iconNativeAd"]["shown"], true) << state["iconNativeAd"];
  EXPECT_EQ(state["iconNativeAd"]["adId"], "e2e-icon-1");
}

TEST_F(NativeAdsEndToEnd, TheContentPackLoaderLoadsTheSamplePackAndOpensItsScene) {
  const std::string source = SKYPATROL_SOURCE_DIR;
  TempDirectory work;
  // The pack's path is built from the source directory, so the test does not depend on the
  // directory it is started from.
  WriteShellSettings(work, {{"abPaths", {(std::filesystem::path(source) / "data/packs/sample.pack").string()}}});
  const std::string dump = (work / "state.json").string();
  const std::string script = R"({"t":3.0,"click":"Canvas/PacksBtn"})" "\n";
  const RunResult run = RunGame({"--headless", "--channel", "shell", "--seconds", "4", "--script",
                                 WriteFile(work, "s.jsonl", script), "--dump-state", dump},
                                work);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(InOrder(run.out, {"[info] 加载AB包", "onAbPath", "Content pack \"sample\" loaded", "Pack sample adds the scene BonusCanyon",
                                "[info] AB包加载完成"}))
      << run.out;
  // Unlike the parses in the menu tests, this one throws on bad JSON, which GoogleTest reports as
  // a failure of this test.
  const nlohmann::json state = nlohmann::json::parse(ReadFile(dump));
  EXPECT_EQ(state["scene"], "BonusCanyon");
  EXPECT_EQ(state["contentPacks"][0]["name"], "sample");
  // The work directory is new, so whatever lies in the cache was put there by this run.
  EXPECT_EQ(std::filesystem::directory_iterator(work / "data" / "pack-cache")->path().extension(), ".pack");
}

}  // namespace
}  // namespace e2e
