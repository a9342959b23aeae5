/*
 * Defines the owning pointer through which the progress record is reached.
 */
#include "game/flow/SaveData.h"

namespace game {

std::unique_ptr<SaveData> SaveData::Instance;

}  // namespace game
