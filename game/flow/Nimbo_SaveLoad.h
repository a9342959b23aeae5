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
  // The toast the player sees, once per run, when progress cannot be written.
  static constexpr std::string_view kUnsavedNotice = "进度无法保存";

  // The progress file's full path.
  static std::string GetSavePath();
  // A new record with the current RemoveAds, Level and Coins and an empty hash.
  static SaveData SaveObjectCreator();
  // The indented JSON text of SaveObjectCreator(): what the hash is computed over.
  static std::string SaveObjectJSON();
  // SHA-256 of the UTF-8 text as 64 lowercase hexadecimal digits.
  static std::string HashGenerator(std::string_view saveContent);
  // Recomputes the hash into SaveData::Instance and writes the file (atomically). The first
  // failure of a run is a warning and a toast for the player.
  static void SaveProgress();
  // Reads the file into SaveData::Instance and verifies it, or creates it. A damaged or edited
  // file is kept as a backup (engine/services/FileBackup.h) before progress is reset.
  static void LoadProgress();
  // True when the run's last save failed, so progress in memory is not on disk.
  static bool ProgressUnsaved();
  // Removes the file if it exists.
  static void DeleteProgress();
};

}  // namespace game
