#include "game/flow/Nimbo_SaveLoad.h"

#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Sha256.h"

namespace game {
namespace {

// Callers are meant to run the start-up step first; if one did not, work on a fresh record
// instead of failing, and say so.
SaveData& CurrentRecord() {
  if (!SaveData::Instance) {
    eng::Log::Error("SaveData.Instance was used before the start-up step created it; using a new default record");
    SaveData::Instance = std::make_unique<SaveData>();
  }
  return *SaveData::Instance;
}

std::string Indented(const SaveData& record) { return eng::ToIndentedJson(eng::OrderedJson(record)); }

}  // namespace

std::string Nimbo_SaveLoad::GetSavePath() { return (eng::DataDirectory::Path() / kFileName).string(); }

SaveData Nimbo_SaveLoad::SaveObjectCreator() {
  const SaveData& current = CurrentRecord();
  return SaveData(current.RemoveAds, current.Level, current.Coins);
}

std::string Nimbo_SaveLoad::SaveObjectJSON() { return Indented(SaveObjectCreator()); }

std::string Nimbo_SaveLoad::HashGenerator(std::string_view saveContent) { return eng::Sha256Hex(saveContent); }

void Nimbo_SaveLoad::SaveProgress() {
  const std::string hash = HashGenerator(SaveObjectJSON());
  SaveData& current = CurrentRecord();
  current.hashOfSaveData = hash;
  // An atomic replace: a crash mid-save leaves the old file or the new one, never a torn one.
  eng::files::WriteAtomic(GetSavePath(), Indented(current));
}

void Nimbo_SaveLoad::LoadProgress() {
  const std::string path = GetSavePath();
  if (!eng::files::Exists(path)) {
    eng::Log::Info("New Game Creation Successful --> " + path);
    SaveProgress();
    return;
  }
  const std::optional<std::string> text = eng::files::ReadAll(path);
  if (!text) {
    // The file is there but unreadable right now: keep it as it is rather than overwrite the
    // player's progress with defaults.
    eng::Log::Error("Cannot read the progress file " + path + "; playing with default progress this time");
    CurrentRecord();
    return;
  }
  // Keys present in the text replace fields; absent keys keep the current values. Text that is not
  // a JSON object, or a value of the wrong type, counts as a modified file.
  const bool readable = eng::OverwriteFromJson(*text, CurrentRecord());
  const std::string hash = HashGenerator(SaveObjectJSON());
  if (!readable || hash != CurrentRecord().hashOfSaveData) {
    SaveData::Instance = std::make_unique<SaveData>();
    DeleteProgress();
    SaveProgress();
    eng::Log::Warning("Save file modification detected, Resetting your progress !");
  }
  eng::Log::Info("Game Load Successful --> " + path);
}

void Nimbo_SaveLoad::DeleteProgress() {
  const std::string path = GetSavePath();
  if (eng::files::Exists(path)) eng::files::Delete(path);
}

}  // namespace game
