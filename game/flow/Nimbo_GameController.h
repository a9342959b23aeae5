#pragma once
// Runs one level of the gameplay scene. At creation it activates the chosen level's content and
// destroys the others', spawns the hero, shows the first objective and starts the countdown of a
// timed level. GameManager reports completed objectives and losses through OnLevelCheck; the end
// sequence shows the right panel, asks the channel for native ads, saves progress and freezes the
// game until one of the panel buttons loads another scene or resumes.
// Lives on the scene object tagged "GameController".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameDialogues.h"
#include "game/flow/LevelRecords.h"
#include "game/shared/Scenes.h"

namespace game {

class GameController;

class Nimbo_GameController : public eng::Component {
 public:
  // ---- set in the scene ----
  Scenes PreviousScene = Scenes::MainMenu;  // loaded by MainMenu
  Scenes NextScene = Scenes::GamePlay;      // loaded by NextLevel
  Game_Dialogues Game_Elements;
  SFX_Objects SFX_Elements;
  int PlayableLevels = 6;
  std::vector<Level_Data> Levels;           // index = level number - 1
  bool ReasonBased = false;                 // a failure shows its reason
  std::vector<GameOver> States;             // failure reasons by reason number
  float GameWinDelay = 0;                   // seconds before the complete panel
  float GameLooseDelay = 0;                 // seconds before the failed panel
  int SequenceID = 0;                       // not read here
  eng::Ref<eng::GameObject> PlayerMain;     // not read here
  int StartLevel = 1;                       // not read here
  int Rewardamount = 0;                     // not read here
  eng::Ref<eng::Slider> health;             // the HUD health bar handed to the hero
  eng::Ref<eng::Button> fireButton;         // fires all of the hero's weapon controllers
  eng::Ref<GameController> controll;        // the vehicle game controller the hero is handed to
  eng::Ref<eng::Minimap> miniMap;           // follows the hero

  // ---- state ----
  eng::Ref<eng::GameObject> AudioSource_Parent;  // the object named "SFXController"
  eng::Ref<eng::GameObject> FX_AudioSource;      // plays the end sounds
  int minutes = 0;              // last displayed countdown values
  int seconds = 0;
  std::string time;             // last displayed countdown text "mm:ss"
  int reward = 0;               // last reward amount found by CalculateRewardAmount
  int earnedCoins = 0;          // coins this level credited to the balance
  float TimePerct = 0;          // percent of the level time that was left
  int currentLevel = 0;         // level being played, 1-based
  int currentPlayer = 0;        // not read here
  int FinishCount = 0;          // objectives already shown (index of the next one)
  bool isTimerEnabled = false;
  bool TimerPaused = false;     // set by GameManager.PauseTimer / ResumeTimer
  eng::Ref<eng::GameObject> Object;  // the spawned hero
  int ObjectivesLeft = 0;       // copy of GameManager.Objectives
  float LevelTime = 0;          // countdown value, seconds

  Nimbo_GameController();

  void Awake() override;
  void OnDestroy() override;

  // How the level has ended, if it has: decided once, by the first check that starts the end
  // sequence; GameManager ignores what would decide it again.
  enum class Outcome { Playing, Won, Lost };
  Outcome outcome() const { return outcome_; }

  // Advances the objective or, when the level is won or lost, starts the end sequence (once: a
  // check after the outcome is decided only logs that it is ignored).
  void OnLevelCheck(int reason);
  // The countdown tick, every 1 s of game time while the level is timed.
  void GameTimer();

  // ---- panel buttons ----
  void PauseGame();
  void ResumeGame();
  void RetryLevel();
  void NextLevel();
  void MainMenu();
  void ShowAds() {}

  // The level being played, or null when the scene defines no such level.
  const Level_Data* CurrentLevelData() const;

 private:
  // False when the start-up stopped on a hero that cannot be wired.
  bool InitLevel();
  void ActivateLevel();
  void LevelDecisions();
  bool SpawnHero(const ItemSpawner& spawner);
  // Connects a spawned hero to the HUD, fire button, health bar and minimap of the scene; false
  // (with an error line) when the hero or the scene lacks a part it needs.
  bool WireHero(eng::GameObject& hero);
  void SetupAudio();
  void ActivateFinishPoint();
  void ShowInstruction();
  void SetGameOverReason(int index);
  void GiveRewards();
  void CalculateRewardAmount(int index);
  // Adds a won level's coin reward to the balance and saves.
  void CreditCoins(int amount);
  void SilenceMusic();
  eng::Routine EndSequence();
  // What the player sees and hears (Nimbo_GameControllerPresentation.cpp).
  void SetInstructionText(const std::string& text);
  void ShowTime(const std::string& text);
  void ShowEarnedCoins();
  void MarkTimeRunningOut();
  void ShowGameOverReason(const GameOver& state);
  void AddEndSoundSource(eng::GameObject& object);
  void PlayEndSound(bool levelComplete);
  void SetAudioPaused(bool paused);
  void RequestNativeAd(const char* slot, const char* testSlot);
  void LoadSceneNamed(Scenes scene);

  Outcome outcome_ = Outcome::Playing;

  static constexpr const char* kTimerKey = "GameTimer";
};

// "won" or "lost" (for log lines).
const char* OutcomeName(Nimbo_GameController::Outcome outcome);

}  // namespace game
