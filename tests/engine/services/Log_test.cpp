/*
 * Tests where log lines go: to standard output by default, to a sink function if one is set, or
 * into a LogCapture while it is alive. The sink is process-wide, and a capture puts the previous
 * one back when it ends, so captures have to end in reverse order of creation, as nested scopes
 * ensure.
 */
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace eng {
namespace {

TEST(Log, CaptureRecordsLevelAndTextOfEveryLine) {
  const LogCapture capture;
  Log::Info("关卡完成");
  Log::Warning("Save file modification detected, Resetting your progress !");
  Log::Write(LogLevel::Error, "请添加广告预制体");

  const auto lines = capture.lines();
  // Stops the test on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "关卡完成");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[2].text, "请添加广告预制体");
}

TEST(Log, ContainsAndCountMatchSubstrings) {
  const LogCapture capture;
  Log::Info("level 1 loaded");
  Log::Info("level 2 loaded");
  Log::Warning("level 2 slow");

  EXPECT_TRUE(capture.contains("1 loaded"));
  EXPECT_FALSE(capture.contains("level 3"));
  EXPECT_EQ(capture.count("loaded"), 2);
  // Without a level, lines of different levels count together: one info and one warning here.
  // Naming the level leaves 1.
  EXPECT_EQ(capture.count("level 2"), 2);
  EXPECT_EQ(capture.count(LogLevel::Warning, "level 2"), 1);
}

TEST(Log, NestedCapturesRestoreThePreviousSink) {
  const LogCapture outer;
  {
    const LogCapture inner;
    Log::Info("inner only");
    EXPECT_TRUE(inner.contains("inner only"));
  }
  Log::Info("outer again");
  EXPECT_FALSE(outer.contains("inner only"));
  EXPECT_TRUE(outer.contains("outer again"));
}

TEST(Log, EchoingCaptureStillFeedsThePreviousSink) {
  const LogCapture outer;
  {
    const LogCapture inner(/*echo=*/true);
    Log::Error("both see this");
    EXPECT_EQ(inner.count("both see this"), 1);
  }
  // The line arrived in both captures, once in each, so echoing passes it on without duplicating
  // it.
  EXPECT_EQ(outer.count(LogLevel::Error, "both see this"), 1);
}

TEST(Log, SinkReplacesStandardOutputUntilCleared) {
  std::string seen;
  // The lambda holds a reference to seen, so it has to be removed before that string goes out of
  // scope.
  Log::SetSink([&](LogLevel level, std::string_view text) { seen += std::string(LogLevelName(level)) + ":" + std::string(text); });
  Log::Warning("x");
  Log::SetSink(nullptr);
  EXPECT_EQ(seen, "warning:x");
}

TEST(Log, StandardOutputLinesCarryTheLevelTag) {
  // Relies on no sink being set at this point, since a sink would receive the lines in place of
  // standard output.
  testing::internal::CaptureStdout();
  Log::Info("你好");
  Log::Warning("careful");
  Log::Error("broken");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[info] 你好\n[warning] careful\n[error] broken\n");
}

}  // namespace
}  // namespace eng
