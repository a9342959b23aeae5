// Where the program finds the files it was installed with, and what it says when they are wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "CaseName.h"
#include "app/ProgramData.h"
#include "engine/services/Log.h"
#include "engine/services/TempDirectory.h"

namespace app {
namespace {

struct ManifestCase {
  const char* name;
  std::optional<std::string> manifest;  // none: no manifest file at all
  bool found;
  const char* warning;  // part of the warning line; "" when there must be none
};

class ProgramDataManifest : public testing::TestWithParam<ManifestCase> {};

TEST_P(ProgramDataManifest, IsFoundBesideTheExecutablesFolderOrExplained) {
  const ManifestCase& c = GetParam();
  const eng::test::TempDirectory root;
  const std::filesystem::path data = root / "share" / "skypatrol";
  std::filesystem::create_directories(data);
  if (c.manifest) std::ofstream(data / "manifest.json") << *c.manifest;
  eng::LogCapture log;

  const ProgramData found = LocateProgramData(root / "bin" / "skypatrol");

  EXPECT_EQ(found.directory.empty(), !c.found);
  if (c.found) {
    EXPECT_EQ(found.directory, data);
  }
  if (*c.warning) {
    EXPECT_EQ(log.count(eng::LogLevel::Warning, c.warning), 1);
  } else {
    EXPECT_EQ(log.count(eng::LogLevel::Warning, ""), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramDataManifest,
    testing::Values(ManifestCase{"OfThisVersion", "{\"version\": \"" + ProgramVersion() + "\"}", true, ""},
                    ManifestCase{"OfAnotherVersion", "{\"version\": \"0.0.1\"}", true, "is version 0.0.1"},
                    ManifestCase{"Missing", std::nullopt, false, "Program data not found"},
                    ManifestCase{"NotJson", "{\"version\": ", false, "is damaged"},
                    ManifestCase{"NotAnObject", "[\"0.1.0\"]", false, "is damaged"},
                    ManifestCase{"VersionNotText", "{\"version\": 1}", false, "is damaged"}),
    test_names::NamedBy([](const ManifestCase& c) { return c.name; }));

TEST(ProgramData, TheBuildTreeHoldsThemWhereTheProgramLooks) {
  // Test programs live in the build tree as the game does, one folder below its root.
  const ProgramData found = LocateProgramData(RunningExecutable());
  ASSERT_FALSE(found.directory.empty());
  EXPECT_EQ(found.version, ProgramVersion());
}

}  // namespace
}  // namespace app
