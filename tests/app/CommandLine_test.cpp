// What the command line sets, and the defaults that differ between headless and windowed runs.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "content/catalog/Levels.h"

namespace app {
namespace {

// Adds the program name as argv[0], so tests list only the flags. Both output streams are dropped
// on return; tests that check the error text call ParseCommandLine themselves.
CommandLineResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "skypatrol");
  std::ostringstream out, err;
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
}

TEST(CommandLine, EveryFlagReachesTheOptions) {
  const CommandLineResult r = Parse({"--headless", "--data-dir", "/tmp/d", "--scene", "GamePlay", "--level", "4",
                                     "--seconds", "2.5", "--frame-time", "0.02", "--script", "s.jsonl", "--channel",
                                     "none", "--seed", "18446744073709551615", "--dump-state", "s.json",
                                     "--screenshot", "f.png", "--fullscreen", "--width", "800", "--height", "600",
                                     "--quality", "high"});

  // Refused arguments leave options empty, so this must hold before the dereference.
  ASSERT_TRUE(r.options);
  const ProgramOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.scene, "GamePlay");
  EXPECT_EQ(o.level, 4);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.frameTime, 0.02);
  // None of the flags above names this option; without flags it stays false, as the next test
  // shows.
  EXPECT_TRUE(o.fixedWindowedFrames);
  EXPECT_EQ(o.script, "s.jsonl");
  // An explicit channel wins over the Record default that --headless would give.
  EXPECT_EQ(o.channelKind(), ChannelKind::None);
  // The largest unsigned 64-bit value, 2^64 - 1; passing through a signed integer or a double
  // would not preserve it.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.dumpState, "s.json");
  EXPECT_EQ(o.screenshot, "f.png");
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.quality, "high");
}

// The two command lines differ only in --headless, so the differing channel kinds come from that
// flag alone.
TEST(CommandLine, DefaultsDependOnHeadless) {
  const CommandLineResult headless = Parse({"--headless"});
  const CommandLineResult windowed = Parse({});

  ASSERT_TRUE(headless.options && windowed.options);
  EXPECT_EQ(headless.options->channelKind(), ChannelKind::Record);
  EXPECT_EQ(windowed.options->channelKind(), ChannelKind::Shell);
  EXPECT_FALSE(headless.options->seconds);  // run until the game quits
  EXPECT_FALSE(headless.options->seed);     // the program picks the fixed headless seed
  EXPECT_EQ(headless.options->level, -1);
  EXPECT_FALSE(headless.options->quality);  // the default preset
  // 1/60 has no exact binary form, so the comparison allows a few units in the last place.
  EXPECT_DOUBLE_EQ(headless.options->frameTime, 1.0 / 60.0);
  EXPECT_FALSE(windowed.options->fixedWindowedFrames);  // a window steps by the clock
}

TEST(CommandLine, ValuesNoRunCanUseAreRefusedNotClampedOrWrapped) {
  // The seed 18446744073709551616 is 2^64, which would wrap to 0, and -1 would wrap to 2^64 - 1.
  // The level 99999999999 does not fit 32 bits. 2.5 and 1e3 are numbers, but not plain whole ones.
  const std::vector<std::vector<const char*>> refused = {
      {"--frame-time", "inf"}, {"--frame-time", "nan"},  {"--frame-time", "0"},
      {"--frame-time", "-0.5"}, {"--seconds", "inf"},    {"--seed", "18446744073709551616"},
      {"--seed", "-1"},         {"--seed", "+1"},        {"--level", "2.5"},
      {"--level", "99999999999"}, {"--width", "1e3"},
  };
  for (const std::vector<const char*>& args : refused) {
    std::vector<const char*> argv = {"skypatrol"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const CommandLineResult r = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    EXPECT_FALSE(r.options) << args[0] << ' ' << args[1];
    EXPECT_EQ(r.exitCode, kUsageExitCode) << args[0] << ' ' << args[1];
    // The message must name the flag at fault, not just report a failure.
    EXPECT_NE(err.str().find(args[0]), std::string::npos) << err.str();
  }
}

TEST(CommandLine, WholeNumbersAreDecimalEvenWithLeadingZeros) {
  // The last level with a leading zero: "08" is no octal number at all, "010" would be 8.
  const std::string lastLevel = "0" + std::to_string(content::catalog::LevelCount());
  const CommandLineResult r = Parse({"--seed", "010", "--level", lastLevel.c_str()});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->seed, 10u);
  EXPECT_EQ(r.options->level, content::catalog::LevelCount());
}

// Every level of the catalogue can be chosen, and nothing past it: there would be nothing to play.
TEST(CommandLine, TheLevelRunsFromTheFirstToTheLastOfTheCatalogue) {
  const int last = content::catalog::LevelCount();
  struct Case {
    std::string value;
    int level;  // 0: refused
  };
  for (const Case& c : {Case{"1", 1}, Case{std::to_string(last), last}, Case{std::to_string(last + 1), 0},
                        Case{"0", 0}, Case{"-1", 0}}) {
    std::vector<const char*> argv = {"skypatrol", "--level", c.value.c_str()};
    std::ostringstream out, err;
    const CommandLineResult r = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    if (c.level > 0) {
      ASSERT_TRUE(r.options) << c.value << ": " << err.str();
      EXPECT_EQ(r.options->level, c.level);
      continue;
    }
    EXPECT_FALSE(r.options) << c.value;
    EXPECT_EQ(r.exitCode, kUsageExitCode) << c.value;
    EXPECT_NE(err.str().find("--level"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("expected a whole number from 1 to " + std::to_string(last) + ", got " + c.value),
              std::string::npos)
        << err.str();
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// 2028 is a leap year, so 29 February is valid. A date alone means noon, and a time without
// seconds gets 00.
TEST(CommandLineToday, TakesADateWithAnOptionalTimeAndRefusesAnythingElse) {
  const CommandLineResult day = Parse({"--today", "2028-02-29"});
  ASSERT_TRUE(day.options && day.options->today);
  EXPECT_EQ(day.options->today->ToString(), "2028-02-29T12:00:00");
  const CommandLineResult moment = Parse({"--today", "2026-12-31T23:45"});
  ASSERT_TRUE(moment.options && moment.options->today);
  EXPECT_EQ(moment.options->today->ToString(), "2026-12-31T23:45:00");
  EXPECT_FALSE(Parse({}).options->today) << "the device's clock";
  // Among these, 2025 has no 29 February, hour 25 does not exist, and the dotted form is a real
  // date in the wrong notation.
  for (const char* bad : {"2025-02-29", "2026-12-24T25:00", "24.12.2026", "yesterday", ""}) {
    std::vector<const char*> argv = {"skypatrol", "--today", bad};
    std::ostringstream out, err;
    const CommandLineResult r = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    EXPECT_FALSE(r.options) << bad;
    EXPECT_EQ(r.exitCode, kUsageExitCode) << bad;
    // As with the refused numbers, the error has to name its flag.
    EXPECT_NE(err.str().find("--today"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace app
