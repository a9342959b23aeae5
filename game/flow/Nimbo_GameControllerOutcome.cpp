// The level controller's outcome: the objective check, rewards, the end sequence and the panel
// buttons.
#include <cmath>

#include "engine/core/Contract.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/shared/SetShown.h"

namespace game {
namespace {
const char* RewardTypeName(RewardTypes type) {
  switch (type) {
    case RewardTypes::Coins: return "Coins";
    case RewardTypes::Other: return "Other";
  }
  return nullptr;
}

}  // namespace

const char* OutcomeName(Nimbo_GameController::Outcome outcome) {
  switch (outcome) {
    case Nimbo_GameController::Outcome::Won: return "won";
    case Nimbo_GameController::Outcome::Lost: return "lost";
    case Nimbo_GameController::Outcome::Playing: break;
  }
  return "running";
}

void Nimbo_GameController::OnLevelCheck(int reason) {
  GameManager& session = GameManager::Instance();
  // A level ends once: the first outcome holds (its panel, sounds, requests and progress).
  if (outcome_ != Outcome::Playing) {
    eng::Log::Info(std::string("Level check ignored: the level has already been ") + OutcomeName(outcome_));
    return;
  }
  const Level_Data* level = CurrentLevelData();
  const bool hasObjectives = level && !level->Objectives.empty();
  const bool lost = session.GameStatus == GameManager::kLoose;
  ObjectivesLeft = session.Objectives;
  if (session.Objectives >= 1 && !lost) {
    if (hasObjectives) ActivateFinishPoint();
    else eng::Log::Warning("No Objectives have been defined in the inspector !");
    return;
  }
  if (session.Objectives != 0) {
    if (!lost) return;
    outcome_ = Outcome::Lost;
    SilenceMusic();
    if (ReasonBased) SetGameOverReason(reason);
    PlayEndSound(false);
    StartCoroutine(EndSequence());
    return;
  }
  // Won (or lost with nothing left to do: the end sequence then takes its loss branch).
  outcome_ = lost ? Outcome::Lost : Outcome::Won;
  if (hasObjectives) ActivateFinishPoint();
  else eng::Log::Warning("No Objectives have been defined in the inspector !");
  if (level && level->GiveReward) GiveRewards();
  SilenceMusic();
  PlayEndSound(true);
  StartCoroutine(EndSequence());
}

void Nimbo_GameController::SilenceMusic() {
  for (const eng::Ref<eng::GameObject>& loop : SFX_Elements.BGMusicLoops) SetShown(loop, false);
}

void Nimbo_GameController::SetGameOverReason(int index) {
  if (index >= 0 && index < static_cast<int>(States.size())) {
    SetShown(Game_Elements.ReasonObject, true);
    ShowGameOverReason(States[static_cast<size_t>(index)]);
  } else {
    eng::Log::Error("Game over reason for index " + std::to_string(index) + " does not exist !");
  }
}

// ---- rewards ----

void Nimbo_GameController::GiveRewards() {
  const Level_Data* level = CurrentLevelData();
  if (!level || level->RewardLevels.empty()) {
    eng::Log::Error("No rewards have been defined in the inspector !");
    return;
  }
  for (size_t i = 0; i < level->RewardLevels.size(); ++i) CalculateRewardAmount(static_cast<int>(i));
}

void Nimbo_GameController::CalculateRewardAmount(int index) {
  const Level_Data* current = CurrentLevelData();
  if (!eng::contract::Holds(current && index >= 0 && index < static_cast<int>(current->RewardLevels.size()), [&] {
        return "CalculateRewardAmount(" + std::to_string(index) + ") " +
               (current ? "with " + std::to_string(current->RewardLevels.size()) + " reward bands" : std::string("with no current level")) +
               ": bands are weighed for the level being won";
      }))
    return;
  const Level_Data& level = *current;
  const int total = level.Minutes * 60 + level.Seconds;
  // Single precision like the rest of the level clock; 0/0 (an untimed level without a time) is
  // not a number and matches no band.
  TimePerct = LevelTime / static_cast<float>(total) * 100.0f;
  if (!std::isfinite(TimePerct)) return;
  const int p = static_cast<int>(TimePerct);
  const Reward_Data& band = level.RewardLevels[static_cast<size_t>(index)];
  if (p < band.MinTime || p > band.MaxTime) return;
  for (size_t j = 0; j < band.RewardInfo.size(); ++j) {
    const Reward_Info& info = band.RewardInfo[j];
    reward = info.RewardAmount;
    if (const char* type = RewardTypeName(info.RewardType)) {
      eng::Log::Info("Reward # " + std::to_string(j) + "-> " + std::to_string(info.RewardAmount) + " " + type);
    }
    if (info.RewardType == RewardTypes::Coins) CreditCoins(info.RewardAmount);
  }
}

void Nimbo_GameController::CreditCoins(int amount) {
  // Coins are earned by winning: a level that ends lost with nothing left to do runs this step
  // too, and gives nothing. A negative amount is a content mistake, not a fine.
  if (GameManager::Instance().GameStatus == GameManager::kLoose || amount <= 0 || !SaveData::Instance) return;
  SaveData::Instance->Coins += amount;
  Nimbo_SaveLoad::SaveProgress();  // every change of progress is saved at once
  earnedCoins += amount;
  ShowEarnedCoins();
}

// ---- end sequence ----

eng::Routine Nimbo_GameController::EndSequence() {
  GameManager& session = GameManager::Instance();
  CancelInvoke(kTimerKey);
  session.PauseTimer();
  SetShown(SFX_Elements.CountDown, false);
  if (session.GameStatus == GameManager::kLoose) {
    co_await eng::WaitForSeconds(GameLooseDelay);
    SetShown(Game_Elements.LevelFailed, true);
    RequestNativeAd("104", "104");
    eng::Log::Info("关卡失败");
    session.GameComplete = true;
  } else {
    // Progress is written before the panel shows, once per won level, only for the highest one.
    if (SaveData::Instance && currentLevel == SaveData::Instance->Level) {
      SaveData::Instance->UnlockNextLevel();
      Nimbo_SaveLoad::SaveProgress();
    }
    co_await eng::WaitForSeconds(GameWinDelay);
    session.GameComplete = true;
    if (currentLevel == PlayableLevels) {
      SetShown(Game_Elements.FinalComplete, true);
      RequestNativeAd("101", "108");
      eng::Log::Info("关卡完成");
    } else {
      SetShown(Game_Elements.LevelComplete, true);
      RequestNativeAd("103", "103");
      eng::Log::Info("关卡胜利");
    }
  }
  co_await eng::WaitForSeconds(2);
  world().time().timeScale = 0;
}

void Nimbo_GameController::RequestNativeAd(const char* slot, const char* testSlot) {
  ClientIdeSystem::Control(ClientIde::Native, slot);
  ClientIdeSystem::Control(ClientIde::Native, testSlot, true);
}

// ---- buttons ----

void Nimbo_GameController::PauseGame() {
  GameManager::Instance().GameComplete = true;
  world().time().timeScale = 0;
  SetAudioPaused(true);
  RequestNativeAd("101", "108");
  eng::Log::Info("暂停按钮");
}

void Nimbo_GameController::ResumeGame() {
  GameManager::Instance().GameComplete = false;
  world().time().timeScale = 1;
  SetAudioPaused(false);
  RequestNativeAd("108", "101");
  eng::Log::Info("继续游戏");
}

void Nimbo_GameController::RetryLevel() {
  SetShown(Game_Elements.LoadingScreen, true);
  world().LoadScene(world().activeScene().buildIndex());
  RequestNativeAd("102", "108");
  eng::Log::Info("重新开始");
}

void Nimbo_GameController::NextLevel() {
  if (currentLevel != PlayableLevels) {
    GameManager::Instance().CurrentLevel += 1;
    SetShown(Game_Elements.LoadingScreen, true);
    LoadSceneNamed(NextScene);
  }
  RequestNativeAd("108", "101");
  eng::Log::Info("下一关");
}

void Nimbo_GameController::MainMenu() {
  SetShown(Game_Elements.LoadingScreen, true);
  LoadSceneNamed(PreviousScene);
  RequestNativeAd("106", "108");
  eng::Log::Info("返回主界面");
}

void Nimbo_GameController::LoadSceneNamed(Scenes scene) { world().LoadScene(SceneName(scene)); }

}  // namespace game
