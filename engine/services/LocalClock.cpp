/*
 * Converts calendar dates to a running day number and back, parses and prints dates and moments,
 * and reads the device's local time. Parsing accepts only dates that exist, while the date
 * arithmetic takes its fields as given and checks nothing. One process-wide optional holds the
 * fixed moment; Now looks there before it asks the system clock.
 */
#include "engine/services/LocalClock.h"

#include <cstdio>
#include <ctime>

namespace eng {
namespace {

std::optional<LocalDateTime>& Fixed() {
  static std::optional<LocalDateTime> fixed;
  return fixed;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1..12, since it indexes the table; CivilDate::Parse tests the month before it
// calls this.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The value of `count` decimal digits at `text[at]`, or -1 when they are not all digits.
int Digits(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return -1;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

// Howard Hinnant's days-from-civil: exact for every Gregorian date.
long CivilDate::DaysSinceEpoch() const {
  // Years are counted from March, so that the leap day comes last: 2024-02-29 has y = 2023.
  const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted to round down: y = -1 gives era
  // -1 and yoe 399, never a negative yoe.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31.
  const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days. For 1970-01-01, era 4 and doe 135080 add up to 719468, so the
  // result is 0.
  return era * 146097 + doe - 719468;
}

CivilDate CivilDate::FromDaysSinceEpoch(long days) {
  const long z = days + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. The last day of an era, 146096, becomes 145999
  // and gives year 399; undivided by this correction it would give 400.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March: 0 is March, 9 December, 10 January.
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

std::string CivilDate::ToString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<CivilDate> CivilDate::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  // Digits returns -1 for a non-digit, which fails these tests too. The month range has to come
  // before DaysInMonth.
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return CivilDate{year, month, day};
}

long long LocalDateTime::WallSeconds() const {
  // The cast comes first so that the product is computed as long long, even where long has 32
  // bits.
  return static_cast<long long>(date.DaysSinceEpoch()) * 86400 + hour * 3600 + minute * 60 + second;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
  const std::optional<CivilDate> date = CivilDate::Parse(text.substr(0, 10));
  if (!date) return std::nullopt;
  if (text.size() == 10) return LocalDateTime{*date, 12, 0, 0};
  // With the length known to be 16, the fixed positions read here and below are in bounds.
  if (text.size() != 16 || text[10] != 'T' || text[13] != ':') return std::nullopt;
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  return LocalDateTime{*date, hour, minute, 0};
}

std::string LocalDateTime::ToString() const {
  char text[16];
  std::snprintf(text, sizeof text, "T%02d:%02d:%02d", hour, minute, second);
  return date.ToString() + text;
}

LocalDateTime LocalClock::Now() {
  if (Fixed()) return *Fixed();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

void LocalClock::SetFixed(const LocalDateTime& moment) { Fixed() = moment; }
void LocalClock::ClearFixed() { Fixed().reset(); }
bool LocalClock::IsFixed() { return Fixed().has_value(); }

}  // namespace eng
