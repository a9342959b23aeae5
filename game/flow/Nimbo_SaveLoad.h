#pragma once
// Reads and writes the progress file "SavedGame.json" in the persistent data directory, and resets
// progress when the stored hash does not match the content. Static operations, no state of its own.

#include <string>
#include <string_view>

#include "game/flow/SaveData.h"

namespace game {

class Nimbo_SaveLoad {
 public:
  static constexpr std::string_view kFileName = "SavedGame.json";

  // The progress file's full path.
  static std::string GetSavePath();
  // A new record with the current RemoveAds, Level and Coins and an empty hash.
  static SaveData SaveObjectCreator();
  // The indented JSON text of SaveObjectCreator(): what the hash is computed over.
  static std::string SaveObjectJSON();
  // SHA-256 of the UTF-8 text as 64 lowercase hexadecimal digits.
  static std::string HashGenerator(std::string_view saveContent);
  // Recomputes the hash into SaveData::Instance and writes the file (atomically).
  static void SaveProgress();
  // Reads the file into SaveData::Instance and verifies it, or creates it.
  static void LoadProgress();
  // Removes the file if it exists.
  static void DeleteProgress();
};

}  // namespace game
