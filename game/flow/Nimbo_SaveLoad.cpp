#include "game/flow/Nimbo_SaveLoad.h"

#include "engine/services/DataDirectory.h"
#include "engine/services/FileBackup.h"
#include "engine/services/Files.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/core/RunState.h"
#include "engine/services/Sha256.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"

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

// Whether the run's progress is on disk, and whether the player has been told that it is not.
struct ProgressKeeping {
  bool unsaved = false;     // the last save failed: the file is behind the record in memory
  bool playerTold = false;  // the notice is shown once per run
};
ProgressKeeping& Keeping() { return eng::RunState::Current().Get<ProgressKeeping>(); }

void NoteSave(bool saved, const std::string& path) {
  ProgressKeeping& keeping = Keeping();
  keeping.unsaved = !saved;
  if (saved || keeping.playerTold) return;
  keeping.playerTold = true;
  // The error line of the write is for the log; the player hears it from the shell, once.
  eng::Log::Warning("Progress cannot be saved to " + path + ": what this run wins is lost when it ends");
  ClientIdeSystem::Control(ClientIde::Toast, Nimbo_SaveLoad::kUnsavedNotice);
}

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
  const std::string path = GetSavePath();
  NoteSave(eng::files::WriteAtomic(path, Indented(current)), path);
}

bool Nimbo_SaveLoad::ProgressUnsaved() {
  const ProgressKeeping* keeping = eng::RunState::Current().Find<ProgressKeeping>();
  return keeping && keeping->unsaved;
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
    // The old bytes stay beside the file, so that the reset can be undone by hand.
    const std::optional<std::filesystem::path> backup = eng::FileBackup::Keep(path, *text);
    SaveData::Instance = std::make_unique<SaveData>();
    DeleteProgress();
    SaveProgress();
    eng::Log::Warning("Save file modification detected, Resetting your progress !");
    // A line of its own: the warning above is read by tools and players as it stands.
    if (backup) eng::Log::Info("The old progress file is kept as " + backup->string());
  }
  eng::Log::Info("Game Load Successful --> " + path);
}

void Nimbo_SaveLoad::DeleteProgress() {
  const std::string path = GetSavePath();
  if (eng::files::Exists(path)) eng::files::Delete(path);
}

}  // namespace game
