/*
 * Checks calendar arithmetic, strict parsing of dates and times, and a clock that can be pinned to
 * a chosen moment. The fixed moment is shared by the whole process, so the test that sets it also
 * clears it.
 */
#include <gtest/gtest.h>

#include "engine/services/LocalClock.h"

namespace eng {
namespace {

TEST(CivilDate, DayArithmeticCrossesMonthEndsYearEndsAndLeapDays) {
  // The year 2000 is divisible by 400 and has a 29 February; 1900 is not, so the day after its 28
  // February is 1 March. From 2026-12-29, two days reach the 31st and four more reach 4 January.
  struct Case {
    const char* from;
    long days;
    const char* to;
  } cases[] = {{"2026-12-29", 6, "2027-01-04"}, {"2024-02-27", 3, "2024-03-01"}, {"2023-02-27", 3, "2023-03-02"},
               {"2000-02-28", 1, "2000-02-29"}, {"1900-02-28", 1, "1900-03-01"}, {"2026-03-31", 1, "2026-04-01"},
               {"1970-01-01", -1, "1969-12-31"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CivilDate::Parse(c.from)->PlusDays(c.days).ToString(), c.to) << c.from << " + " << c.days;
  }
}

TEST(CivilDate, OnlyRealDatesInTheExactPatternAreRead) {
  EXPECT_TRUE(CivilDate::Parse("2024-02-29"));
  for (const char* bad : {"2025-02-29", "2026-13-01", "2026-04-31", "2026-1-05", "26-01-05", "2026/01/05", "",
                          "2026-01-05x", "abcd-ef-gh", "2026-00-10"}) {
    EXPECT_FALSE(CivilDate::Parse(bad)) << bad;
  }
}

TEST(LocalDateTime, ADateAloneMeansNoonAndATimeMustBeRealToo) {
  EXPECT_EQ(LocalDateTime::Parse("2026-12-24")->ToString(), "2026-12-24T12:00:00");
  EXPECT_EQ(LocalDateTime::Parse("2026-12-24T00:05")->ToString(), "2026-12-24T00:05:00");
  // Seconds are refused on input although ToString() writes them, so its output cannot be parsed
  // back.
  for (const char* bad : {"2026-12-24T24:00", "2026-12-24T12:60", "2026-12-24 12:00", "2026-12-24T1:00",
                          "2026-12-24T12:00:00"}) {
    EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
  }
}

TEST(LocalClock, AFixedMomentIsNowUntilCleared) {
  LocalClock::SetFixed(*LocalDateTime::Parse("2028-02-29T23:59"));
  EXPECT_EQ(LocalClock::Now().ToString(), "2028-02-29T23:59:00");
  LocalClock::ClearFixed();
  EXPECT_FALSE(LocalClock::IsFixed());
  // The real clock is running again here, so just a lower bound can be tested.
  EXPECT_GE(LocalClock::Now().date.year, 2024);
}

}  // namespace
}  // namespace eng
