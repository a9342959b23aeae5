/*
 * Registers the menu scenes and provides the steps the tests share: opening a screen, running
 * frames, preparing saved progress and reaching the screen's components. The builders read the
 * fixture's public-to-tests fields when a scene loads, so a test sets those fields first, then
 * calls UnlockedUpTo if it needs progress, and opens the screen last. Changing a field afterwards
 * has no effect until the scene is loaded again. Screens are looked up in the loaded scene on each
 * call, so nothing is kept from one scene to the next.
 */
#pragma once
// The menu screens on small scenes built in code, in the game's build order: the start-up scene
// (channel receiver and loader), the splash screen, the main menu, the level selection, the hero
// selection and a stand-in gameplay scene. Tests shape the level buttons and heroes before they
// open a screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/channel/ClientIdeMessage.h"
#include "game/flow/Nimbo_LevelSelection.h"
#include "game/flow/Nimbo_MainMenu.h"
#include "game/flow/Nimbo_PlayerSelection.h"
#include "game/flow/Nimbo_SplashScreen.h"
#include "game/flow/StartupStep.h"
#include "game/flow/loading.h"

namespace game::test {

// The requirement also ends up in the hero's info text, so levelRequired 2 gives "Reach level 2".
struct HeroSpec {
  int speed = 50;
  int handling = 50;
  int acceleration = 50;
  int levelRequired = 1;
};

class MenuFixture : public GameFixture {
 protected:
  // The order of these calls sets the scene indices, and tests load the start-up scene as index 0.
  // Builders that capture this read the fixture's fields at load time, not here in the
  // constructor, where a test has not yet had a chance to change them.
  MenuFixture() {
    auto& scenes = world_.sceneRegistry();
    scenes.Add("StartUp", [](eng::Scene& scene) {
      scene.CreateObject("ClientIdeMessage").AddComponent<ClientIdeMessage>();
      scene.CreateObject("loading").AddComponent<loading>();
    });
    scenes.Add("SplashScreen", [this](eng::Scene& scene) {
      scene.CreateObject("Splash").AddComponent<Nimbo_SplashScreen>().WaitTime = splashSeconds;
    });
    scenes.Add("MainMenu", [](eng::Scene& scene) {
      auto& menu = scene.CreateObject("Menu").AddComponent<Nimbo_MainMenu>();
      menu.HelpScreen = scene.CreateObject("HelpScreen");
      menu.ExitDialogue = scene.CreateObject("ExitDialogue");
    });
    scenes.Add("LevelSelection", [this](eng::Scene& scene) { BuildLevelSelection(scene); });
    scenes.Add("PlayerSelection", [this](eng::Scene& scene) { BuildPlayerSelection(scene); });
    // The single "Level" object gives tests something to hold on to when they check whether the
    // gameplay scene was loaded again.
    scenes.Add("GamePlay", [](eng::Scene& scene) { scene.CreateObject("Level"); });
  }

  // Opens a screen the way a scene change does and runs its first frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(world_.LoadSceneImmediately(world_.sceneRegistry().IndexOf(scene)));
    // The load alone does not run a frame. A test that must change the scene before its first
    // frame loads it directly instead of calling Open.
    world_.Step(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  std::string Active() { return world_.activeScene().name(); }

  // Progress as if loaded from a file: a record with `level` unlocked, saved with a valid hash.
  void UnlockedUpTo(int level) {
    // The start-up step goes first because the record in SaveData::Instance is written to straight
    // after it. The commands and log lines of this preparation are then cleared so that they do
    // not show up in a test's checks.
    StartupStep::Run();
    SaveData::Instance->Level = level;
    Nimbo_SaveLoad::SaveProgress();
    bridge_->Clear();
    log_.clear();
  }

  // The result is dereferenced unchecked, so this and Heroes may be called only while their own
  // screen is loaded. The reference ends with that scene.
  Nimbo_LevelSelection& Levels() { return *world_.FindObjectOfType<Nimbo_LevelSelection>(); }
  Nimbo_PlayerSelection& Heroes() { return *world_.FindObjectOfType<Nimbo_PlayerSelection>(); }
  eng::Button& LevelButton(const std::string& name) {
    return *world_.Find("LevelsPanel/" + name)->GetComponent<eng::Button>();
  }
  bool Clickable(const std::string& name) { return LevelButton(name).IsInteractable(); }

  // Sixty steps make one second, so Frames(6) covers a tenth of a second.
  static constexpr double kFrame = 1.0 / 60.0;

  // ---- scene content the tests shape ----
  float splashSeconds = 1;
  std::vector<std::string> buttonNames{"1", "2", "3", "4", "5", "6"};  // in scene order
  bool locked = true;
  // Independent of how many buttons there are: with eight names and 6 here, the last two buttons
  // belong to levels that cannot be played.
  int playableLevels = 6;
  // The values are speed, handling, acceleration and required level, so the second hero has 80, 50
  // and 60 and needs level 2.
  std::vector<HeroSpec> heroes{{60, 40, 70, 1}, {80, 50, 60, 2}, {90, 70, 90, 3}};


 private:
  void BuildLevelSelection(eng::Scene& scene) {
    auto& screen = scene.CreateObject("LevelSelection").AddComponent<Nimbo_LevelSelection>();
    screen.Locked = locked;
    screen.PlayableLevels = playableLevels;
    eng::GameObject& panel = scene.CreateObject("LevelsPanel");
    screen.LevelsPanel = panel;
    // The buttons are made in the order of buttonNames and are not added to LevelButtons. The
    // screen has to collect them from the panel and sort them itself, which is what the ordering
    // tests rely on.
    for (const std::string& name : buttonNames) {
      scene.CreateObject(name, &panel.transform()).AddComponent<eng::Button>();
    }
    eng::GameObject& loadingScreen = scene.CreateObject("LoadingScreen");
    screen.LoadingScreen = loadingScreen;
    // Placed under the loading panel, so the bar is visible only while the panel is.
    screen.FillBar = scene.CreateObject("FillBar", &loadingScreen.transform()).AddComponent<eng::Image>();
    eng::AudioSource& click = scene.CreateObject("ButtonClick").AddComponent<eng::AudioSource>();
    // With this off, a playing sound can be put down to a click and not to the scene starting.
    click.playOnAwake = false;
    click.clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"click", 0.1f, "click", {}, 44100});
    screen.ButtonClick = click;
  }

  void BuildPlayerSelection(eng::Scene& scene) {
    auto& screen = scene.CreateObject("PlayerSelection").AddComponent<Nimbo_PlayerSelection>();
    Selection_Elements& ui = screen.Selection_UI;
    ui.LoadingScreen = scene.CreateObject("LoadingScreen");
    ui.FillBar = scene.CreateObject("FillBar", &ui.LoadingScreen->transform()).AddComponent<eng::Slider>();
    ui.Speed_Bar = scene.CreateObject("Speed_Bar").AddComponent<eng::Image>();
    ui.Handling_Bar = scene.CreateObject("Handling_Bar").AddComponent<eng::Image>();
    ui.Acceleration_Bar = scene.CreateObject("Acceleration_Bar").AddComponent<eng::Image>();
    ui.InfoText = scene.CreateObject("InfoText").AddComponent<eng::Text>();
    ui.PlayBtn = scene.CreateObject("PlayBtn").AddComponent<eng::Button>();
    ui.NextBtn = scene.CreateObject("NextBtn");
    ui.PrevBtn = scene.CreateObject("PrevBtn");
    for (size_t i = 0; i < heroes.size(); ++i) {
      PlayerAttributes hero;
      // Hero names count from 0, unlike levels: the first hero is "Hero0". The same name goes to
      // its object, so a test can find the hero in the scene by it.
      hero.Name = "Hero" + std::to_string(i);
      hero.Info = "Reach level " + std::to_string(heroes[i].levelRequired);
      hero.PlayerObject = scene.CreateObject(hero.Name);
      hero.Speed = heroes[i].speed;
      hero.Handling = heroes[i].handling;
      hero.Acceleration = heroes[i].acceleration;
      hero.LevelRequired = heroes[i].levelRequired;
      screen.Players.push_back(hero);
    }
  }
};

}  // namespace game::test
