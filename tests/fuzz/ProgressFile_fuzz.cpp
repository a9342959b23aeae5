// The progress file as the start-up step loads it, followed by one unlocked level and a save,
// as a rewarded video would do: a file at the largest level must not overflow.

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareProcess();
  const eng::World world;  // owns the run's progress record
  fuzz::WriteDataFile(std::string(game::Nimbo_SaveLoad::kFileName), fuzz::Text(data, size));
  game::SaveData::Instance = std::make_unique<game::SaveData>();
  game::Nimbo_SaveLoad::LoadProgress();
  game::SaveData::Instance->UnlockNextLevel();
  game::Nimbo_SaveLoad::SaveProgress();
  game::SaveData::Instance.reset();
  return 0;
}
