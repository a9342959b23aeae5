// Inside content/, includes run downwards only: scenes → templates → catalog → ui, all on the
// builder. A recipe that reached upwards would tie a table or the UI kit to one scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Higher layers may include lower ones; files at the top of content/ (the build order) see all.
int RankOf(const std::string& layer) {
  static const std::map<std::string, int> ranks{
      {"builder", 0}, {"ui", 1}, {"catalog", 2}, {"templates", 3}, {"scenes", 4}};
  const auto it = ranks.find(layer);
  return it == ranks.end() ? 5 : it->second;
}

std::string LayerOf(const fs::path& relative) {
  return relative.has_parent_path() ? relative.begin()->string() : "";
}

TEST(ContentLayers, IncludesRunFromScenesToTemplatesToCatalogToUi) {
  // This file is tests/content/ContentLayers_test.cpp in the source tree.
  const fs::path content = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content";
  ASSERT_TRUE(fs::is_directory(content)) << content;
  const std::regex include(R"(#include\s+"content/([^/"]+)/)");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file() || (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")) continue;
    ++files;
    const fs::path relative = fs::relative(entry.path(), content);
    const int own = RankOf(LayerOf(relative));
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      EXPECT_LE(RankOf(match[1].str()), own) << relative.string() << ":" << number << " reaches up to " << match[1];
    }
  }
  EXPECT_GT(files, 10) << "found the content sources";
}

}  // namespace
