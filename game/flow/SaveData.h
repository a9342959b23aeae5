#pragma once
// The progress record: highest unlocked level, coin balance, one stored flag and the integrity hash.
// Its field order is the key order of the progress file.

#include <limits>
#include <memory>
#include <string>

#include "engine/core/RunState.h"
#include "engine/services/JsonFwd.h"

namespace game {

class SaveData {
 public:
  // Carried through load and save unchanged; nothing in the game reads or sets it.
  bool RemoveAds = false;
  // Highest unlocked level, 1-based.
  int Level = 1;
  int Coins = 0;
  // SHA-256 of the other three fields as 64 lowercase hex digits. Empty stands for "no hash yet"
  // and is written as "" like any empty text, so it never matches a computed hash.
  std::string hashOfSaveData;

  SaveData() = default;
  // Builds the copy that is hashed: the three values and an empty hash.
  SaveData(bool ads, int levels, int coins) : RemoveAds(ads), Level(levels), Coins(coins) {}

  // One more level unlocked. Counters stop at their limit: a file at the int maximum stays there
  // instead of wrapping round to a negative level that would lock every level.
  void UnlockNextLevel() {
    if (Level < std::numeric_limits<int>::max()) ++Level;
  }

  // The run's current record, read and set like an owning pointer. Created by the start-up step;
  // empty before it and for a moment during a reset. It lives in the world's run state.
  static inline eng::RunField<SaveData> Instance;
};

// Defined in SaveData.cpp: most files that include the record never convert it.
ENG_JSON_ORDERED_RECORD_DECLARATION(SaveData)

}  // namespace game
