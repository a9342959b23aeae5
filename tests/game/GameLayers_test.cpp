// Inside game/, includes run downwards only, from the level flow to the contracts everyone shares:
//   settings, signin, store → flow → hud → enemies → hero → weapons → channel → shared
// A room may include its own files and any room below it; rooms of one rank (settings, signin and
// store) stay apart. A new room has to be given its place here before it builds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int>& Ranks() {
  static const std::map<std::string, int> ranks{
      {"shared", 0}, {"channel", 1}, {"weapons", 2}, {"hero", 3}, {"enemies", 4},
      {"hud", 5},    {"flow", 6},    {"settings", 7}, {"signin", 7}, {"store", 7}};
  return ranks;
}

fs::path GameSources() {
  // This file is tests/game/GameLayers_test.cpp in the source tree.
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "game";
}

TEST(GameLayers, EveryRoomOfTheGameHasItsPlaceInTheOrder) {
  const fs::path game = GameSources();
  ASSERT_TRUE(fs::is_directory(game)) << game;
  for (const auto& entry : fs::directory_iterator(game)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(Ranks().count(entry.path().filename().string())) << entry.path().filename() << " has no place in the order";
  }
}

TEST(GameLayers, IncludesRunFromTheFlowDownToTheSharedContracts) {
  const fs::path game = GameSources();
  const std::regex include(R"(#include\s+"game/([^/"]+)/)");
  int files = 0;
  int reaches = 0;
  for (const auto& entry : fs::recursive_directory_iterator(game)) {
    if (!entry.is_regular_file() || (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")) continue;
    const fs::path relative = fs::relative(entry.path(), game);
    if (!relative.has_parent_path()) continue;  // the library's own build helpers
    ++files;
    const std::string room = relative.begin()->string();
    const auto own = Ranks().find(room);
    if (own == Ranks().end()) continue;  // reported by the test above
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include) || match[1] == room) continue;
      const auto target = Ranks().find(match[1].str());
      ASSERT_NE(target, Ranks().end()) << relative.string() << ":" << number << " includes from an unknown room " << match[1];
      EXPECT_LT(target->second, own->second) << relative.string() << ":" << number << " reaches " << (target->second == own->second ? "across" : "up") << " to " << match[1];
      ++reaches;
    }
  }
  EXPECT_GT(files, 100) << "found the game's sources";
  EXPECT_GT(reaches, 10) << "found includes between rooms";
}

}  // namespace
