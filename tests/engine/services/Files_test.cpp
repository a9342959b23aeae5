/*
 * Exercises whole-file writing, reading, deletion and the cleanup of leftover temporaries against
 * a real directory that is new for each test. Besides return values, the tests list the directory
 * afterwards, because a write that goes through a temporary file could succeed or fail and still
 * leave debris. LogCapture collects the messages, so their number and wording can be checked.
 */
#include "engine/services/Files.h"

#include "engine/services/Log.h"
#include "TempDirectory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Files, WriteThenReadReturnsTheSameBytes) {
  const test::TempDirectory dir;
  const auto file = dir / "SavedGame.json";
  // The NUL is added as a separate char, since a std::string built from a literal would stop at
  // it. With the multi-byte character and the newline it shows that the content is treated as raw
  // bytes.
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
  // Both directories must outlive the failed writes: an empty one could be replaced without any
  // error about content, so it is tested apart from the full one.
  std::filesystem::create_directory(dir / "empty");
  std::filesystem::create_directories(dir / "full/inner");

  struct Case { std::string name; std::filesystem::path target; };
  const Case cases[] = {
      {"target is an empty directory", dir / "empty"},
      {"target is a directory with content", dir / "full"},
      {"missing parent directory", dir / "no/such/dir/file.txt"},
  };
  for (const Case& c : cases) {
    // A new capture per case makes the expected count of 1 apply to that case alone.
    const LogCapture capture;
    EXPECT_FALSE(files::WriteAtomic(c.target, "new")) << c.name;
    EXPECT_EQ(capture.count(LogLevel::Error, "Cannot write"), 1) << c.name;
  }
  EXPECT_EQ(files::ReadAll(kept), "old");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "full/inner"));
  EXPECT_THAT(dir.Entries(), ::testing::UnorderedElementsAre("kept.txt", "empty", "full"));
}

// The id of a process that has ended (and been reaped), as a killed writer's would be.
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and the stdio flush, so the child does not print the parent's
  // buffered test output a second time.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The child has been waited for by now; until then it would be a zombie, whose id still counts
  // as existing.
  return child;
}

TEST(Files, StaleTemporariesOfEndedWritersAreRemovedAndNothingElse) {
  const test::TempDirectory dir;
  const std::string ended = std::to_string(EndedProcessId());
  const std::string self = std::to_string(::getpid());
  // With an ended id of 4321, SavedGame.json.tmp-4321-0 and prefs.json.tmp-4321-12 are the two to
  // remove. The others each miss the pattern in one way: a writer still running, no numeric id, no
  // second number, no name before the suffix, or one number too many.
  for (const std::string& name : std::vector<std::string>{"SavedGame.json", "SavedGame.json.tmp-" + ended + "-0", "prefs.json.tmp-" + ended + "-12",
                                 "prefs.json.tmp-" + self + "-1", "notes.tmp-abc", "x.tmp-" + ended, ".tmp-" + ended + "-1",
                                 "y.tmp-" + ended + "-1-2"}) {
    ASSERT_TRUE(files::WriteAtomic(dir / name, "{}")) << name;
  }
  // The name fits the pattern, but this is a directory and has to stay.
  std::filesystem::create_directory(dir / ("folder.tmp-" + ended + "-1"));

  const LogCapture capture;
  EXPECT_EQ(files::RemoveStaleTemporaries(dir.path()), 2);
  EXPECT_EQ(capture.count(LogLevel::Info, "Removed 2 temporary files left by an interrupted save in " + dir.path().string()), 1);
  EXPECT_THAT(dir.Entries(), testing::UnorderedElementsAre(".tmp-" + ended + "-1", "SavedGame.json", "folder.tmp-" + ended + "-1",
                                                           "notes.tmp-abc", "prefs.json.tmp-" + self + "-1",
                                                           "x.tmp-" + ended, "y.tmp-" + ended + "-1-2"));
  // A second pass finds nothing more, and a missing directory counts as 0 instead of failing.
  EXPECT_EQ(files::RemoveStaleTemporaries(dir.path()), 0);
  EXPECT_EQ(files::RemoveStaleTemporaries(dir / "missing"), 0);
}

TEST(Files, DeleteRemovesTheFileAndAcceptsAMissingOne) {
  const test::TempDirectory dir;
  const auto file = dir / "a.txt";
  ASSERT_TRUE(files::WriteAtomic(file, "x"));
  EXPECT_TRUE(files::Exists(file));
  EXPECT_TRUE(files::Delete(file));
  EXPECT_FALSE(files::Exists(file));
  // Success means the file is absent afterwards, so deleting it twice is fine.
  EXPECT_TRUE(files::Delete(file));
}

}  // namespace
}  // namespace eng
