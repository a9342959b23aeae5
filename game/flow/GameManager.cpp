#include "game/flow/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/RunState.h"
#include "engine/core/StartupOptions.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/flow/SaveData.h"
#include "game/shared/Tags.h"

namespace game {

namespace {

// The --dump-state snapshots of the session and of the progress record.
void RegisterStateReports() {
  eng::StateReport::Add("session", [] {
    const GameManager& s = GameManager::Instance();
    nlohmann::ordered_json out;
    out["Initialized"] = s.Initialized;
    out["CurrentLevel"] = s.CurrentLevel;
    out["CurrentPlayer"] = s.CurrentPlayer;
    out["GameStatus"] = s.GameStatus.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s.GameStatus);
    out["Objectives"] = s.Objectives;
    out["SessionAd"] = s.SessionAd;
    out["GameComplete"] = s.GameComplete;
    return out;
  });
  eng::StateReport::Add("progress", [] {
    return SaveData::Instance ? nlohmann::ordered_json(*SaveData::Instance) : nlohmann::ordered_json();
  });
}

}  // namespace

GameManager& GameManager::Instance() {
  std::unique_ptr<GameManager>& instance = eng::RunState::Current().Get<Slot>().instance;
  if (!instance) {
    instance = std::make_unique<GameManager>();
    // A level chosen on the command line stands for the level-selection screen's choice.
    const int chosen = eng::StartupOptions::Current().level;
    if (chosen >= 1) instance->CurrentLevel = chosen;
    RegisterStateReports();
  }
  return *instance;
}

void GameManager::ResetInstance() { eng::RunState::Current().Get<Slot>().instance.reset(); }

Nimbo_GameController* GameManager::FindLevelController(const char* operation) {
  eng::World* world = eng::World::Current();
  eng::GameObject* holder = world ? world->FindWithTag(tags::GameController) : nullptr;
  Nimbo_GameController* controller = holder ? holder->GetComponent<Nimbo_GameController>() : nullptr;
  if (!controller) {
    // Only the gameplay scene has a level controller; a call from elsewhere is a content mistake.
    eng::Log::Error(std::string("GameManager.") + operation +
                    ": no level controller on an object tagged \"GameController\" (is the gameplay scene loaded?)");
  }
  return controller;
}

void GameManager::TaskComplete() {
  Nimbo_GameController* controller = FindLevelController("TaskComplete");
  if (controller && IgnoredAfterTheEnd("TaskComplete", *controller)) return;
  if (Objectives > 0) --Objectives;
  // The check runs also when nothing was left to count down.
  if (controller) controller->OnLevelCheck(0);
}

ISession& Session() { return GameManager::Instance(); }

void GameManager::GameLoose(LossReason reason) {
  if (GameStatus == kLoose) {
    eng::Log::Warning("Game loose being called multiple times !");
    return;
  }
  Nimbo_GameController* controller = FindLevelController("GameLoose");
  if (controller && IgnoredAfterTheEnd("GameLoose", *controller)) return;
  GameStatus = kLoose;
  if (controller) controller->OnLevelCheck(static_cast<int>(reason));
}

bool GameManager::IgnoredAfterTheEnd(const char* operation, const Nimbo_GameController& controller) {
  // A level ends once: a win and a loss in the same frame must not show both panels.
  if (controller.outcome() == Nimbo_GameController::Outcome::Playing) return false;
  eng::Log::Info(std::string(operation) + " ignored: the level has already been " + OutcomeName(controller.outcome()));
  return true;
}

void GameManager::PauseTimer() {
  if (Nimbo_GameController* controller = FindLevelController("PauseTimer")) controller->TimerPaused = true;
}

void GameManager::ResumeTimer() {
  if (Nimbo_GameController* controller = FindLevelController("ResumeTimer")) controller->TimerPaused = false;
}

}  // namespace game
