// The main menu's start-up and its six buttons.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/flow/MenuFixture.h"

using namespace game;

namespace {

class MainMenu : public test::MenuFixture {
 protected:
  // Looked up on each call because opening the scene again builds a new menu. It needs the main
  // menu to be the loaded scene.
  Nimbo_MainMenu& Menu() { return *world_.FindObjectOfType<Nimbo_MainMenu>(); }
};

// The clock is stopped and the sound paused beforehand, as a paused level would leave them, so the
// menu has to undo both. Find passes over inactive objects, which is why null here means hidden
// and not absent.
TEST_F(MainMenu, StartsTheClockAndSoundKeepsTheScreenOnAndHidesItsTwoPanels) {
  world_.time().timeScale = 0;
  eng::Audio::Of(world_).SetPause(true);
  Open("MainMenu");

  EXPECT_EQ(world_.time().timeScale, 1.0f);
  EXPECT_FALSE(eng::Audio::Of(world_).pause());
  EXPECT_EQ(world_.app().sleepTimeout, -1);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_EQ(world_.Find("HelpScreen"), nullptr);
  EXPECT_EQ(world_.Find("ExitDialogue"), nullptr);
}

// The button is the name of the menu method that SendMessage calls, so renaming a method means
// changing its row in the table.
struct ButtonCase {
  const char* button;
  std::vector<std::string> sent;
  bool quits;
};

class MainMenuButtons : public MainMenu, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MainMenuButtons, SendTheirCommandsInOrder) {
  Open("MainMenu");
  // Drops what the menu sent while opening, so that the comparison covers the button's commands
  // alone, in their exact order.
  bridge_->Clear();
  Menu().SendMessage(GetParam().button);
  EXPECT_EQ(Sent(), GetParam().sent);
  EXPECT_EQ(world_.app().quitRequested, GetParam().quits);
  if (GetParam().quits) {
    EXPECT_EQ(world_.app().exitCode, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainMenuButtons,
    ::testing::Values(ButtonCase{"PlayBtn", {"ADShowNative 105", "TestADShowNative 101"}, false},
                      ButtonCase{"Exit", {"ADShowQuit "}, true},
                      ButtonCase{"LogOut", {"onLogout ", "ADShowTost 数据已清除", "ADShowQuit "}, true},
                      ButtonCase{"ShowRateUs", {"YinSiZhengCe "}, false},
                      ButtonCase{"MoreFunBtn", {"ADShowMoreExciting "}, false}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(MainMenu, PlayOpensTheLevelSelectionAndSaysSo) {
  Open("MainMenu");
  Menu().PlayBtn();
  EXPECT_TRUE(log_.contains("开始游戏 进入关卡选择界面"));
  Frames(1);
  EXPECT_EQ(Active(), "LevelSelection");
}

// Each command as it goes out, with whether the program had been asked to quit by then.
class QuitWatch : public eng::ActivityBridge {
 public:
  QuitWatch(eng::World& world, std::vector<std::string>& seen) : world_(world), seen_(seen) {}
  void Call(std::string_view method, std::string_view) override {
    // The flag is read during the call itself, so the record keeps the order of events:
    // "ADShowQuit after quit" means the request was made before the command went out. The argument
    // is left out.
    seen_.push_back(std::string(method) + (world_.app().quitRequested ? " after quit" : ""));
  }

 private:
  eng::World& world_;
  std::vector<std::string>& seen_;
};

TEST_F(MainMenu, ExitAndLogOutAskToQuitJustBeforeTheQuitCommand) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Exit", {"ADShowQuit after quit"}},
      {"LogOut", {"onLogout", "ADShowTost", "ADShowQuit after quit"}}};
  for (const auto& [button, expected] : cases) {
    SCOPED_TRACE(button);
    // The first round leaves the flag set. Without this reset the "onLogout" of the second round
    // would be recorded as "after quit".
    world_.app().quitRequested = false;
    Open("MainMenu");
    std::vector<std::string> seen;
    // Installed once the menu is open, so that commands sent during opening do not land in this
    // round's list.
    eng::ActivityBridge::Install(std::make_unique<QuitWatch>(world_, seen));
    Menu().SendMessage(button);
    EXPECT_EQ(seen, expected);
  }
}

// The reset takes the saved level from 5 back to 1 but leaves the session's CurrentLevel at 4.
// Opening the selection afterwards shows that the buttons follow the saved level and not the
// session.
TEST_F(MainMenu, ResetThenLevelSelectionShowsOnlyTheFirstLevel) {
  UnlockedUpTo(5);
  GameManager::Instance().CurrentLevel = 4;
  Open("MainMenu");
  Menu().ResetSaveData();

  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_TRUE(log_.contains("New Game Creation Successful --> "));
  EXPECT_NE(SaveText().find("\"Level\": 1,"), std::string::npos) << SaveText();
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 4) << "the session is not part of the reset";

  Menu().PlayBtn();
  // One frame is enough to change the scene; the second lets the new screen run before its buttons
  // are read.
  Frames(2);
  ASSERT_EQ(Active(), "LevelSelection");
  EXPECT_TRUE(Clickable("1"));
  for (const char* later : {"2", "3", "4", "5", "6"}) EXPECT_FALSE(Clickable(later)) << later;
}

}  // namespace
