#include "engine/services/Files.h"

#include "engine/services/Log.h"
#include "TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Files, WriteThenReadReturnsTheSameBytes) {
  const test::TempDirectory dir;
  const auto file = dir / "SavedGame.json";
  const std::string bytes = std::string("{\"名\": 1}\n") + '\0' + "tail";

  ASSERT_TRUE(files::WriteAtomic(file, bytes));
  EXPECT_EQ(files::ReadAll(file), bytes);
  ASSERT_TRUE(files::WriteAtomic(file, ""));
  EXPECT_EQ(files::ReadAll(file), "");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"SavedGame.json"});  // no temporary left behind
}

TEST(Files, ReadingAMissingFileOrADirectoryGivesNothing) {
  const test::TempDirectory dir;
  const LogCapture capture;
  EXPECT_FALSE(files::ReadAll(dir / "missing").has_value());
  EXPECT_FALSE(files::ReadAll(dir.path()).has_value());
  EXPECT_FALSE(files::Exists(dir / "missing"));
}

TEST(Files, FailedWriteKeepsTheOldContentAndLeavesNoTemporary) {
  const test::TempDirectory dir;
  const auto kept = dir / "kept.txt";
  ASSERT_TRUE(files::WriteAtomic(kept, "old"));
  std::filesystem::create_directory(dir / "empty");
  std::filesystem::create_directories(dir / "full/inner");

  struct Case { std::string name; std::filesystem::path target; };
  const Case cases[] = {
      {"target is an empty directory", dir / "empty"},
      {"target is a directory with content", dir / "full"},
      {"missing parent directory", dir / "no/such/dir/file.txt"},
  };
  for (const Case& c : cases) {
    const LogCapture capture;
    EXPECT_FALSE(files::WriteAtomic(c.target, "new")) << c.name;
    EXPECT_EQ(capture.count(LogLevel::Error, "Cannot write"), 1) << c.name;
  }
  EXPECT_EQ(files::ReadAll(kept), "old");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "full/inner"));
  EXPECT_THAT(dir.Entries(), ::testing::UnorderedElementsAre("kept.txt", "empty", "full"));
}

TEST(Files, DeleteRemovesTheFileAndAcceptsAMissingOne) {
  const test::TempDirectory dir;
  const auto file = dir / "a.txt";
  ASSERT_TRUE(files::WriteAtomic(file, "x"));
  EXPECT_TRUE(files::Exists(file));
  EXPECT_TRUE(files::Delete(file));
  EXPECT_FALSE(files::Exists(file));
  EXPECT_TRUE(files::Delete(file));
}

}  // namespace
}  // namespace eng
