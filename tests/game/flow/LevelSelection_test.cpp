// The level-selection screen: the order and unlocking of the level buttons, starting a level
// behind the loading panel, going back, and unlocking by rewarded video.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>

#include "engine/channel/ActivityReplies.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRaycaster.h"
#include "game/flow/MenuFixture.h"
#include "CaseName.h"

using namespace game;

namespace {

class LevelSelection : public test::MenuFixture {
 protected:
  // The start-up scene first, so the channel receiver exists as in the game.
  void OpenWithReceiver() {
    // Scene 0 is the start-up scene because MenuFixture registers it first. The bridge and the log
    // are cleared at the end so that later checks see just what the test itself caused.
    ASSERT_TRUE(world_.LoadSceneImmediately(0));
    Frames(1);
    Open("LevelSelection");
    bridge_->Clear();
    log_.clear();
  }
  // The names come out in the order of LevelButtons, so a comparison checks the sorting as well as
  // the unlocking. Entries are dereferenced unchecked, which rules this helper out for a list with
  // an empty entry.
  std::vector<std::string> Enabled() {
    std::vector<std::string> out;
    for (const auto& button : Levels().LevelButtons) {
      if (button->interactable) out.push_back(button->gameObject().name);
    }
    return out;
  }
  // The SDK's answer to the video request, as it arrives: a named message to the receiver.
  void VideoReply(const std::string& message, const std::string& text) {
    // Posting by itself is not enough; the frame that follows gives the receiver its turn to
    // handle the message before the test looks at the result.
    eng::ActivityReplies::Post({"ClientIdeMessage", message, text});
    Frames(1);
  }
};

// One row of the unlocking table: the saved progress, the screen's Locked switch and the names of
// the buttons expected to be enabled, in order.
struct UnlockCase {
  int savedLevel;
  bool locked;
  std::vector<std::string> enabled;
};

class UnlockRule : public LevelSelection, public ::testing::WithParamInterface<UnlockCase> {};

// There are eight buttons but the fixture's playableLevels is 6, so two limits are at work. With
// locking on, a saved level of 3 enables three buttons and 9 is cut to six; with locking off the
// saved level is ignored and six are enabled. Buttons 7 and 8 stay disabled in each row.
TEST_P(UnlockRule, EnablesTheButtonsOfPlayableUnlockedLevels) {
  buttonNames = {"1", "2", "3", "4", "5", "6", "7", "8"};
  locked = GetParam().locked;
  UnlockedUpTo(GetParam().savedLevel);
  Open("LevelSelection");
  EXPECT_EQ(Enabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Table, UnlockRule,
                         ::testing::Values(UnlockCase{1, true, {"1"}}, UnlockCase{3, true, {"1", "2", "3"}},
                                           UnlockCase{3, false, {"1", "2", "3", "4", "5", "6"}},
                                           UnlockCase{9, true, {"1", "2", "3", "4", "5", "6"}}),
                         test_names::NamedBy([](const UnlockCase& c) {
                           // The lock state is part of the name because saved level 3 occurs
                           // twice, giving saved_3_locked and saved_3_unlocked; test names in a
                           // suite must be unique.
                           return "saved_" + std::to_string(c.savedLevel) + (c.locked ? "_locked" : "_unlocked");
                         }));

// Sorting as text would give 1, 10, 2, so this set of names tells numeric order from text order.
// The level started is the button's place in the sorted list, not its number: the button "10" is
// third and starts level 3.
TEST_F(LevelSelection, ButtonsAreOrderedByTheNumberInTheirNameNotBySceneOrder) {
  buttonNames = {"10", "2", "1"};
  locked = false;
  Open("LevelSelection");
  std::vector<std::string> order;
  for (const auto& button : Levels().LevelButtons) order.push_back(button->gameObject().name);
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "10"}));

  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "LevelsPanel/10"));
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 3);
}

// "Bonus" is first in the scene, so finding it last shows that it was moved there and not just
// left in place.
TEST_F(LevelSelection, AButtonNamedWithoutANumberIsReportedAndGoesLast) {
  buttonNames = {"Bonus", "2", "1"};
  locked = false;
  Open("LevelSelection");
  EXPECT_EQ(Levels().LevelButtons.back()->gameObject().name, "Bonus");
  EXPECT_TRUE(log_.contains("Level button \"Bonus\" is not named with a whole number"));
}

// The click goes through the UI raycaster, so it also proves that the button was wired to its
// level. No frame is stepped before the checks: the panel, the commands, the sound and the load
// have to be there as soon as the click returns.
TEST_F(LevelSelection, ALevelButtonStartsItsLevelThenClicks) {
  OpenWithReceiver();
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "LevelsPanel/1"));

  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
  EXPECT_NE(world_.Find("LoadingScreen"), nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 102", "TestADShowNative 102"}));
  EXPECT_TRUE(log_.contains("点击关卡 进入游戏加载界面"));
  EXPECT_TRUE(Levels().ButtonClick->isPlaying()) << "the click sound follows the level start";
  ASSERT_NE(Levels().async, nullptr);
}

TEST_F(LevelSelection, TheBarFollowsTheLoadAndShowsFullFromNineTenths) {
  OpenWithReceiver();
  Levels().PlayLevel(2);
  eng::Ref<eng::Image> bar = Levels().FillBar;
  // Holding a shared pointer keeps the operation usable after the scene change has removed the
  // screen that started it.
  const std::shared_ptr<eng::AsyncOperation> load = Levels().async;
  load->allowSceneActivation = false;  // hold the load where it waits for activation

  // The bar shows, each frame, how far the load had come by the end of the frame before.
  std::vector<float> fills;
  // The limit of ten frames makes a stalled load fail at the assertion below instead of looping
  // for good.
  for (int i = 0; i < 10 && load->progress < 0.9f; ++i) {
    Frames(1);
    fills.push_back(bar->fillAmount());
  }
  ASSERT_FLOAT_EQ(load->progress, 0.9f);
  // A value strictly between 0 and 0.9 has to turn up, so a bar that jumps straight from empty to
  // full fails.
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 0.9f; }))
      << "the bar moves before the scene is replaced";
  // The bar lags the load by a frame, so one more is needed to show the 0.9 just reached. That
  // value is drawn as a full 1.0, while the held activation keeps the old scene in place.
  Frames(1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_EQ(Active(), "LevelSelection");

  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_EQ(Active(), "GamePlay");
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2);
}

// The second call changes the chosen level but keeps the running operation. Since the level is
// read from the session, one load is enough to play the later choice.
TEST_F(LevelSelection, ASecondClickWhileLoadingDoesNotQueueTheLevelTwice) {
  OpenWithReceiver();
  Levels().PlayLevel(1);
  const std::shared_ptr<eng::AsyncOperation> first = Levels().async;
  Frames(1);
  Levels().PlayLevel(2);
  EXPECT_EQ(Levels().async, first);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 2) << "the last choice is the level played";
  Frames(6);
  ASSERT_EQ(Active(), "GamePlay");
  // The reference turns false once its object is destroyed. A second load would replace this
  // "Level" object within the next frames, even though the new scene would hold one of the same
  // name.
  eng::Ref<eng::GameObject> level(world_.Find("Level"));
  Frames(6);
  EXPECT_TRUE(level) << "the gameplay scene is not loaded a second time";
}

// A recorded command is its method, a space and its argument, so a command with an empty argument
// ends in a space, as the second one here does.
TEST_F(LevelSelection, BackReturnsToThePreviousScreenWithItsTwoCommands) {
  OpenWithReceiver();
  Levels().BackBtn();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 108", "TestADInterstitial "}));
  EXPECT_TRUE(log_.contains("返回按钮"));
  Frames(1);
  EXPECT_EQ(Active(), "MainMenu");
}

// The same steps run on both platforms, with the screen opened afresh each time. The key is
// released after two frames so that the Android round starts with it up. Searching backwards from
// position 0 makes rfind a test for a prefix.
TEST_F(LevelSelection, TheBackKeyWorksOnAndroidOnlyAndSendsNothing) {
  for (const eng::RuntimePlatform platform : {eng::RuntimePlatform::Desktop, eng::RuntimePlatform::Android}) {
    world_.app().platform = platform;
    OpenWithReceiver();
    eng::Input::Of(world_).SetKey(eng::KeyCode::Escape, true);
    Frames(2);
    eng::Input::Of(world_).SetKey(eng::KeyCode::Escape, false);
    const bool android = platform == eng::RuntimePlatform::Android;
    EXPECT_EQ(Active(), android ? "MainMenu" : "LevelSelection");
    for (const std::string& sent : Sent()) EXPECT_EQ(sent.rfind("ADShowNative", 0), std::string::npos) << sent;
  }
}

// The unlock has two stages: the call only sends the video request, and the reply "callMsg" raises
// the level from 2 to 3. After that the memory, the save text and the buttons of the screen still
// open must agree, and the message comes last.
TEST_F(LevelSelection, AWatchedVideoUnlocksTheNextLevelSavesAndSaysSo) {
  UnlockedUpTo(2);
  OpenWithReceiver();
  Levels().UnlockNextLevelAd();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"TestADShowVideo buy"}));
  EXPECT_TRUE(log_.contains("解锁下一关 激励视频"));
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"1", "2"})) << "nothing changes before the answer";

  VideoReply("callMsg", "ok");
  EXPECT_EQ(SaveData::Instance->Level, 3);
  EXPECT_NE(SaveText().find("\"Level\": 3,"), std::string::npos) << SaveText();
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Sent().back(), "ADShowTost 已解锁一关");
}

// The saved level may go past the six playable ones: it moves from 6 to 7, and the limit applies
// just to the buttons.
TEST_F(LevelSelection, AVideoUnlockAtTheLastLevelStoresTheLevelAndEnablesNothingNew) {
  UnlockedUpTo(6);
  OpenWithReceiver();
  Levels().UnlockNextLevelAd();
  VideoReply("callMsg", "ok");
  EXPECT_EQ(SaveData::Instance->Level, 7);
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

// The save text is compared as a whole, so a change to another saved field would be noticed too.
TEST_F(LevelSelection, AVideoClosedEarlyChangesNothingAndSaysWhy) {
  UnlockedUpTo(2);
  OpenWithReceiver();
  const std::string before = SaveText();
  Levels().UnlockNextLevelAd();
  VideoReply("callFail", "closed");

  EXPECT_EQ(SaveData::Instance->Level, 2);
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Sent().back(), "ADShowTost 广告未播放完，无法获取奖励");
}

// The reward is the player's even when the answer arrives on another screen.
TEST_F(LevelSelection, AVideoWatchedToTheEndAfterLeavingTheScreenStillUnlocksAndSaysSo) {
  UnlockedUpTo(2);
  OpenWithReceiver();
  Levels().UnlockNextLevelAd();
  // Leaving removes the selection screen while the request is still open, so the reply has to be
  // handled without it. Clearing the bridge afterwards leaves the message as the one command
  // expected.
  Levels().BackBtn();
  Frames(1);
  ASSERT_EQ(Active(), "MainMenu");
  bridge_->Clear();

  VideoReply("callMsg", "ok");
  EXPECT_EQ(SaveData::Instance->Level, 3);
  EXPECT_NE(SaveText().find("\"Level\": 3,"), std::string::npos) << SaveText();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowTost 已解锁一关"}));
}

TEST_F(LevelSelection, AVanishedButtonInTheListIsReportedAndTheOthersStillWork) {
  // The scene is loaded directly, not with Open, because Open would also run the first frame and
  // the empty entry must be in the list before that. The six buttons from the panel plus this
  // entry make seven, with the empty one sorted last.
  ASSERT_TRUE(world_.LoadSceneImmediately(world_.sceneRegistry().IndexOf("LevelSelection")));
  Levels().LevelButtons.emplace_back(nullptr);  // set in the scene to a button since removed
  Frames(1);
  ASSERT_EQ(Levels().LevelButtons.size(), 7u);
  EXPECT_EQ(Levels().LevelButtons.front()->gameObject().name, "1");
  EXPECT_FALSE(Levels().LevelButtons.back());
  EXPECT_TRUE(log_.contains("Nimbo_LevelSelection has an empty entry in LevelButtons"));
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "LevelsPanel/1"));
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
}

// Adding one to the largest int would be signed overflow, which is undefined behaviour in C++. The
// level has to stay at 2147483647, and the save must still be written.
TEST_F(LevelSelection, AnUnlockAtTheLargestLevelKeepsItInsteadOfOverflowing) {
  UnlockedUpTo(std::numeric_limits<int>::max());
  OpenWithReceiver();
  Levels().UnlockNextLevel();
  EXPECT_EQ(SaveData::Instance->Level, std::numeric_limits<int>::max());
  EXPECT_NE(SaveText().find("\"Level\": 2147483647,"), std::string::npos) << SaveText();
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

// This is the unlock without a video: starting from fresh progress, the level goes from 1 to 2 and
// is saved with no reply awaited and no command sent.
TEST_F(LevelSelection, UnlockNextLevelUnlocksAtOnce) {
  OpenWithReceiver();
  Levels().UnlockNextLevel();
  EXPECT_EQ(SaveData::Instance->Level, 2);
  EXPECT_NE(SaveText().find("\"Level\": 2,"), std::string::npos);
  EXPECT_EQ(Enabled(), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
