/*
 * Checks the icon ad view and the AdController object. The placement cases call positionAssay
 * directly on a rect. The view tests feed ads in through an SDK reply or through showNativeAD,
 * then read which objects are active, what was logged and what was sent to the activity. Sent()
 * gives a call as its method, a space and its argument, so a test clears the bridge first when an
 * earlier show report would mix with the calls it checks.
 */
#include "game/channel/ADCanvasIconInfo.h"

#include <gtest/gtest.h>

#include "game/channel/AdController.h"
#include "game/channel/NativeAdFixture.h"

using namespace game;

namespace {

// Placement at a screen edge: settings, the rect's size and the screen, and where it lands.
struct PlacementCase {
  std::string name;
  std::string horizontal;
  std::string vertical;
  // Distances inward from the named edge to the near side of the rect; without a named edge they
  // are plain offsets from the centre.
  int h;
  int v;
  eng::Vec2 size;
  int screenWidth;
  int screenHeight;
  eng::Vec2 anchor;
  eng::Vec2 position;
};

class IconPlacement : public test::NativeAdFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(IconPlacement, AnchorsAtTheNamedEdgeAndStaysOnTheScreen) {
  const PlacementCase& c = GetParam();
  world_.app().screenWidth = c.screenWidth;
  world_.app().screenHeight = c.screenHeight;
  eng::RectTransform& rect = *icon_->Icon_miniAD->GetComponent<eng::RectTransform>();
  // The size goes in before the call because positionAssay adds half of it to the distance, and it
  // must come out unchanged.
  rect.sizeDelta = c.size;
  PelloIconAd settings{1, c.horizontal, c.vertical, c.h, c.v};
  icon_->positionAssay(rect, settings);
  EXPECT_EQ(rect.anchorMin, c.anchor);
  EXPECT_EQ(rect.anchorMax, c.anchor);
  EXPECT_EQ(rect.anchoredPosition, c.position);
  EXPECT_EQ(rect.sizeDelta, c.size);
}

// RightTop: 20 plus half the width 50 gives 70, and 30 plus half the height 40 gives 70, both
// negative because inward from the right and top runs towards smaller coordinates. The clamped
// cases keep the whole rect visible: 5000 becomes 1080 - 50 = 1030, and 9000 becomes 720 - 40 =
// 680.
INSTANTIATE_TEST_SUITE_P(
    Edges, IconPlacement,
    ::testing::Values(
        PlacementCase{"RightTop", "right", "top", 20, 30, {100, 80}, 1280, 720, {1, 1}, {-70, -70}},
        PlacementCase{"LeftBottom", "left", "bottom", 10, 5, {100, 80}, 1280, 720, {0, 0}, {60, 45}},
        PlacementCase{"Centred", "middle", "", 15, -25, {100, 80}, 1280, 720, {0.5f, 0.5f}, {15, -25}},
        PlacementCase{"LeftFarOffClampedToTheScreen", "left", "top", 5000, 0, {100, 80}, 1080, 1920, {0, 1}, {1030, -40}},
        PlacementCase{"RightFarOffClampedToTheScreen", "right", "bottom", 5000, 9000, {100, 80}, 1080, 720, {1, 0},
                      {-1030, 680}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

class IconView : public test::NativeAdFixture {
 protected:
  // An icon type of 2 gives the mini icon and 1 the compact panel; the creative type matters for
  // the layout of the compact panel.
  static PelloNaviteAdData IconAd(int type, std::string iconUrl, std::vector<std::string> urls, int creativeType = 5) {
    PelloNaviteAdData data = Ad(creativeType, std::move(urls), "icon-1");
    data.icon = {type, "right", "top", 20, 30};
    data.adList[0].icon = std::move(iconUrl);
    return data;
  }
};

TEST_F(IconView, AMiniIconShowsTheIconPictureAndReportsWithItsPrefix) {
  // The whole path from the JSON text to the view: the icon type picks the mini icon, and the
  // button size comes from config.
  Reply("callIconNaviteData", R"({"code":200,"adList":[{"adId":"icon-1","title":"T","icon":"refused://icon",)"
                              R"("imgUrlList":["refused://first"],"creativeType":2}],)"
                              R"("config":{"closeBtnWidth":30,"closeBtnHeight":30},"icon":{"type":2,"horizontal":"left"}})");
  EXPECT_TRUE(icon_->Icon_NativeGroup->activeSelf());
  EXPECT_TRUE(icon_->Icon_miniAD->activeSelf());
  EXPECT_FALSE(icon_->Icon_NativeAd->activeSelf());
  EXPECT_EQ(icon_->Icon_miniAdCloseBtn->GetComponent<eng::RectTransform>()->sizeDelta, eng::Vec2(30, 30));
  EXPECT_TRUE(log_.contains("开始加载图片refused://icon")) << "the item's icon, not its first picture";
  EXPECT_FALSE(log_.contains("refused://first"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"icon_reportAdShow icon-1"});
}

TEST_F(IconView, AMiniIconWithoutIconUrlTakesTheFirstPicture) {
  icon_->showNativeAD(IconAd(2, "", {"refused://first"}));
  EXPECT_TRUE(log_.contains("开始加载图片refused://first"));
}

TEST_F(IconView, TheCompactPanelFollowsTheLayoutTableAndCloses) {
  icon_->showNativeAD(IconAd(1, "", {""}, 3));
  EXPECT_FALSE(icon_->Icon_NativeGroup->activeSelf()) << "big image without its picture: not shown";
  EXPECT_TRUE(Sent().empty());
  // The refused ad before this one sent no report and left the group hidden, so what is visible
  // now comes from this ad alone.
  icon_->showNativeAD(IconAd(1, "", {"refused://small"}, 107));
  EXPECT_TRUE(icon_->Icon_NativeAd->activeSelf());
  EXPECT_TRUE(icon_->Icon_AdSmallGroup->activeSelf());
  EXPECT_FALSE(icon_->Icon_miniAD->activeSelf());
  EXPECT_EQ(icon_->Icon_AdTitle->text, "Title");
  bridge_->Clear();
  icon_->clickNativeBtn();
  icon_->onNativeClose();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"icon_reportAdClick icon-1", "icon_reportAdclose icon-1"}));
  EXPECT_FALSE(icon_->Icon_NativeGroup->activeSelf());
  EXPECT_FALSE(icon_->Icon_NativeAd->activeSelf()) << "reset";
}

TEST_F(IconView, TheSdkShowsAndHidesTheGroupAndClosesWithoutAReport) {
  Reply("IconSetActive", "true");
  EXPECT_TRUE(icon_->Icon_NativeGroup->activeSelf());
  // Only the text "true" switches the group on here; another text such as "yes" switches it off.
  Reply("IconSetActive", "yes");
  EXPECT_FALSE(icon_->Icon_NativeGroup->activeSelf());
  icon_->showNativeAD(IconAd(1, "", {}, 5));
  // Drops the show report, so that an empty list afterwards proves the hiding itself sent nothing.
  bridge_->Clear();
  Reply("hideIconNavite", "");
  EXPECT_FALSE(icon_->Icon_NativeGroup->activeSelf());
  EXPECT_TRUE(Sent().empty());
}

class AdControllerTest : public test::ChannelFixture {};

TEST_F(AdControllerTest, ExistsOnceAndForwardsItsButtonsToTheActivity) {
  AdController& first = world_.CreateObject("AdController").AddComponent<AdController>();
  // The duplicate has to remove itself, leaving the first object as the one that both the search
  // and the static accessor find.
  world_.CreateObject("AdController").AddComponent<AdController>();
  world_.Step(1.0 / 60.0);
  world_.LoadScene("Other");
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(world_.FindObjectsOfType<AdController>().size(), 1u);
  EXPECT_EQ(AdController::_AdController().get(), &first) << "the first survives the scene change";
  first.ShowAD();
  first.exit();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ShowAD ", "VexToAndroidExit "}));
  EXPECT_TRUE(log_.contains("ShowAD"));
  EXPECT_TRUE(log_.contains("exit"));
}

}  // namespace
