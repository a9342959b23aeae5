#pragma once
// The device's local calendar date and wall-clock time, for game code that counts days (the
// sign-in calendar). A run may fix it (`--today`), so that headless runs repeat exactly and
// tests can walk across days, month ends and leap days; otherwise it is the system's local time.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A calendar date of the proleptic Gregorian calendar.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  // Days since 1970-01-01 (negative before it).
  long DaysSinceEpoch() const;
  static CivilDate FromDaysSinceEpoch(long days);
  CivilDate PlusDays(long days) const { return FromDaysSinceEpoch(DaysSinceEpoch() + days); }
  // "yyyy-MM-dd": four-digit year, two-digit month and day.
  std::string ToString() const;
  // Reads exactly "yyyy-MM-dd" of a real date (2025-02-29 is not one); nullopt otherwise.
  static std::optional<CivilDate> Parse(std::string_view text);

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// A local date and wall-clock time (no time zone: local times are what the player sees).
struct LocalDateTime {
  CivilDate date;
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59

  // Seconds since 1970-01-01 00:00 of the same wall clock.
  long long WallSeconds() const;
  // "yyyy-MM-dd" or "yyyy-MM-ddTHH:MM"; a date alone means 12:00. nullopt for anything else.
  static std::optional<LocalDateTime> Parse(std::string_view text);
  // "yyyy-MM-ddTHH:MM:SS".
  std::string ToString() const;
};

class LocalClock {
 public:
  // Now: the fixed moment when one is set, else the system's local time.
  static LocalDateTime Now();
  static void SetFixed(const LocalDateTime& moment);
  static void ClearFixed();
  static bool IsFixed();
};

}  // namespace eng
