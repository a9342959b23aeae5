/*
 * Registers a bare main menu and a gameplay scene, then lets a test start a level and look at the
 * outcome. BuildLevels stores a builder that runs when the scene loads and turns each LevelSetup
 * into a Level_Data of the controller. Play puts the chosen level into the GameManager singleton,
 * loads the scene and keeps the controller it finds. BuildLevels therefore has to come before
 * Play, and Play before the helpers that read the controller's texts.
 */
#pragma once
// A small gameplay scene built in code: the level controller on the object tagged
// "GameController", its panels, an "SFXController", and levels whose content and finish points are
// plain objects. Tests shape the levels before the scene is built.

#include <functional>

#include "engine/audio/Audio.h"
#include "game/GameFixture.h"
#include "game/flow/Nimbo_GameController.h"

namespace game::test {

// The clock fields are copied whether or not timed is set, so a test can give an untimed level a
// time and see what the controller makes of it.
struct LevelSetup {
  int objectives = 2;
  bool timed = false;
  int minutes = 0;
  int seconds = 0;
  bool giveReward = false;
  std::vector<Reward_Data> rewards;
};

inline LevelSetup Untimed(int objectives) {
  LevelSetup setup;
  setup.objectives = objectives;
  return setup;
}
// Minutes and seconds go through unconverted: Timed(2, 1, 30) gives Minutes 1 and Seconds 30, not
// 90 seconds.
inline LevelSetup Timed(int objectives, int minutes, int seconds) {
  LevelSetup setup;
  setup.objectives = objectives;
  setup.timed = true;
  setup.minutes = minutes;
  setup.seconds = seconds;
  return setup;
}

class LevelFixture : public GameFixture {
 protected:
  // Levels 1..setups.size(); the controller gets `configure` applied last.
  void BuildLevels(std::vector<LevelSetup> setups, std::function<void(Nimbo_GameController&)> configure = {}) {
    world_.sceneRegistry().Add("MainMenu", [](eng::Scene& s) { s.CreateObject("Menu"); });
    // The setups and the callback are captured by value because the builder runs at load time,
    // after BuildLevels has returned, and runs again when the scene is reloaded.
    world_.sceneRegistry().Add("GamePlay", [this, setups, configure](eng::Scene& scene) {
      scene.CreateObject("SFXController");
      eng::GameObject& holder = scene.CreateObject("GameController");
      holder.tag = "GameController";
      auto& c = holder.AddComponent<Nimbo_GameController>();
      auto panel = [&](const char* name) {
        eng::GameObject& p = scene.CreateObject(name);
        return eng::Ref<eng::GameObject>(p);
      };
      c.Game_Elements.LevelComplete = panel("LevelComplete");
      c.Game_Elements.FinalComplete = panel("FinalComplete");
      c.Game_Elements.LevelFailed = panel("LevelFailed");
      c.Game_Elements.ReasonObject = panel("ReasonObject");
      // The reason panel and the countdown below are switched off here, so a test that finds them
      // shown knows the controller turned them on.
      c.Game_Elements.ReasonObject->SetActive(false);
      c.Game_Elements.PauseMenu = panel("PauseMenu");
      c.Game_Elements.LoadingScreen = panel("LoadingScreen");
      c.Game_Elements.Timer = panel("Timer");
      c.SFX_Elements.CountDown = panel("CountDown");
      c.SFX_Elements.CountDown->SetActive(false);
      c.SFX_Elements.BGMusicLoops.push_back(panel("Music"));
      c.GameWinDelay = 1;
      c.GameLooseDelay = 1.5f;
      c.PlayableLevels = static_cast<int>(setups.size());
      // The position in States is the index of the reason: 0 is 时间到了, 1 is 掉进水里 and 2 is 被摧毁.
      // Reordering this list changes which text and icon an index selects.
      for (const char* reason : {"时间到了", "掉进水里", "被摧毁"}) {
        GameOver state;
        state.Icon = eng::Sprite::Named(std::string("icon ") + reason);
        state.Reason = reason;
        c.States.push_back(state);
      }
      c.Game_Elements.InstructionText = scene.CreateObject("InstructionText").AddComponent<eng::Text>();
      // As a child of the Timer panel, the text is hidden along with it.
      c.Game_Elements.Timer_txt = scene.CreateObject("Timer_txt", &c.Game_Elements.Timer->transform()).AddComponent<eng::Text>();
      c.Game_Elements.GameOverText = scene.CreateObject("GameOverText").AddComponent<eng::Text>();
      c.Game_Elements.GameOverLogo = scene.CreateObject("GameOverLogo").AddComponent<eng::Image>();
      c.SFX_Elements.LevelCompleteSFX = std::make_shared<eng::AudioClip>(eng::AudioClip{"complete", 1.5f, "click", {}, 44100});
      c.SFX_Elements.LevelFailedSFX = std::make_shared<eng::AudioClip>(eng::AudioClip{"failed", 1.5f, "click", {}, 44100});
      for (size_t i = 0; i < setups.size(); ++i) {
        const LevelSetup& setup = setups[i];
        Level_Data level;
        eng::GameObject& content = scene.CreateObject("Level" + std::to_string(i + 1));
        // The content starts inactive, and its finish points with it, until something activates
        // the level. Finish names restart at 1 in each level, so with two levels there are two
        // objects called Finish1.
        content.SetActive(false);
        level.LevelObject = content;
        for (int j = 0; j < setup.objectives; ++j) {
          eng::GameObject& finish = scene.CreateObject("Finish" + std::to_string(j + 1), &content.transform());
          level.Objectives.push_back({finish, "Objective " + std::to_string(j + 1)});
        }
        level.isTimeBased = setup.timed;
        level.Minutes = setup.minutes;
        level.Seconds = setup.seconds;
        level.GiveReward = setup.giveReward;
        level.RewardLevels = setup.rewards;
        c.Levels.push_back(level);
      }
      // By now the levels, panels and sounds are filled in, so the callback can override what was
      // set above, PlayableLevels and the delays included.
      if (configure) configure(c);
    });
  }

  // Levels count from 1, so Play(1) starts setups[0]. The level is stored before the load so that
  // it is in place when the scene comes up. A failed assertion here ends this helper but not the
  // calling test.
  void Play(int level) {
    GameManager::Instance().CurrentLevel = level;
    world_.LoadSceneImmediately(world_.sceneRegistry().IndexOf("GamePlay"));
    controller_ = world_.FindObjectOfType<Nimbo_GameController>();
    ASSERT_NE(controller_, nullptr);
  }

  // False covers both an object that does not exist and one that is hidden by itself or by a
  // parent; Exists tells the two apart.
  bool Shown(const char* name) const {
    const eng::GameObject* o = world_.FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  bool Exists(const char* name) const { return world_.FindIncludingInactive(name) != nullptr; }
  GameManager& session() { return GameManager::Instance(); }
  std::string Instruction() const { return controller_->Game_Elements.InstructionText->text; }
  const eng::Text& TimerText() const { return *controller_->Game_Elements.Timer_txt; }
  // The clips the level played, in order (from the null audio backend).
  std::vector<std::string> Played() {
    // An entry joins clip and source with an at sign, so the clip "complete" from a source named
    // "A" reads "complete@A".
    std::vector<std::string> out;
    for (const auto& e : eng::Audio::Of(world_).recorder()->events()) out.push_back(e.clip + "@" + e.source);
    return out;
  }

  // Null until Play has run, and Instruction and TimerText dereference it unchecked. It belongs to
  // the scene that Play loaded, so look it up again after a reload.
  Nimbo_GameController* controller_ = nullptr;
};

}  // namespace game::test
