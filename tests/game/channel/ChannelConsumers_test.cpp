/*
 * Checks the objects that use what the channel receiver hands out: the channel panel, the ad icon
 * switch and the pack loader. Each asks through the bridge or reads the receiver's settings, and
 * Reply then plays the part of the SDK. The loader takes its path list from a reply, loads the
 * packs one after another over several frames, and opens its scene only when they have all
 * succeeded. Frame counts in these tests therefore matter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/LoopbackServer.h"
#include "engine/packs/ContentPacks.h"
#include "engine/services/DataDirectory.h"
#include "engine/ui/Text.h"
#include "game/channel/ADEvent.h"
#include "game/channel/AdShowIcon.h"
#include "game/channel/ChannelFixture.h"
#include "game/channel/LoadFromFileExample.h"

using namespace game;

namespace {

class ChannelInfoPanel : public test::ChannelFixture {
 protected:
  // Builds the panel with its three objects as children. Email carries a Text because the panel
  // writes the address into it.
  ADEvent& MakePanel() {
    eng::GameObject& root = world_.CreateObject("ChannelInfo");
    ADEvent& panel = root.AddComponent<ADEvent>();
    panel.Email = world_.CreateObject("Email", &root.transform());
    panel.Email->AddComponent<eng::Text>();
    panel.MoreGame = world_.CreateObject("MoreGame", &root.transform());
    panel.YsclBtn = world_.CreateObject("YsclBtn", &root.transform());
    return panel;
  }
};

TEST_F(ChannelInfoPanel, AsksAtCreationAndShowsWhatTheChannelAllows) {
  ADEvent& panel = MakePanel();
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"onChannelInfo "});
  Reply("callChannel", R"({"mail":"help@example.com","showMail":false,"moreGames":true,"ysclBtn":false})");
  EXPECT_FALSE(panel.Email->activeSelf());
  EXPECT_EQ(panel.Email->GetComponent<eng::Text>()->text, "客服邮箱:help@example.com") << "set even when hidden";
  EXPECT_TRUE(panel.MoreGame->activeSelf());
  EXPECT_FALSE(panel.YsclBtn->activeSelf());
  bridge_->Clear();
  panel.More();
  panel.yinsi();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowMoreExciting ", "YinSiZhengCe "}));
}

TEST_F(ChannelInfoPanel, AReplyAfterThePanelWentDoesNothing) {
  MakePanel();
  world_.Step(1.0 / 60.0);
  // The panel is destroyed with its scene while its request is still unanswered, so the callback
  // must notice that its owner is gone. The receiver outlives the scene change.
  world_.LoadScene("Other");
  world_.Step(1.0 / 60.0);
  Reply("callChannel", R"({"showMail":true})");
  EXPECT_TRUE(receiver_->showMail) << "the receiver still takes the settings";
}

TEST_F(ChannelInfoPanel, TheAdIconSwitchFollowsTheLastSettings) {
  eng::GameObject& hidden = world_.CreateObject("AdIcon");
  hidden.AddComponent<AdShowIcon>();
  world_.Step(1.0 / 60.0);
  // The icon decides when it starts, from the settings held at that moment; that is why a second
  // object is made after the reply.
  EXPECT_FALSE(hidden.activeSelf()) << "no settings yet: no icon";
  Reply("callChannel", R"({"showAdIcon":true})");
  eng::GameObject& shown = world_.CreateObject("AdIcon2");
  AdShowIcon& icon = shown.AddComponent<AdShowIcon>();
  world_.Step(1.0 / 60.0);
  EXPECT_TRUE(shown.activeSelf());
  icon.ChengeShow(false);
  EXPECT_FALSE(shown.activeSelf());
}

// A pack with one file, written where the loader can find it.
class PackLoader : public test::ChannelFixture {
 protected:
  PackLoader() {
    world_.sceneRegistry().Add("FromPack", [](eng::Scene& scene) { scene.CreateObject("PackScene"); });
    eng::files::WriteAtomic(data_ / "good.pack", eng::WriteContentPack("good", {{"scenes/A.json", "{}"}}));
    std::string bad = eng::WriteContentPack("bad", {{"scenes/A.json", "{}"}});
    // Changing the final byte keeps the length but makes the contents differ from the recorded
    // hash.
    bad.back() = ']';
    eng::files::WriteAtomic(data_ / "bad.pack", bad);
  }

  // The fields are set before the first step. That step lets the loader start and send onAbPath,
  // so a test can reply as soon as this returns.
  LoadFromFileExample& MakeLoader() {
    eng::GameObject& root = world_.CreateObject("Loader");
    LoadFromFileExample& loader = root.AddComponent<LoadFromFileExample>();
    loader.sceneName = "FromPack";
    eng::Image& bar = world_.CreateObject("Bar", &root.transform()).AddComponent<eng::Image>();
    bar.type = eng::Image::Type::Filled;
    loader.LodingImage = bar;
    world_.Step(1.0 / 60.0);
    return loader;
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(1.0 / 60.0);
  }
  std::string Path(const std::string& name) const { return (data_ / name).string(); }
};

TEST_F(PackLoader, AnEmptyListLoadsNothingAndTheSceneStays) {
  MakeLoader();
  EXPECT_TRUE(log_.contains("加载AB包"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"onAbPath "});
  // An empty list is not the same as a finished one: no completion line appears and the scene is
  // not opened.
  Reply("callAbPath", "[]");
  StepFrames(10);
  EXPECT_NE(world_.Find("Loader"), nullptr);
  EXPECT_FALSE(log_.contains("AB包加载完成"));
}

TEST_F(PackLoader, LoadsEveryPackInOrderThenOpensTheScene) {
  // Held weakly: opening the pack's scene unloads the loader's.
  const eng::Ref<LoadFromFileExample> loader = &MakeLoader();
  // The empty path in the middle is kept in PathArr, hence 3 entries, but is passed over when
  // loading.
  Reply("callAbPath", "[\"" + Path("good.pack") + "\",\"\",\"" + Path("good.pack") + "\"]");
  world_.Step(1.0 / 60.0);
  ASSERT_TRUE(loader) << "the loader lives until its packs are loaded";
  EXPECT_EQ(loader->PathArr.size(), 3u);
  StepFrames(4);
  EXPECT_TRUE(log_.contains("AB包加载完成"));
  // The completion line and the change of scene fall in different frames.
  StepFrames(1);
  EXPECT_NE(world_.Find("PackScene"), nullptr);
  // Both paths name the same pack, so it counts once among the loaded ones.
  EXPECT_EQ(world_.findSystem<eng::ContentPacks>()->loaded().size(), 1u);
  EXPECT_EQ(log_.count("loaded from the cache"), 1) << "the second entry of the same location comes from the cache";
}

TEST_F(PackLoader, WaitsFrameByFrameWhileTheCacheCannotBeUsed) {
  MakeLoader();
  // A data directory below a plain file: the cache directory cannot be made.
  eng::files::WriteAtomic(data_ / "plain-file", "x");
  eng::DataDirectory::SetOverride(data_ / "plain-file" / "data");
  // The delivery itself steps one frame and three more follow, and the loader logs a failure on
  // each try instead of giving up. Once the directory is restored, it goes on without a new reply.
  Reply("callAbPath", "[\"" + Path("good.pack") + "\"]");
  StepFrames(3);
  EXPECT_GE(log_.count("加载失败"), 3);
  EXPECT_FALSE(log_.contains("AB包加载完成"));
  eng::DataDirectory::SetOverride(data_.path());
  StepFrames(3);
  EXPECT_TRUE(log_.contains("AB包加载完成"));
}

TEST_F(PackLoader, ADamagedPackEndsTheSequenceWithItsErrorAndNoScene) {
  MakeLoader();
  // The damaged pack comes first, so a loader that carried on past the error would show the good
  // one as loaded.
  Reply("callAbPath", "[\"" + Path("bad.pack") + "\",\"" + Path("good.pack") + "\"]");
  StepFrames(10);
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "does not match its SHA-256"), 1);
  EXPECT_FALSE(log_.contains("AB包加载完成"));
  EXPECT_NE(world_.Find("Loader"), nullptr);
  EXPECT_EQ(world_.findSystem<eng::ContentPacks>()->loaded().size(), 0u) << "the good pack after it is not loaded";
}

TEST_F(PackLoader, TheBarGrowsInStepsToJustAboveTheShareOfThePackOnItsWay) {
  eng::test::LoopbackServer server;
  // The first of two packs stands for a share of 1/2, and the delay holds the loader there while
  // the frames run.
  server.ServeSlowly("/slow.pack", eng::WriteContentPack("slow", {}), 0.5);
  ASSERT_TRUE(server.Start());
  LoadFromFileExample& loader = MakeLoader();
  Reply("callAbPath", "[\"" + server.Url("/slow.pack") + "\",\"" + Path("good.pack") + "\"]");
  StepFrames(30);  // half a second of game time, far less of real time: the first pack is on its way
  // Steps of 0.05 while the fill is not above 1/2: it ends at the first step past it.
  EXPECT_GT(loader.LodingImage->fillAmount(), 0.5f);
  EXPECT_LT(loader.LodingImage->fillAmount(), 0.5f + LoadFromFileExample::kProgressStep);
  world_.LoadSceneImmediately(1);  // the loader and its download go before the server
  world_.Step(1.0 / 60.0);
}

}  // namespace
