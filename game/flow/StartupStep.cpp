/*
 * Guards the progress load with a session flag.
 */
#include "game/flow/StartupStep.h"

#include "game/flow/GameManager.h"
#include "game/flow/Nimbo_SaveLoad.h"

namespace game {

void StartupStep::Run() {
  GameManager& session = GameManager::Instance();
  if (session.Initialized) return;
  // Created first, or LoadProgress would log an error and make its own.
  SaveData::Instance = std::make_unique<SaveData>();
  Nimbo_SaveLoad::LoadProgress();
  session.Initialized = true;
}

}  // namespace game
