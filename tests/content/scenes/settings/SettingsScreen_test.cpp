// The settings screen as the menus and the pause menu build it: it opens over them, shows every
// value, and a press changes, saves and applies the setting (here: the control scheme, which shows
// or hides the on-screen controls and switches the hero's input).

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "engine/audio/Audio.h"
#include "engine/services/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "game/hero/InputController.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsFile.h"

namespace {

using eng::UIRaycaster;

class SettingsScreen : public content::test::ContentFixture {
 protected:
  void Click(const std::string& path) {
    ASSERT_TRUE(UIRaycaster::ClickPath(world_, path)) << path;
    world_.Step(1.0 / 60.0);
  }
  std::string Value(const std::string& row, const char* child = "Value") {
    eng::GameObject* object = world_.Find("Canvas/SettingsPanel/Box/" + row + "/" + child);
    const eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "(none)";
  }
  // Whether a set of on-screen controls can be seen and pressed.
  bool Usable(const char* path) {
    eng::GameObject* set = world_.FindIncludingInactive(path);
    return set && eng::CanvasGroup::EffectiveAlpha(*set) > 0 && eng::CanvasGroup::EffectiveBlocksRaycasts(*set);
  }
};

TEST_F(SettingsScreen, TheMainMenuOpensItWithEveryValueAndCloseHidesIt) {
  Open("MainMenu");
  EXPECT_FALSE(world_.Find("Canvas/SettingsPanel"));
  Click("Canvas/SettingsBtn");
  EXPECT_TRUE(game::Settings::panelShown());
  EXPECT_EQ(Value("Resolution"), "1280 × 720");
  EXPECT_EQ(Value("Fullscreen", "Toggle/Text"), "关");
  EXPECT_EQ(Value("VSync", "Toggle/Text"), "开");
  EXPECT_EQ(Value("Quality"), "低");
  EXPECT_EQ(Value("MusicVolume"), "100%");
  EXPECT_EQ(Value("Controls"), "键盘");
  EXPECT_EQ(Value("InvertPitch", "Toggle/Text"), "关");

  Click("Canvas/SettingsPanel/Box/EffectsVolume/Down");
  EXPECT_EQ(Value("EffectsVolume"), "90%");
  EXPECT_FLOAT_EQ(eng::Audio::Of(world_).BusVolume(eng::AudioBus::Effects), 0.9f);
  EXPECT_NE(eng::files::ReadAll(game::SettingsFile::Path()).value_or("").find("\"effectsVolume\": 90"), std::string::npos);
  Click("Canvas/SettingsPanel/Box/CloseBtn");
  EXPECT_FALSE(world_.Find("Canvas/SettingsPanel"));
  EXPECT_FALSE(game::Settings::panelShown());
}

TEST_F(SettingsScreen, ThePauseMenuOpensItAndTheSchemeShowsOrHidesTheOnScreenControls) {
  game::GameManager::Instance().CurrentLevel = 1;
  Open("GamePlay");
  EXPECT_FALSE(Usable("Canvas/EagleControls")) << "the keyboard scheme hides the sticks";
  EXPECT_FALSE(game::InputController::runtime()->isMobile);

  Click("Canvas/PauseButton");
  Click("Canvas/PauseMenu/Box/Settings");
  ASSERT_TRUE(world_.Find("Canvas/SettingsPanel"));
  EXPECT_TRUE(world_.Find("Canvas/PauseMenu")) << "the pause menu waits underneath";
  Click("Canvas/SettingsPanel/Box/Controls/Next");
  EXPECT_TRUE(Usable("Canvas/EagleControls"));
  EXPECT_TRUE(game::InputController::runtime()->isMobile);
  Click("Canvas/SettingsPanel/Box/CloseBtn");
  EXPECT_TRUE(world_.Find("Canvas/PauseMenu"));

  // The next level starts with the scheme the player chose.
  Open("GamePlay");
  EXPECT_TRUE(Usable("Canvas/EagleControls"));
  EXPECT_TRUE(game::InputController::runtime()->isMobile);
}

// Open while the player presses F11 or drags the window's edges, the screen shows the new values.
TEST_F(SettingsScreen, ShowsTheWindowAsThePlayerChangesItByHand) {
  game::Settings::Load(world_);  // follows the window from then on
  Open("MainMenu");
  Click("Canvas/SettingsBtn");
  world_.app().window = {1280, 720, true};
  world_.Step(1.0 / 60.0);
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(Value("Fullscreen", "Toggle/Text"), "开");
  world_.app().window = {1600, 900, false};
  world_.Step(1.0 / 60.0);
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(Value("Fullscreen", "Toggle/Text"), "关");
  EXPECT_EQ(Value("Resolution"), "1600 × 900");
}

// The demonstration's ball rolls in the player's scheme too, and its help shows that scheme's panel.
TEST_F(SettingsScreen, TheDemonstrationFollowsTheControlScheme) {
  game::Settings::Change(world_, [](game::PlayerSettings& s) { s.controls = game::ControlScheme::OnScreen; });
  Open("Demonstration");
  const eng::GameObject* input = world_.Find("InputController");
  ASSERT_TRUE(input);
  const game::InputController& controller = *input->GetComponent<game::InputController>();
  EXPECT_TRUE(controller.isMobile);
  Click("Canvas/HelpBtn");
  EXPECT_TRUE(world_.Find("Canvas/MobileInfo"));
  EXPECT_FALSE(world_.Find("Canvas/KeyboardInfo"));

  game::Settings::Change(world_, [](game::PlayerSettings& s) { s.controls = game::ControlScheme::Keyboard; });
  EXPECT_FALSE(controller.isMobile) << "a change on the settings screen reaches it at once";
}

}  // namespace
