/*
 * Opens built scenes and checks that their channel components point at real objects, since a
 * reference left unset while a scene is built would otherwise show only in play. Components are
 * found by type and their references tested directly or compared with objects looked up by path.
 * The last test also follows the packs button into the scene it loads.
 */
#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "engine/ui/Button.h"
#include "game/channel/ADCanvasIconInfo.h"
#include "game/channel/ADCanvasInfo.h"
#include "game/channel/ADEvent.h"
#include "game/channel/LoadFromFileExample.h"

namespace content {
namespace {

class ChannelParts : public test::ContentFixture {};

TEST_F(ChannelParts, EveryScreenThatAsksForNativeAdsHasBothViewsWired) {
  for (const char* scene : {"MainMenu", "LevelSelection", "GamePlay"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    auto* panel = world_.FindObjectOfType<game::ADCanvasInfo>();
    // Looked up again after each Open, because the components belong to the scene just opened.
    auto* icon = world_.FindObjectOfType<game::ADCanvasIconInfo>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(panel->NativeAd->activeSelf()) << "hidden until an ad comes";
    EXPECT_FALSE(icon->Icon_NativeGroup->activeSelf());
    EXPECT_EQ(panel->AdThreeImages.size(), 3u);
    EXPECT_EQ(icon->Icon_AdThreeImages.size(), 3u);
    for (const auto& ref : {panel->AdImage, panel->AdSmallImage, panel->Advideo, icon->Icon_miniAdImage}) {
      EXPECT_TRUE(ref);
    }
    EXPECT_TRUE(panel->AdCloseBtn && panel->AdCloseIcon && panel->AdBtnText && panel->AdTitle && panel->AdSourceText);
    EXPECT_TRUE(icon->Icon_miniAdCloseBtn && icon->Icon_AdCloseBtn && icon->Icon_AdTitle);
  }
}

TEST_F(ChannelParts, TheMainMenuHasTheChannelInfoTheAdIconAndTheWayToThePacks) {
  Open("MainMenu");
  auto* info = world_.FindObjectOfType<game::ADEvent>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->MoreGame.get(), world_.Find("Canvas/MoreFunBtn"));
  EXPECT_EQ(info->YsclBtn.get(), world_.Find("Canvas/PrivacyBtn"));
  // Find passes over inactive objects, so this holds whether the icon is absent or merely hidden.
  EXPECT_FALSE(world_.Find("Canvas/AdIcon")) << "no ad icon before the channel allows one";
  ASSERT_NE(world_.Find("Canvas/PacksBtn"), nullptr);
  // Invoke runs the listeners directly, without a pointer, so it does not show that the button can
  // be reached on screen.
  world_.Find("Canvas/PacksBtn")->GetComponent<eng::Button>()->onClick.Invoke();
  // The active scene is read only after a frame has run, which gives the load asked for by the
  // press its turn.
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(world_.activeScene().name(), "ContentPacks");
  auto* loader = world_.FindObjectOfType<game::LoadFromFileExample>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->sceneName, "BonusCanyon");
  EXPECT_TRUE(loader->LodingImage);
}

}  // namespace
}  // namespace content
