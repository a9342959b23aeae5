// The JSON library is one of the heaviest headers the game compiles. Headers name its types through
// <nlohmann/json_fwd.hpp> or engine/services/JsonFwd.h; only the files that build or read JSON
// include the whole library. A header that pulled it in again would make every change to it, and
// to whatever includes it, recompile JSON in files that never touch any.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kLibrary = "<nlohmann/json.hpp>";

// The headers that exist to be included by JSON code: the game's JSON helpers (templates over the
// records, the record macro) and the wrapper that writes a list as a document (a template to_json).
const std::set<std::string> kJsonHeaders{"engine/services/Json.h", "game/signin/Serialization.h"};

// The program's own folders: their includes are written from the source root.
const std::vector<std::string> kFolders{"engine", "game", "content", "app"};

class IncludeGraph {
 public:
  explicit IncludeGraph(fs::path root) : root_(std::move(root)) {}

  // The include chain from `header` (a path from the source root) to the library, or nullopt when
  // it does not reach it.
  std::optional<std::vector<std::string>> ChainToLibrary(const std::string& header) {
    std::set<std::string> visited;
    return Search(header, visited);
  }

 private:
  std::optional<std::vector<std::string>> Search(const std::string& file, std::set<std::string>& visited) {
    if (!visited.insert(file).second) return std::nullopt;  // seen on this search (or an include cycle)
    for (const std::string& included : Includes(file)) {
      if (included == kLibrary) return std::vector<std::string>{file, included};
      if (!fs::is_regular_file(root_ / included)) continue;  // a library's header, or a generated one
      if (auto rest = Search(included, visited)) {
        rest->insert(rest->begin(), file);
        return rest;
      }
    }
    return std::nullopt;
  }

  // "<x>" for an angle include, the bare path for a quoted one; read once per file.
  const std::vector<std::string>& Includes(const std::string& file) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const auto known = includes_.find(file);
    if (known != includes_.end()) return known->second;
    std::vector<std::string>& out = includes_[file];
    std::ifstream in(root_ / file);
    std::string line;
    while (std::getline(in, line)) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      out.push_back(match[1] == "<" ? "<" + match[2].str() + ">" : match[2].str());
    }
    return out;
  }

  fs::path root_;
  std::map<std::string, std::vector<std::string>> includes_;
};

std::string Joined(const std::vector<std::string>& chain) {
  std::string out;
  for (const std::string& step : chain) out += (out.empty() ? "" : " -> ") + step;
  return out;
}

TEST(JsonHeaders, OnlyTheJsonHelpersIncludeTheWholeLibrary) {
  const fs::path root = SKYPATROL_SOURCE_DIR;
  IncludeGraph graph(root);
  int headers = 0;
  for (const std::string& folder : kFolders) {
    ASSERT_TRUE(fs::is_directory(root / folder)) << root / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".hpp")) continue;
      ++headers;
      const std::string header = fs::relative(entry.path(), root).generic_string();
      if (kJsonHeaders.count(header)) continue;
      if (const auto chain = graph.ChainToLibrary(header)) {
        ADD_FAILURE() << header << " includes the whole JSON library (" << Joined(*chain)
                      << "); name the types through <nlohmann/json_fwd.hpp> or engine/services/JsonFwd.h and "
                         "include the library in the .cpp that builds or reads the JSON";
      }
    }
  }
  EXPECT_GT(headers, 200) << "found the program's headers";
}

TEST(JsonHeaders, TheScanFollowsIncludesToTheLibrary) {
  // The helpers do include it, directly and through a header of their own: a scan that missed
  // these would pass every header.
  IncludeGraph graph(SKYPATROL_SOURCE_DIR);
  const auto direct = graph.ChainToLibrary("engine/services/Json.h");
  ASSERT_TRUE(direct.has_value());
  EXPECT_EQ(Joined(*direct), "engine/services/Json.h -> <nlohmann/json.hpp>");
  const auto through = graph.ChainToLibrary("game/signin/Serialization.h");
  ASSERT_TRUE(through.has_value());
  EXPECT_EQ(Joined(*through), "game/signin/Serialization.h -> engine/services/Json.h -> <nlohmann/json.hpp>");
  EXPECT_FALSE(graph.ChainToLibrary("engine/services/JsonFwd.h").has_value());
}

}  // namespace
