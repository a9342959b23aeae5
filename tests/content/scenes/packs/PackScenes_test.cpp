#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/catalog/ContentPacks.h"
#include "content/scenes/packs/PackScene.h"
#include "content/ContentFixture.h"
#include "engine/packs/ContentPacks.h"
#include "engine/services/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

std::filesystem::path SourceDir() {
  return SKYPATROL_SOURCE_DIR;
}

std::vector<eng::ContentPackFile> FolderFiles(const std::filesystem::path& folder) {
  std::vector<eng::ContentPackFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // Paths are stored relative to the folder and with forward slashes, so the packed bytes do
      // not depend on where the sources lie or on the platform's separator.
      files.push_back({entry.path().lexically_relative(folder).generic_string(), *eng::files::ReadAll(entry.path())});
    }
  }
  // Directory iteration has no specified order; sorting by path makes the result repeatable, which
  // the byte-for-byte comparison with the shipped pack needs.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return files;
}

class PackScenes : public test::ContentFixture {
 protected:
  std::shared_ptr<const eng::ContentPackLoad> LoadPack(const std::string& bytes, const std::string& file) {
    eng::files::WriteAtomic(data_ / file, bytes);
    return world_.system<eng::ContentPacks>().LoadFromCacheOrDownload((data_ / file).string(), 1);
  }
};

TEST_F(PackScenes, TheSamplePackIsItsFolderPacked) {
  const std::optional<std::string> shipped = eng::files::ReadAll(SourceDir() / "data/packs/sample.pack");
  ASSERT_TRUE(shipped) << "data/packs/sample.pack";
  EXPECT_EQ(*shipped, eng::WriteContentPack("sample", FolderFiles(SourceDir() / "packs/sample")))
      << "rebuild it: skypatrol_pack packs/sample data/packs/sample.pack";
}

TEST_F(PackScenes, TheSamplePackBringsASceneTheGameCanOpen) {
  Open("MainMenu");
  auto load = world_.system<eng::ContentPacks>().LoadFromCacheOrDownload((SourceDir() / "data/packs/sample.pack").string(), 1);
  ASSERT_TRUE(load->error().empty()) << load->error();
  // A negative index would mean the name is not registered, so this stops the test before it tries
  // to open the scene.
  ASSERT_GE(world_.sceneRegistry().IndexOf(catalog::kPackSceneToOpen), 0);
  Open(std::string(catalog::kPackSceneToOpen));
  EXPECT_NE(world_.Find("Main Camera"), nullptr);
  EXPECT_NE(world_.Find("Canyon Floor"), nullptr);
  EXPECT_EQ(world_.Find("Canvas/Title")->GetComponent<eng::Text>()->text, "峡谷巡逻");
  world_.Find("Canvas/BackBtn")->GetComponent<eng::Button>()->onClick.Invoke();
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(world_.activeScene().name(), "MainMenu");
}

TEST_F(PackScenes, APackMayNotReplaceTheGamesOwnScenes) {
  auto load = LoadPack(eng::WriteContentPack("evil", {{"scenes/MainMenu.json", R"({"scene":"MainMenu","objects":[]})"}}), "evil.pack");
  // The pack as a whole still loads without an error; only its scene is turned down, and that
  // shows in the log.
  EXPECT_TRUE(load->error().empty());
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "may not replace the game's scene MainMenu"), 1);
  Open("MainMenu");
  // The pack's scene has an empty object list, so finding this object proves that the game's own
  // scene was opened.
  EXPECT_NE(world_.Find("MainMenu"), nullptr) << "the game's own main menu";
}

struct BadScene {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there, such as letters and digits.
  std::string name;
  std::string json;
  // Text to look for among the logged errors; exactly one must match.
  std::string error;
};

class BadPackScenes : public test::ContentFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadPackScenes, AreRefusedOrLeaveTheBadPartOut) {
  const std::optional<scenes::PackSceneDescription> d = scenes::ReadPackScene(GetParam().json, "test");
  EXPECT_EQ(log_.count(eng::LogLevel::Error, GetParam().error), 1);
  if (d) {
    EXPECT_TRUE(d->objects.empty());
  }
}

// Values such as 1e30, -1 and 2 are well-formed JSON numbers, so those cases get past parsing and
// test the range checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPackScenes,
    ::testing::Values(
        BadScene{"NotJson", "{", "refused"},
        BadScene{"NoName", R"({"objects":[]})", "\"scene\""},
        BadScene{"PathAsName", R"({"scene":"../x","objects":[]})", "\"scene\""},
        BadScene{"ObjectsNotAList", R"({"scene":"A","objects":{}})", "\"objects\""},
        BadScene{"UnknownShape", R"({"scene":"A","objects":[{"shape":"Teapot"}]})", "left out"},
        BadScene{"HugeSize", R"({"scene":"A","objects":[{"shape":"Box","size":[1e30,1,1]}]})", "left out"},
        BadScene{"NegativeSize", R"({"scene":"A","objects":[{"shape":"Box","size":[-1,1,1]}]})", "left out"},
        BadScene{"ColourOutOfRange", R"({"scene":"A","objects":[{"shape":"Box","color":[2,0,0]}]})", "left out"},
        BadScene{"CameraNotNumbers", R"({"scene":"A","camera":{"position":["a",0,0]},"objects":[]})", "camera"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return info.param.name; });

}  // namespace
}  // namespace content
