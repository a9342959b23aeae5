// Killing the game at any moment while it saves leaves the progress file either as it was or as
// it was about to be, complete and with a valid hash; the next start loads it and clears what the
// killed save left behind. SKYPATROL_CRASH_KILLS sets the number of kills (scripts/crashtest).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/services/Json.h"
#include "engine/services/Sha256.h"
#include "game/flow/SaveData.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

constexpr int kDefaultKills = 24;
constexpr double kFrame = 1.0 / 60.0;

int KillCount() {
  const char* text = std::getenv("SKYPATROL_CRASH_KILLS");
  const int kills = text ? std::atoi(text) : 0;
  return kills > 0 ? kills : kDefaultKills;
}

// From the main menu into the level selection, then a rewarded unlock (a save) every two frames
// for as long as the run lives.
std::string SavingScript(int unlocks) {
  std::ostringstream script;
  script << R"({"t":3.0,"click":"Canvas/PlayBtn"})" << '\n';
  for (int i = 0; i < unlocks; ++i) {
    const double t = 3.5 + 2 * i * kFrame;
    script << R"({"t":)" << t << R"(,"click":"Canvas/UnlockBtn"})" << '\n';
    script << R"({"t":)" << t + kFrame << R"(,"send":"ClientIdeMessage","message":"callMsg","arg":"ok"})" << '\n';
  }
  return script.str();
}

// The unlocked level of a progress file that is complete, in the game's own layout, with a valid
// hash; 0 when it is missing, and -1 when it is anything else (torn, damaged, hash wrong).
int UnlockedLevelOfIntactFile(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return 0;
  const std::string text = ReadFile(file.string());
  const eng::OrderedJson json = eng::OrderedJson::parse(text, nullptr, false);
  if (!json.is_object()) return -1;
  game::SaveData record;
  try {
    record = json.get<game::SaveData>();
  } catch (const eng::OrderedJson::exception&) {
    return -1;
  }
  const game::SaveData hashed(record.RemoveAds, record.Level, record.Coins);
  const bool hashValid = record.hashOfSaveData == eng::Sha256Hex(eng::ToIndentedJson(eng::OrderedJson(hashed)));
  const bool complete = text == eng::ToIndentedJson(eng::OrderedJson(record));
  return hashValid && complete ? record.Level : -1;
}

// True once the run has saved a level above `before`.
bool SavingHasBegun(const std::filesystem::path& file, int before, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (UnlockedLevelOfIntactFile(file) > before) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(CrashSafety, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewCompleteFile) {
  TempDirectory work;
  const std::filesystem::path progress = work / "data" / "SavedGame.json";
  const std::string script = WriteFile(work, "save.jsonl", SavingScript(2000));
  std::mt19937 random(2026);  // fixed delays; where they land in a save still varies run to run
  std::uniform_int_distribution<int> delayMicros(0, 30000);

  int level = 0;
  const int kills = KillCount();
  for (int kill = 0; kill < kills; ++kill) {
    RunningGame game = StartGame({"--headless", "--script", script}, work);
    if (!SavingHasBegun(progress, std::max(level, 1), 20)) {
      StopGame(game, work, SIGKILL);
      FAIL() << "kill " << kill << ": the run never saved";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    const RunResult run = StopGame(game, work, SIGKILL);
    const int after = UnlockedLevelOfIntactFile(progress);
    ASSERT_GE(after, level) << "kill " << kill << ": the progress file is damaged or went back\n"
                            << ReadFile(progress.string());
    ASSERT_EQ(run.out.find("modification detected"), std::string::npos) << "kill " << kill << ": the start found a damaged file";
    level = after;
  }

  // A last clean start loads the file as it is and removes every temporary a kill left behind.
  const RunResult last = RunGame({"--headless", "--seconds", "0.1"}, work);
  EXPECT_EQ(last.exitCode, 0) << last.out;
  EXPECT_EQ(last.out.find("modification detected"), std::string::npos) << last.out;
  EXPECT_EQ(UnlockedLevelOfIntactFile(progress), level);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(work / "data")) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) left.push_back(entry.path().filename());
  }
  EXPECT_TRUE(left.empty()) << left.size() << " temporary files left, e.g. " << left.front();
}

}  // namespace
}  // namespace e2e
