#include "game/channel/ADCanvasInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/net/LoopbackServer.h"
#include "engine/net/TestPictures.h"
#include "game/channel/NativeAdFixture.h"
#include "game/channel/NativeAdLayout.h"

using namespace game;

namespace {

// A closed loopback port: downloads fail fast without leaving the machine.
const std::string kUrl = "http://127.0.0.1:9/a.png";

// The layout table, row by row: the creative type, the picture URLs, whether the ad is shown
// (and reported), and which layout group is visible.
struct LayoutCase {
  std::string name;
  int creativeType;
  std::vector<std::string> urls;
  // When this is false, no layout group may be visible, and the layout below only records which
  // one was refused.
  bool shown;
  NativeAdLayout layout;
};

class LayoutTable : public test::NativeAdFixture, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // Maps a layout to the object that holds it. TextsOnly has no group of its own, so the result is
  // null there and the caller must not ask for it.
  eng::GameObject* GroupOf(NativeAdLayout layout) {
    switch (layout) {
      case NativeAdLayout::BigImage: return panel_->AdImageGroup.get();
      case NativeAdLayout::Video: return panel_->AdVideoGroup.get();
      case NativeAdLayout::SmallImage: return panel_->AdSmallGroup.get();
      case NativeAdLayout::ThreeImages: return panel_->AdThreeGroup.get();
      case NativeAdLayout::TextsOnly: return nullptr;
    }
    return nullptr;
  }
};

TEST_P(LayoutTable, ShowsTheLayoutOfTheCreativeTypeOrNothing) {
  const LayoutCase& c = GetParam();
  panel_->showNativeAD(Ad(c.creativeType, c.urls));
  EXPECT_EQ(panel_->NativeAd->activeSelf(), c.shown);
  EXPECT_EQ(Sent().size(), c.shown ? 1u : 0u);
  if (c.shown) {
    EXPECT_EQ(Sent()[0], "reportAdShow ad-1");
  }
  for (NativeAdLayout layout : {NativeAdLayout::BigImage, NativeAdLayout::Video, NativeAdLayout::SmallImage,
                                NativeAdLayout::ThreeImages}) {
    EXPECT_EQ(GroupOf(layout)->activeSelf(), c.shown && layout == c.layout) << static_cast<int>(layout);
  }
}

// A creative type and the same type plus 100 share a layout, for example 3 and 103. Big image and
// video need a usable first URL, and an empty string counts as none. A small image is shown even
// without a URL, and three images need at least one entry in the list.
std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (int type : {2, 3, 4, 102, 103, 104}) {
    cases.push_back({"BigImage" + std::to_string(type), type, {kUrl}, true, NativeAdLayout::BigImage});
  }
  cases.push_back({"BigImageWithoutUrl3", 3, {""}, false, NativeAdLayout::BigImage});
  cases.push_back({"BigImageWithNoList102", 102, {}, false, NativeAdLayout::BigImage});
  for (int type : {5, 105}) cases.push_back({"Texts" + std::to_string(type), type, {kUrl}, true, NativeAdLayout::TextsOnly});
  for (int type : {6, 9, 106, 109}) {
    cases.push_back({"Video" + std::to_string(type), type, {kUrl}, true, NativeAdLayout::Video});
  }
  cases.push_back({"VideoWithoutUrl9", 9, {""}, false, NativeAdLayout::Video});
  cases.push_back({"SmallImage7", 7, {kUrl}, true, NativeAdLayout::SmallImage});
  cases.push_back({"SmallImageWithoutUrl107", 107, {""}, true, NativeAdLayout::SmallImage});
  cases.push_back({"ThreeImages8", 8, {kUrl, kUrl, kUrl}, true, NativeAdLayout::ThreeImages});
  cases.push_back({"ThreeImagesOneUrl108", 108, {kUrl}, true, NativeAdLayout::ThreeImages});
  cases.push_back({"ThreeImagesEmptyList108", 108, {}, false, NativeAdLayout::ThreeImages});
  // Types outside the table, negative ones included, fall back to texts only instead of being
  // refused.
  cases.push_back({"UnknownType1", 1, {kUrl}, true, NativeAdLayout::TextsOnly});
  cases.push_back({"UnknownTypeMinus7", -7, {}, true, NativeAdLayout::TextsOnly});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(CreativeTypes, LayoutTable, ::testing::ValuesIn(LayoutCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

class FullPanel : public test::NativeAdFixture {};

TEST_F(FullPanel, FillsTextsAndTheCloseButtonFromTheConfiguration) {
  PelloNaviteAdData ad = Ad(5, {});
  ad.config.isTest = true;
  ad.config.isTextBtn = true;
  panel_->showNativeAD(ad);
  EXPECT_EQ(panel_->AdTitle->text, "Title");
  EXPECT_EQ(panel_->AdSourceText->text, "Source");
  EXPECT_EQ(panel_->AdBtnText->text, "Open");
  const auto* rect = panel_->AdCloseBtn->GetComponent<eng::RectTransform>();
  EXPECT_EQ(rect->sizeDelta, eng::Vec2(50, 40));
  EXPECT_EQ(rect->anchoredPosition, eng::Vec2(12, -8));
  // In test mode the button is tinted so it can be seen; the alpha of 120 out of 255 is what the
  // second half of the test expects to drop to 0.
  EXPECT_EQ(panel_->AdCloseBtn->GetComponent<eng::Image>()->color, eng::Color(0, 1, 34 / 255.0f, 120 / 255.0f));
  EXPECT_TRUE(panel_->AdTextGroupBtn);
  EXPECT_FALSE(panel_->AdCloseIconBtn);
  ad.config.isTest = false;
  // Showing an ad again on the same panel must overwrite the earlier colour, not keep it.
  panel_->showNativeAD(ad);
  EXPECT_EQ(panel_->AdCloseBtn->GetComponent<eng::Image>()->color.a, 0) << "fully transparent outside tests";
}

// One bad value per round: a negative width, an oversized height, and a position far off in both
// directions. Each must be brought into range without refusing the ad.
TEST_F(FullPanel, UnusableCloseButtonsAreReportedAndMadeUsable) {
  for (auto [w, h, x, y] : {std::array{-5, 40, 0, 0}, std::array{50, 100000, 0, 0}, std::array{50, 40, 99999, -99999}}) {
    PelloNaviteAdData ad = Ad(5, {});
    ad.config.closeBtnWidth = w;
    ad.config.closeBtnHeight = h;
    ad.config.closePosX = x;
    ad.config.closePosY = y;
    // Cleared in each round, so the count of 1 below belongs to this ad only.
    log_.clear();
    panel_->showNativeAD(ad);
    EXPECT_EQ(log_.count(eng::LogLevel::Error, "close button"), 1);
    const auto* rect = panel_->AdCloseBtn->GetComponent<eng::RectTransform>();
    EXPECT_GT(rect->sizeDelta.x, 0);
    EXPECT_LE(rect->sizeDelta.y, 400);
    EXPECT_LE(std::abs(rect->anchoredPosition.x), 1024);
    EXPECT_LE(std::abs(rect->anchoredPosition.y), 1024);
    EXPECT_TRUE(panel_->NativeAd->activeSelf()) << "the ad is still shown";
  }
}

TEST_F(FullPanel, AnInvalidAdClearsThePreviousOneAndReportsNothing) {
  panel_->showNativeAD(Ad(5, {}, "first"));
  PelloNaviteAdData bad = Ad(5, {}, "second");
  // The entry itself is valid, so the code alone makes the panel refuse this ad. The texts are
  // cleared before the refusal, which is why the title ends up empty.
  bad.code = 500;
  bridge_->Clear();
  panel_->showNativeAD(bad);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(panel_->AdTitle->text, "");
  EXPECT_EQ(panel_->adId, "first") << "the id of the last ad shown stays";
  PelloNaviteAdData empty = Ad(5, {});
  // The code is fine here but there is no first entry to read, which must end in an error line
  // instead of an access past the end.
  empty.adList.clear();
  panel_->showNativeAD(empty);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "no entry in adList"), 1);
}

TEST_F(FullPanel, SdkEntriesWithWrongMembersOrNoIdAreNeitherShownNorReportedInEitherView) {
  for (const char* entry : {R"({"title": "T", "creativeType": 5})", R"({"adId": "", "creativeType": 5})",
                            R"({"adId": 9, "creativeType": 5})", R"({"adId": "a", "creativeType": "5"})",
                            R"({"adId": "a", "creativeType": 5, "title": ["T"]})"}) {
    const std::string ad = std::string(R"({"code": 200, "adList": [)") + entry + "]}";
    log_.clear();
    Reply("callNaviteData", ad);
    Reply("callIconNaviteData", ad);
    EXPECT_FALSE(panel_->NativeAd->activeSelf()) << entry;
    EXPECT_FALSE(icon_->Icon_NativeGroup->activeSelf()) << entry;
    EXPECT_TRUE(Sent().empty()) << entry;
    EXPECT_EQ(log_.count(eng::LogLevel::Error, "the entry is skipped"), 2) << entry;
  }
}

TEST_F(FullPanel, TapsReportByTheirSwitchesAndCloseReportsAndHides) {
  PelloNaviteAdData ad = Ad(5, {});
  // With this switch on, a tap on the close background counts as a click on the ad; the single
  // reportAdClick below comes from it, as the text group is switched off.
  ad.config.closeBgBtn = true;
  panel_->showNativeAD(ad);
  bridge_->Clear();
  panel_->clickNativeCloseBg();
  panel_->clickNativeTextGroup();  // isTextBtn is false: no click
  panel_->onNativeDownload();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"reportAdClick ad-1", "startDownload ad-1"}));
  EXPECT_TRUE(panel_->NativeAd->activeSelf()) << "a tap on the close background is no close";
  EXPECT_TRUE(log_.contains("点击关闭"));
  EXPECT_TRUE(log_.contains("点击文字"));
  EXPECT_TRUE(log_.contains("点击下载按钮"));
  bridge_->Clear();
  // Closing by the user sends the report and resets the switches, yet the ad id survives the
  // reset.
  panel_->onNativeClose();
  EXPECT_EQ(Sent(), std::vector<std::string>{"reportAdclose ad-1"});
  EXPECT_FALSE(panel_->NativeAd->activeSelf());
  EXPECT_EQ(panel_->adId, "ad-1");
  EXPECT_FALSE(panel_->AdCloseIconBtn) << "reset";
  EXPECT_TRUE(log_.contains("关闭广告"));
}

TEST_F(FullPanel, ClicksWithoutAnAdIdSendNothingAndTheSdkClosesSilently) {
  // No ad has been shown yet, so there is no id to report; the tap is still logged.
  panel_->clickNativeBtn();
  panel_->onNativeDownload();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(log_.contains("点击广告"));
  panel_->showNativeAD(Ad(5, {}));
  bridge_->Clear();
  // A close ordered by the SDK takes the same panel down but must not be reported back to it,
  // unlike onNativeClose.
  Reply("hideNavite", "");
  EXPECT_FALSE(panel_->NativeAd->activeSelf());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FullPanel, TheCanvasFollowsTheScreensOrientation) {
  const eng::Canvas* landscape = world_.Find("AdCanvas")->GetComponent<eng::Canvas>();
  EXPECT_EQ(landscape->referenceResolution, eng::Vec2(1024, 576));
  EXPECT_EQ(landscape->matchWidthOrHeight, 1);
  // The screen turns to portrait before the second canvas is made, so that canvas is set up from
  // the new size. The reference resolution swaps its sides, and the match value moves from height
  // (1) to width (0).
  world_.app().screenWidth = 720;
  world_.app().screenHeight = 1280;
  eng::GameObject& portrait = world_.CreateObject("PortraitCanvas");
  const eng::Canvas& canvas = portrait.AddComponent<eng::Canvas>();
  portrait.AddComponent<ADCanvasInfo>();
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(canvas.referenceResolution, eng::Vec2(576, 1024));
  EXPECT_EQ(canvas.matchWidthOrHeight, 0);
}

// Pictures come from a server on loopback.
class PanelDownloads : public test::NativeAdFixture {
 protected:
  // The slow picture is held back for 0.3 seconds, long enough for another ad to replace the one
  // that asked for it.
  void SetUp() override {
    server_.Serve("/big.png", eng::test::SolidPng(64, 32, 0, 200, 0), "image/png");
    server_.ServeSlowly("/slow.png", eng::test::SolidPng(8, 8, 9, 9, 9), 0.3);
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    world_.LoadSceneImmediately(1);  // the views and their downloads go before the server
    world_.Step(1.0 / 60.0);
    server_.Stop();
  }
  // Steps the world until the condition holds, and returns false after 30 seconds of real time so
  // a lost download cannot hang the run. The condition is tested before the first step, so one
  // that already holds costs no frame.
  template <class Done>
  bool StepUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world_.Step(1.0 / 60.0);
      // Downloads run in real time while the steps only advance game time, so the short sleep
      // gives them a chance to move on.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  eng::test::LoopbackServer server_;
};

TEST_F(PanelDownloads, TheImageArrivesAsASpriteWithItsLowerLeftPivotAndTheSequenceIsLogged) {
  const std::string url = server_.Url("/big.png");
  panel_->showNativeAD(Ad(2, {url}));
  ASSERT_TRUE(StepUntil([&] { return log_.contains("图片加载完成"); }));
  const eng::Sprite& sprite = panel_->AdImage->sprite;
  ASSERT_TRUE(sprite.texture);
  EXPECT_EQ(sprite.texture->width, 64);
  EXPECT_EQ(sprite.rect, eng::Rect(0, 0, 64, 32));
  // Pivot 0, 0 is the lower left corner, and the sprite's rect covers the whole 64 by 32 texture.
  EXPECT_EQ(sprite.pivot, eng::Vec2(0, 0));
  // The full log is compared, so a line added or moved in the panel breaks this test. The show
  // report sits between the start and the end of the request: the ad is reported without waiting
  // for its picture.
  std::vector<std::string> sequence;
  for (const auto& line : log_.lines()) sequence.push_back(line.text);
  EXPECT_EQ(sequence, (std::vector<std::string>{"开始加载图片" + url, "请求中",
                                                 "<color=#005aff> ============== Cell: reportAdShow , parame: ad-1 ============ </color>",
                                                 "请求完毕True", "图片加载完成"}));
}

TEST_F(PanelDownloads, AFailedImageLeavesItEmptyAndTheAdShown) {
  // The server has no such path and answers 404. The wait is for the dashes that end the error
  // line.
  panel_->showNativeAD(Ad(7, {server_.Url("/missing.png")}));
  ASSERT_TRUE(StepUntil([&] { return log_.contains("-----------------"); }));
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "HTTP 404-----------------"), 1);
  EXPECT_FALSE(panel_->AdSmallImage->sprite);
  EXPECT_TRUE(panel_->NativeAd->activeSelf());
  EXPECT_EQ(Sent(), std::vector<std::string>{"reportAdShow ad-1"});
}

TEST_F(PanelDownloads, ThreeImagesFillAsManyAsThereAreUrlsAndRefuseTheExtraOnes) {
  const std::string url = server_.Url("/big.png");
  panel_->showNativeAD(Ad(8, {url, url, url, url}));
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "names 4 images for a layout of 3"), 1);
  // Four downloads from four URLs, but not one each: the group's own image takes the first URL and
  // the three slots take the first three, so 1 + 3 = 4, and the fourth URL is never loaded.
  ASSERT_TRUE(StepUntil([&] { return log_.count("图片加载完成") == 4; }));
  EXPECT_TRUE(panel_->AdThreeGroup->GetComponent<eng::Image>()->sprite) << "the group's own image takes the first URL";
  for (const auto& image : panel_->AdThreeImages) EXPECT_TRUE(image->sprite);
}

TEST_F(PanelDownloads, APictureOfAReplacedAdDoesNotLandOnTheNextAd) {
  panel_->showNativeAD(Ad(2, {server_.Url("/slow.png")}, "old"));
  // Replaces the ad while its picture is still on the way; the new one has texts only, so a sprite
  // found afterwards could come only from the old request.
  panel_->showNativeAD(Ad(5, {}, "new"));
  // Nothing is logged when a late picture is dropped, so there is no event to wait for. The loop
  // runs for 600 ms, twice the server's delay.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
  while (std::chrono::steady_clock::now() < until) {
    world_.Step(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(panel_->AdImage->sprite);
  EXPECT_FALSE(log_.contains("图片加载完成"));
}

}  // namespace

namespace {

// Replies the SDK sends before any scene with ad views is up (the start-up request is answered
// during the splash screen), and what the views show once they start.
struct HeldAdCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> replies;
  std::string panelAd;  // the ad id the panel shows, "" for none
  std::string iconAd;
};

std::string TextAd(const std::string& id) {
  return R"({"code":200,"adList":[{"adId":")" + id + R"(","title":"T","creativeType":5}]})";
}
std::string MiniIconAd(const std::string& id) {
  return R"({"code":200,"adList":[{"adId":")" + id + R"("}],"icon":{"type":2}})";
}

class HeldAds : public test::NativeAdFixture, public ::testing::WithParamInterface<HeldAdCase> {
 protected:
  HeldAds() : NativeAdFixture(false) {}
};

TEST_P(HeldAds, AnAdThatFoundNoViewIsShownByTheNextViewToStart) {
  const HeldAdCase& c = GetParam();
  for (const auto& [message, argument] : c.replies) Reply(message, argument);
  EXPECT_TRUE(Sent().empty()) << "nothing is shown or reported without a view";
  BuildViews();
  EXPECT_EQ(panel_->NativeAd->activeSelf(), !c.panelAd.empty());
  EXPECT_EQ(icon_->Icon_NativeGroup->activeSelf(), !c.iconAd.empty());
  std::vector<std::string> reports;
  if (!c.panelAd.empty()) reports.push_back("reportAdShow " + c.panelAd);
  if (!c.iconAd.empty()) reports.push_back("icon_reportAdShow " + c.iconAd);
  EXPECT_EQ(Sent(), reports);
  // Handed over once: a view of the next scene does not show it again.
  EXPECT_FALSE(receiver_->TakeHeldAd());
  EXPECT_FALSE(receiver_->TakeHeldIconAd());
}

INSTANTIATE_TEST_SUITE_P(
    ChannelReplies, HeldAds,
    ::testing::Values(HeldAdCase{"Nothing", {}, "", ""},
                      HeldAdCase{"OneOfEach", {{"callNaviteData", TextAd("a1")}, {"callIconNaviteData", MiniIconAd("i1")}},
                                 "a1", "i1"},
                      HeldAdCase{"TheLaterAdReplacesTheEarlier",
                                 {{"callNaviteData", TextAd("a1")}, {"callNaviteData", TextAd("a2")}}, "a2", ""},
                      HeldAdCase{"AnUnreadableAdKeepsTheHeldOne",
                                 {{"callNaviteData", TextAd("a1")}, {"callNaviteData", "<html>"}}, "a1", ""},
                      HeldAdCase{"ClosedByTheSdk",
                                 {{"callNaviteData", TextAd("a1")},
                                  {"callIconNaviteData", MiniIconAd("i1")},
                                  {"hideNavite", ""},
                                  {"hideIconNavite", ""}},
                                 "", ""}),
    [](const ::testing::TestParamInfo<HeldAdCase>& info) { return info.param.name; });

}  // namespace
