#include "game/flow/SaveData.h"

#include "engine/services/Json.h"

namespace game {

ENG_JSON_ORDERED_RECORD_DEFINITION(SaveData, RemoveAds, Level, Coins, hashOfSaveData)

}  // namespace game
