// Start-up of the level, finish points and instructions, and the countdown. The outcome, the end
// sequence and the buttons are in Nimbo_GameControllerOutcome.cpp.
#include "game/flow/Nimbo_GameController.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/GameManager.h"
#include "game/flow/StartupStep.h"
#include "game/shared/SetShown.h"

namespace game {
namespace {
// A countdown field padded to two digits; a negative value keeps its sign in front of the padded
// digits ("-01"), the way a timed level given no time at all shows its first tick.
std::string TwoDigits(int value) {
  char text[16];
  // Negating in unsigned arithmetic keeps the smallest int from overflowing, which a plain -value
  // would do.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::snprintf(text, sizeof text, value < 0 ? "-%02llu" : "%02llu", magnitude);
  return text;
}

}  // namespace

Nimbo_GameController::Nimbo_GameController() {
  // Panel buttons and the automation script reach the controller by these names too.
  OnMessage("PauseGame", &Nimbo_GameController::PauseGame);
  OnMessage("ResumeGame", &Nimbo_GameController::ResumeGame);
  OnMessage("RetryLevel", &Nimbo_GameController::RetryLevel);
  OnMessage("NextLevel", &Nimbo_GameController::NextLevel);
  OnMessage("MainMenu", &Nimbo_GameController::MainMenu);
}

void Nimbo_GameController::Awake() {
  GameManager& session = GameManager::Instance();
  // The session outlives scenes, so the status of the level played before is still in it. Left at
  // kLoose, it would stop the countdown and make GameLoose ignore a new loss.
  session.GameStatus.clear();
  session.GameComplete = false;
  world().time().timeScale = 1;
  SetAudioPaused(false);
  StartupStep::Run();
  currentLevel = session.CurrentLevel;
  // A hero the scene cannot wire stops the start-up here; the HUD's pause menu still leads out.
  if (InitLevel()) {
    ActivateLevel();
    LevelDecisions();
  }
  // The report holds a reference and not a bare this, and gives an empty object once the
  // controller is gone. It is registered even when the start-up stopped early.
  eng::StateReport::Add("level", [self = eng::Ref<Nimbo_GameController>(this)]() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (const Nimbo_GameController* c = self.get()) {
      out["currentLevel"] = c->currentLevel;
      out["FinishCount"] = c->FinishCount;
      out["ObjectivesLeft"] = c->ObjectivesLeft;
      out["isTimerEnabled"] = c->isTimerEnabled;
      out["LevelTime"] = c->LevelTime;
      out["time"] = c->time;
      out["reward"] = c->reward;
      out["earnedCoins"] = c->earnedCoins;
    }
    return out;
  });
}

void Nimbo_GameController::OnDestroy() { eng::StateReport::Remove("level"); }

const Level_Data* Nimbo_GameController::CurrentLevelData() const {
  // Level numbers are 1-based and the list is 0-based: with 5 levels, 1 to 5 are accepted and
  // level 5 is Levels[4]. Callers must handle null, which also covers an empty list.
  if (currentLevel < 1 || currentLevel > static_cast<int>(Levels.size())) return nullptr;
  return &Levels[static_cast<size_t>(currentLevel - 1)];
}

bool Nimbo_GameController::InitLevel() {
  world().time().timeScale = 1;
  for (const auto* panel : {&Game_Elements.LevelComplete, &Game_Elements.FinalComplete, &Game_Elements.LevelFailed,
                            &Game_Elements.GameExit, &Game_Elements.LoadingScreen, &Game_Elements.PauseMenu,
                            &Game_Elements.HelpScreen}) {
    SetShown(*panel, false);
  }
  if (!CurrentLevelData() && !Levels.empty()) {
    // A level number the scene does not define (a stale choice, a bad --level): play the first.
    eng::Log::Error("Level " + std::to_string(currentLevel) + " is not defined in the inspector (" +
                    std::to_string(Levels.size()) + " levels); playing level 1");
    currentLevel = 1;
    GameManager::Instance().CurrentLevel = 1;
  }
  const Level_Data* level = CurrentLevelData();
  if (!level) {
    eng::Log::Error("No levels have been defined in the inspector !");
    return true;
  }
  if (!level->Objectives.empty()) {
    for (size_t j = 0; j < level->Objectives.size(); ++j) {
      const Objectives_Info& objective = level->Objectives[j];
      SetShown(objective.FinishPoint, false);
      if (objective.Instruction.empty()) {
        eng::Log::Warning("Please write insctruction for Level->" + std::to_string(GameManager::Instance().CurrentLevel) +
                          " Objective->" + std::to_string(j + 1) + " in the inspector !");
      }
    }
  } else {
    eng::Log::Error("No Objectives have been defined in the inspector !");
  }
  for (const ItemSpawner& spawner : level->Items) {
    if (!SpawnHero(spawner)) return false;
  }
  if (level->GiveReward && level->RewardLevels.empty()) {
    eng::Log::Error("No Rewards have been defined in the inspector !");
  }
  SetupAudio();
  return true;
}

bool Nimbo_GameController::SpawnHero(const ItemSpawner& spawner) {
  // Without a spawn point the hero appears at the world origin, unrotated.
  eng::Vec3 position(0.0f);
  eng::Quat rotation = eng::math::kIdentity;
  if (eng::GameObject* point = spawner.SpawnPoint.get()) {
    position = point->transform().position();
    rotation = point->transform().rotation();
  }
  eng::GameObject* hero = world().Instantiate(spawner.Item, position, rotation);
  Object = hero;
  // A spawner that yields no object does not stop the level; only a spawned hero that fails
  // WireHero does. With several spawners, Object ends up as the last one spawned.
  return !hero || WireHero(*hero);
}

void Nimbo_GameController::SetupAudio() {
  eng::GameObject* parent = world().Find("SFXController");
  AudioSource_Parent = parent;
  if (!parent) {
    eng::Log::Error("No object named \"SFXController\" in the scene: the level plays no end sounds");
    return;
  }
  eng::GameObject& fx = world().CreateObject("FX_AudioSource", &parent->transform());
  AddEndSoundSource(fx);
  FX_AudioSource = world().Find("FX_AudioSource");
}

// Keeps the chosen level's content, destroys that of the others, and loads the objective count and
// the time. It must run before LevelDecisions, whose first timer tick takes time off only while
// the session has objectives left.
void Nimbo_GameController::ActivateLevel() {
  for (size_t i = 0; i < Levels.size(); ++i) {
    eng::GameObject* content = Levels[i].LevelObject.get();
    if (!content) continue;
    if (static_cast<int>(i) == currentLevel - 1) content->SetActive(true);
    else world().Destroy(*content);
  }
  const Level_Data* level = CurrentLevelData();
  const int count = level ? static_cast<int>(level->Objectives.size()) : 0;
  GameManager::Instance().Objectives = count;
  ObjectivesLeft = count;
  // In seconds: 1 minute 30 gives 90.
  LevelTime = level ? static_cast<float>(level->Minutes * 60 + level->Seconds) : 0.0f;
}

void Nimbo_GameController::LevelDecisions() {
  const Level_Data* level = CurrentLevelData();
  if (!level) return;
  if (!level->Objectives.empty()) ActivateFinishPoint();
  isTimerEnabled = level->isTimeBased;
  SetShown(Game_Elements.Timer, isTimerEnabled);
  if (isTimerEnabled) {
    GameTimer();
    InvokeRepeating(kTimerKey, [this] { GameTimer(); }, 1, 1);
  }
}

// ---- finish points and instructions ----

void Nimbo_GameController::ActivateFinishPoint() {
  const Level_Data* level = CurrentLevelData();
  if (!level) return;
  const std::vector<Objectives_Info>& objectives = level->Objectives;
  const int count = static_cast<int>(objectives.size());
  if (FinishCount == 0) {
    if (count > 0) SetShown(objectives[0].FinishPoint, true);
    ShowInstruction();
    return;
  }
  if (FinishCount - 1 < count) SetShown(objectives[static_cast<size_t>(FinishCount - 1)].FinishPoint, false);
  if (FinishCount >= count) return;  // the last objective is done: no instruction
  SetShown(objectives[static_cast<size_t>(FinishCount)].FinishPoint, true);
  ShowInstruction();
}

void Nimbo_GameController::ShowInstruction() {
  const Level_Data* level = CurrentLevelData();
  if (!level || FinishCount >= static_cast<int>(level->Objectives.size())) return;
  SetInstructionText(level->Objectives[static_cast<size_t>(FinishCount)].Instruction);
  // Showing an instruction also moves the sequence on, so an extra call would skip an objective.
  FinishCount += 1;
}

// ---- countdown ----

void Nimbo_GameController::GameTimer() {
  if (TimerPaused) return;
  GameManager& session = GameManager::Instance();
  const bool lost = session.GameStatus == GameManager::kLoose;
  if (LevelTime >= 0 && !lost && session.Objectives >= 1) LevelTime -= 1;
  const int t = static_cast<int>(LevelTime);
  minutes = t / 60;
  seconds = t % 60;
  time = TwoDigits(minutes) + ":" + TwoDigits(seconds);
  ShowTime(time);
  if (LevelTime > 0 && LevelTime <= 15) {
    MarkTimeRunningOut();
    SetShown(SFX_Elements.CountDown, true);
    if (session.Objectives <= 0) SetShown(SFX_Elements.CountDown, false);
  } else if (LevelTime == 0 && !lost && session.Objectives >= 1) {
    SetShown(SFX_Elements.CountDown, false);
    session.GameLoose(LossReason::TimeRanOut);
  }
}

}  // namespace game
