/*
 * Tests a typed key-value store kept in a JSON file, where each change is written straight
 * through. To tell stored data from data merely held in memory, the tests open a second
 * Preferences on the same file and read from that. Damaged files and failed writes must leave a
 * usable store, with the problem logged. The shared instance takes its location from
 * DataDirectory, so its test switches the override and clears it at the end.
 */
#include "engine/services/Preferences.h"

#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Preferences, ValuesSurviveReopeningWithTheirType) {
  const test::TempDirectory dir;
  const auto file = dir / "prefs.json";
  {
    Preferences prefs(file);
    prefs.SetString("SignInArr", "{\"items\":[{\"day\":1,\"signed\":true}]}");
    prefs.SetString("name", "补签");
    prefs.SetInt("coins", -250);
    // 0.1 has no exact binary form, so the exact comparison after reopening needs text precise
    // enough to give back the same float.
    prefs.SetFloat("volume", 0.1f);
    // A whole float has to stay a float in the file: read back as an integer, it would make
    // GetFloat return the default.
    prefs.SetFloat("whole", 3.0f);
  }
  const Preferences prefs(file);  // no Save(): every Set already wrote the file
  EXPECT_EQ(prefs.GetString("SignInArr"), "{\"items\":[{\"day\":1,\"signed\":true}]}");
  EXPECT_EQ(prefs.GetString("name"), "补签");
  EXPECT_EQ(prefs.GetInt("coins"), -250);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("whole"), 3.0f);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});
}

TEST(Preferences, ReadingMissingKeysOrAnotherTypeGivesTheDefault) {
  const test::TempDirectory dir;
  Preferences prefs(dir / "prefs.json");
  prefs.SetInt("i", 5);
  prefs.SetString("s", "7");
  prefs.SetFloat("f", 2.5f);

  EXPECT_EQ(prefs.GetString("i", "def"), "def");
  // Types are not converted, not even between numbers: the stored integer 5 read as a float gives
  // the default -1.
  EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetInt("s", -1), -1);
  EXPECT_EQ(prefs.GetInt("f", -1), -1);
  EXPECT_EQ(prefs.GetString("missing"), "");
  EXPECT_EQ(prefs.GetInt("missing"), 0);
  EXPECT_EQ(prefs.GetFloat("missing", 9.0f), 9.0f);

  prefs.SetString("i", "now text");  // a Set replaces the type as well
  EXPECT_EQ(prefs.GetString("i"), "now text");
  EXPECT_EQ(prefs.GetInt("i", -1), -1);
}

TEST(Preferences, IntegersOutsideAnIntReadAsTheDefault) {
  const test::TempDirectory dir;
  const auto file = dir / "prefs.json";
  // "above" and "below" are one step outside an int, "wide" is 2^63 and "past64" is 2^64, beyond
  // any 64-bit integer. A plain cast of "huge" to int would give -1, which is why the default of 7
  // is asked for.
  ASSERT_TRUE(files::WriteAtomic(file, R"({"max": 2147483647, "min": -2147483648, "huge": 18446744073709551615,
      "above": 2147483648, "below": -2147483649, "wide": 9223372036854775808, "past64": 18446744073709551616})"));
  const Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("max"), 2147483647);
  // Written as a subtraction because 2147483648 itself does not fit an int.
  EXPECT_EQ(prefs.GetInt("min"), -2147483647 - 1);
  for (const char* key : {"huge", "above", "below", "wide", "past64"}) EXPECT_EQ(prefs.GetInt(key, 7), 7) << key;
}

TEST(Preferences, DeleteKeyAndDeleteAllWriteThrough) {
  const test::TempDirectory dir;
  const auto file = dir / "prefs.json";
  Preferences prefs(file);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  EXPECT_TRUE(prefs.HasKey("a"));
  prefs.DeleteKey("a");
  EXPECT_FALSE(prefs.HasKey("a"));
  // The temporary store reads the file anew, so this proves that the deletion reached the disk.
  EXPECT_FALSE(Preferences(file).HasKey("a"));
  EXPECT_TRUE(Preferences(file).HasKey("b"));
  prefs.DeleteAll();
  EXPECT_FALSE(Preferences(file).HasKey("b"));
  prefs.DeleteKey("never there");
}

TEST(Preferences, DamagedFileIsLoggedAndStartsEmpty) {
  // The key "a" comes before the deep part and is valid, yet it must not be kept: a file is taken
  // whole or not at all.
  const std::string deep = "{\"a\": 1, \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Some of these texts are valid JSON, such as the array, the string and null, but they count as
  // damaged because the top level has to be an object.
  const std::string damaged[] = {"{\"a\": 1", "[1, 2, 3]", "\"text\"", "\xff\xfe garbage", "null", deep, "{\"a\": 1e999}"};
  for (const std::string& text : damaged) {
    const test::TempDirectory dir;
    const auto file = dir / "prefs.json";
    ASSERT_TRUE(files::WriteAtomic(file, text));
    const LogCapture capture;
    Preferences prefs(file);
    // The text is cut to 20 characters because the deep case is over 200000 long.
    EXPECT_EQ(capture.count(LogLevel::Warning, "damaged"), 1) << text.substr(0, 20);
    EXPECT_FALSE(prefs.HasKey("a")) << text.substr(0, 20);
    prefs.SetInt("a", 4);  // the store stays usable and repairs the file
    EXPECT_EQ(Preferences(file).GetInt("a"), 4) << text.substr(0, 20);
  }
}

TEST(Preferences, EmptyOrMissingFileIsAFreshStoreWithoutWarnings) {
  const test::TempDirectory dir;
  const LogCapture capture;
  ASSERT_TRUE(files::WriteAtomic(dir / "empty.json", "{}"));
  EXPECT_FALSE(Preferences(dir / "empty.json").HasKey("x"));
  EXPECT_FALSE(Preferences(dir / "missing.json").HasKey("x"));
  EXPECT_FALSE(files::Exists(dir / "missing.json"));  // reading alone creates nothing
  EXPECT_TRUE(capture.lines().empty());
}

TEST(Preferences, FailedWriteKeepsTheValueInMemoryAndLogs) {
  const test::TempDirectory dir;
  const LogCapture capture;
  // The parent directory does not exist and is not created, so the write made by SetInt fails.
  Preferences prefs(dir / "no/such/dir/prefs.json");
  prefs.SetInt("a", 3);
  EXPECT_EQ(prefs.GetInt("a"), 3);
  EXPECT_EQ(capture.count(LogLevel::Error, "Cannot write"), 1);
}

TEST(Preferences, SharedStoreLivesInTheDataDirectoryAndFollowsItsChanges) {
  const test::TempDirectory first, second;
  DataDirectory::SetOverride(first.path());
  Preferences& shared = Preferences::Shared();
  shared.SetString("SignInArr", "first");
  EXPECT_EQ(Preferences(first / "prefs.json").GetString("SignInArr"), "first");

  DataDirectory::SetOverride(second.path());
  // The object stays the same while its contents change, so a reference obtained earlier sees the
  // values of the new directory from here on.
  EXPECT_EQ(&Preferences::Shared(), &shared);
  EXPECT_FALSE(Preferences::Shared().HasKey("SignInArr"));
  Preferences::Shared().SetString("SignInArr", "second");

  DataDirectory::SetOverride(first.path());
  // "first" is still there, so the write made under the second directory did not touch the first
  // file.
  EXPECT_EQ(Preferences::Shared().GetString("SignInArr"), "first");
  // Cleared while both directories still exist; otherwise later tests would inherit a path that
  // has been removed.
  DataDirectory::ClearOverride();
}

}  // namespace
}  // namespace eng
