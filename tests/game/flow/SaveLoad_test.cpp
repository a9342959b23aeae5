#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameFixture.h"
#include "engine/services/FileBackup.h"
#include "engine/services/Sha256.h"
#include "engine/services/LocalClock.h"
#include "game/flow/StartupStep.h"

using namespace game;
using game::test::GameFixture;

namespace {

// The progress file's layout, written out by hand: the hash is computed over exactly this text
// with an empty hash value.
std::string FileText(bool ads, int level, int coins, const std::string& hash) {
  // Spaces and line breaks matter, because they are part of the hashed text. Some rows below also
  // replace characters by position, counting on this layout: with RemoveAds false, the level digit
  // is at offset 39 and the coins start at 55.
  return std::string("{\n    \"RemoveAds\": ") + (ads ? "true" : "false") + ",\n    \"Level\": " +
         std::to_string(level) + ",\n    \"Coins\": " + std::to_string(coins) + ",\n    \"hashOfSaveData\": \"" +
         hash + "\"\n}";
}
std::string HashOf(bool ads, int level, int coins) { return eng::Sha256Hex(FileText(ads, level, coins, "")); }
// Needs two passes, since the hash cannot cover itself: the text is hashed with an empty value,
// then written again with the result filled in.
std::string ValidFile(bool ads, int level, int coins) { return FileText(ads, level, coins, HashOf(ads, level, coins)); }

// Lines of `level` whose whole text is `text` (the capture's own counts match substrings).
int ExactLines(const eng::LogCapture& log, eng::LogLevel level, const std::string& text) {
  const std::vector<eng::LogLine> lines = log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const eng::LogLine& line) {
    return line.level == level && line.text == text;
  }));
}

// Both singletons have to go, since a repeated start-up step in the same process leaves the loaded
// record alone.
void RestartProcess() {
  GameManager::ResetInstance();
  SaveData::Instance.reset();
  StartupStep::Run();
}

class SaveLoad : public GameFixture {};

TEST_F(SaveLoad, FreshStartWritesDefaultsWithAValidHashAndASecondStartLoadsThemSilently) {
  StartupStep::Run();
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_EQ(SaveText(), ValidFile(false, 1, 0));
  EXPECT_EQ(log_.count("New Game Creation Successful --> " + SaveFile()), 1);
  // A 256-bit hash written as hex has 64 digits.
  EXPECT_EQ(SaveData::Instance->hashOfSaveData.size(), 64u);

  // Forgets the messages of the first start, so the checks below see only the second one.
  log_.clear();
  RestartProcess();
  EXPECT_FALSE(log_.contains("New Game"));
  EXPECT_FALSE(log_.contains("modification"));
  EXPECT_EQ(log_.count("Game Load Successful --> " + SaveFile()), 1);
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

TEST_F(SaveLoad, TheStartUpStepLoadsOncePerProcess) {
  StartupStep::Run();
  SaveData::Instance->Level = 4;  // in memory only: a second scene must not reload over it
  log_.clear();
  StartupStep::Run();
  EXPECT_EQ(SaveData::Instance->Level, 4);
  EXPECT_TRUE(log_.lines().empty());
}

// A file found at start-up and the record expected after loading it. The description also becomes
// the test name, so it has to stay unique once its punctuation is replaced.
struct StoredFile {
  const char* what;
  std::string text;
  bool accepted;
  int level;  // after loading
  int coins;
};

class StoredFiles : public SaveLoad, public ::testing::WithParamInterface<StoredFile> {};

TEST_P(StoredFiles, AreAcceptedOnlyWhenTheHashMatches) {
  const StoredFile& c = GetParam();
  ASSERT_TRUE(eng::files::WriteAtomic(SaveFile(), c.text));
  StartupStep::Run();
  EXPECT_EQ(SaveData::Instance->Level, c.level);
  EXPECT_EQ(SaveData::Instance->Coins, c.coins);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "Save file modification detected"), c.accepted ? 0 : 1);
  if (!c.accepted) {
    // The warning is exactly this line, nothing appended.
    EXPECT_EQ(ExactLines(log_, eng::LogLevel::Warning, "Save file modification detected, Resetting your progress !"), 1);
  }
  EXPECT_EQ(log_.count("Game Load Successful --> "), 1);
  EXPECT_TRUE(GameManager::Instance().Initialized);
  if (c.accepted) {
    EXPECT_EQ(SaveText(), c.text) << "an accepted file is not rewritten";
    EXPECT_EQ(data_.Entries(), std::vector<std::string>{"SavedGame.json"}) << "and needs no backup";
  } else {
    EXPECT_EQ(SaveText(), ValidFile(false, 1, 0)) << "a rejected file is replaced by the defaults";
    // ... after its bytes were kept beside it, under a name the warning gives.
    const std::vector<std::string> entries = data_.Entries();
    ASSERT_EQ(entries.size(), 2u);
    const std::string backup = entries[0] == "SavedGame.json" ? entries[1] : entries[0];
    EXPECT_TRUE(backup.starts_with("SavedGame.json.bak-")) << backup;
    EXPECT_EQ(eng::files::ReadAll(data_.path() / backup), c.text);
    EXPECT_EQ(ExactLines(log_, eng::LogLevel::Info, "The old progress file is kept as " + (data_.path() / backup).string()),
              1);
  }
}

const std::string kLevel3 = HashOf(false, 3, 40);
// The rejected rows expect level 1 and 0 coins, the defaults. The hash is checked against the
// values read and not against the bytes of the file, which is why another layout and a missing
// line with a default value are accepted, while a changed value or a hash in other letter case is
// not.
INSTANTIATE_TEST_SUITE_P(
    SaveLoad, StoredFiles,
    ::testing::Values(
        StoredFile{"valid", ValidFile(true, 3, 40), true, 3, 40},
        StoredFile{"level edited 1 to 5", FileText(false, 5, 0, HashOf(false, 1, 0)), false, 1, 0},
        StoredFile{"hash line removed", "{\n    \"RemoveAds\": false,\n    \"Level\": 3,\n    \"Coins\": 40\n}", false,
                   1, 0},
        StoredFile{"hash in capitals", FileText(false, 3, 40, [] {
                     std::string h = HashOf(false, 3, 40);
                     // The cast to unsigned char is needed because toupper is undefined for
                     // negative char values.
                     for (char& ch : h) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                     return h;
                   }()),
                   false, 1, 0},
        StoredFile{"hash of other values", FileText(false, 3, 41, kLevel3), false, 1, 0},
        // Coins keeps its default 0, which is what the hash was computed with.
        StoredFile{"coins line removed, hash of coins 0",
                   "{\n    \"RemoveAds\": false,\n    \"Level\": 2,\n    \"hashOfSaveData\": \"" + HashOf(false, 2, 0) +
                       "\"\n}",
                   true, 2, 0},
        StoredFile{"another layout of valid values",
                   "{\"RemoveAds\":false,\"Level\":3,\"Coins\":40,\"hashOfSaveData\":\"" + kLevel3 + "\"}", true, 3,
                   40},
        StoredFile{"not JSON (torn)", ValidFile(false, 3, 40).substr(0, 30), false, 1, 0},
        StoredFile{"empty", "", false, 1, 0},
        StoredFile{"a list, not an object", "[1, 2, 3]", false, 1, 0},
        StoredFile{"level as text", FileText(false, 3, 40, kLevel3).replace(39, 1, "\"3\""), false, 1, 0},
        // A valid record beside an unknown member nested far too deep: refused while reading, not
        // a stack overflow at every start.
        StoredFile{"valid but with a member nested 88000 deep",
                   "{\"RemoveAds\":false,\"Level\":3,\"Coins\":40,\"hashOfSaveData\":\"" + kLevel3 + "\",\"x\":" +
                       std::string(88000, '[') + std::string(88000, ']') + "}",
                   false, 1, 0},
        StoredFile{"coins beyond a double", FileText(false, 3, 40, kLevel3).replace(55, 2, "1e999"), false, 1, 0}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        // Test names may hold only letters, digits and underscores, so "hash in capitals" becomes
        // hash_in_capitals.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(SaveLoad, AChangedRecordIsSavedWithItsNewHashAndLoadsBack) {
  StartupStep::Run();
  SaveData::Instance->Level = 4;
  SaveData::Instance->Coins = 250;
  Nimbo_SaveLoad::SaveProgress();
  EXPECT_EQ(SaveText(), ValidFile(false, 4, 250));
  EXPECT_EQ(data_.Entries(), std::vector<std::string>{"SavedGame.json"}) << "no temporary file is left behind";
  // Throws away the values in memory, so the ones checked next come from the file.
  RestartProcess();
  EXPECT_EQ(SaveData::Instance->Level, 4);
  EXPECT_EQ(SaveData::Instance->Coins, 250);
}

TEST_F(SaveLoad, ResetDeletesAndRecreatesTheFileWithDefaultsAndKeepsTheChosenLevel) {
  StartupStep::Run();
  SaveData::Instance->Level = 5;
  Nimbo_SaveLoad::SaveProgress();
  GameManager::Instance().CurrentLevel = 3;
  log_.clear();
  // The main menu's reset.
  SaveData::Instance.reset();
  // With the file gone, LoadProgress takes the path of a fresh start and writes the new default
  // record. The chosen level survives because it lives in GameManager, which is not reset here.
  Nimbo_SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_unique<SaveData>();
  Nimbo_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveText(), ValidFile(false, 1, 0));
  EXPECT_TRUE(log_.contains("New Game Creation Successful --> "));
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 3);
  EXPECT_TRUE(GameManager::Instance().Initialized);
}

TEST_F(SaveLoad, SavingBeforeTheStartUpStepUsesADefaultRecordInsteadOfCrashing) {
  // Runs without a start-up step, so there is no loaded record to save yet.
  Nimbo_SaveLoad::SaveProgress();
  EXPECT_TRUE(log_.contains("before the start-up step"));
  EXPECT_EQ(SaveText(), ValidFile(false, 1, 0));
}

TEST_F(SaveLoad, AProgressPathThatCannotBeReadOrWrittenIsReportedAndPlayGoesOnWithDefaults) {
  // A directory in the place of the file makes both reading and writing fail. The entry inside
  // keeps it from being replaced like an empty one, and the last check makes sure it was not
  // deleted.
  std::filesystem::create_directories(std::filesystem::path(SaveFile()) / "not a file");
  StartupStep::Run();
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "Cannot read the progress file"), 1);
  EXPECT_FALSE(log_.contains("Game Load Successful")) << "nothing was loaded";
  SaveData::Instance->Level = 2;
  log_.clear();
  Nimbo_SaveLoad::SaveProgress();
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "SavedGame.json"), 1) << "the failed write is reported";
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(SaveFile()) / "not a file"));
}

// Backups are named by the moment of the reset; a run with a fixed clock names them by that moment.
class SaveLoadAtFixedMoments : public SaveLoad {
 protected:
  // The fixed clock is global. Clearing it in the destructor also covers a failed test, which
  // would otherwise pass its time on to later ones.
  ~SaveLoadAtFixedMoments() override { eng::LocalClock::ClearFixed(); }
  // Stores a text that is not a valid record, so the restart rejects it and makes a backup. The
  // moment is part of the text, which lets a backup be matched to its reset. It has to be a valid
  // time, as the parsed result is used unchecked.
  void ResetAt(const char* moment) {
    eng::LocalClock::SetFixed(*eng::LocalDateTime::Parse(moment));
    ASSERT_TRUE(eng::files::WriteAtomic(SaveFile(), std::string("edited at ") + moment));
    RestartProcess();
  }
};

// Four resets leave three backups: the one of the 20th is dropped. The second reset at the same
// moment gets the suffix -2 instead of overwriting the first.
TEST_F(SaveLoadAtFixedMoments, OnlyTheThreeNewestBackupsAreKept) {
  ResetAt("2026-12-20T08:00");
  ResetAt("2026-12-21T09:30");
  ResetAt("2026-12-22T10:45");
  ResetAt("2026-12-22T10:45");  // twice in the same second
  std::vector<std::string> entries = data_.Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"SavedGame.json", "SavedGame.json.bak-20261221T093000Z",
                                                       "SavedGame.json.bak-20261222T104500Z",
                                                       "SavedGame.json.bak-20261222T104500Z-2"}));
  EXPECT_EQ(eng::files::ReadAll(data_.path() / "SavedGame.json.bak-20261221T093000Z"), "edited at 2026-12-21T09:30");
}

TEST_F(SaveLoad, ATimestampIsUtcInTheBasicFormat) {
  const std::string stamp = eng::FileBackup::Timestamp();
  // Eight digits for the date, a T, six for the time and a Z make 16.
  ASSERT_EQ(stamp.size(), 16u) << stamp;
  EXPECT_EQ(stamp[8], 'T');
  EXPECT_EQ(stamp.back(), 'Z');
}

// A data directory that cannot be written: the player is told once, and the run knows.
TEST_F(SaveLoad, ProgressThatCannotBeSavedIsToldToThePlayerOnceAndRemembered) {
  // No directory can be created below a regular file, so saving fails without changing any
  // permissions.
  const std::filesystem::path blocker = data_.path() / "blocker";
  ASSERT_TRUE(eng::files::WriteAtomic(blocker, "a file where the data directory should be"));
  eng::DataDirectory::SetOverride(blocker / "data");
  StartupStep::Run();
  SaveData::Instance->Level = 2;
  Nimbo_SaveLoad::SaveProgress();
  EXPECT_TRUE(Nimbo_SaveLoad::ProgressUnsaved());
  // The start-up step and the save after it both fail to write, yet the player gets one message.
  EXPECT_EQ(Sent(), std::vector<std::string>{"ADShowTost 进度无法保存"});
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "Progress cannot be saved to "), 1);

  eng::DataDirectory::SetOverride(data_.path());  // writable again: the next save catches up
  Nimbo_SaveLoad::SaveProgress();
  EXPECT_FALSE(Nimbo_SaveLoad::ProgressUnsaved());
  EXPECT_EQ(SaveText(), ValidFile(false, 2, 0));
}

TEST_F(SaveLoad, TheHashCopyHasTheThreeValuesAndAnEmptyHash) {
  SaveData::Instance = std::make_unique<SaveData>();
  SaveData::Instance->RemoveAds = true;
  SaveData::Instance->Level = 7;
  // An old hash must not end up in the text to be hashed, or the result would depend on the
  // previous save.
  SaveData::Instance->hashOfSaveData = "stale";
  EXPECT_EQ(Nimbo_SaveLoad::SaveObjectJSON(), FileText(true, 7, 0, ""));
  // The standard SHA-256 test value for this input, which checks the hash without relying on the
  // engine's own function.
  EXPECT_EQ(Nimbo_SaveLoad::HashGenerator("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
