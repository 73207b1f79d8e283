// Civil-date arithmetic on the proleptic Gregorian calendar.
//
// A day is counted from 1970-01-01 (day 0); negative days lie before it. These are pure
// constexpr functions after Howard Hinnant's "chrono-compatible low-level date algorithms":
// they hold for every year that fits in an int, and every host value type builds on them.
#pragma once

#include <cstdint>
#include <limits>

namespace host::civil {

static_assert(sizeof(int) >= 4, "day counts of 32767 years need 32 bits");

struct YearMonthDay {
  int year;
  unsigned month;  // [1, 12]
  unsigned day;    // [1, 31]
  friend constexpr bool operator==(const YearMonthDay &, const YearMonthDay &) = default;
};

// True when y is a Gregorian leap year.  IsLeap(2000) == true, IsLeap(1900) == false.
constexpr bool IsLeap(int y) noexcept {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// Days in month m of year y; m is in [1, 12].  LastDayOfMonth(1996, 2) == 29.
constexpr unsigned LastDayOfMonth(int y, unsigned m) noexcept {
  constexpr unsigned char days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29u : days[m - 1];
}

// Day number of y-m-d; m is in [1, 12], d in [1, LastDayOfMonth(y, m)].
// DaysFromCivil(1970, 1, 1) == 0.
constexpr int DaysFromCivil(int y, unsigned m, unsigned d) noexcept {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);             // [0, 399]
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + static_cast<int>(doe) - 719468;
}

// The civil date of day number z.  CivilFromDays(0) == {1970, 1, 1}.
constexpr YearMonthDay CivilFromDays(int z) noexcept {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);                // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int y = static_cast<int>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365]
  const unsigned mp = (5 * doy + 2) / 153;                       // [0, 11]
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;               // [1, 31]
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;                  // [1, 12]
  return {y + (m <= 2), m, d};
}

struct YearMonth {
  long long year;
  unsigned month;  // [1, 12]
  friend constexpr bool operator==(const YearMonth &, const YearMonth &) = default;
};

// The month `months` after month m of year y (before it for negative months); m is in
// [1, 12]. The month count is taken apart with a floor division, so a month before January
// moves into the year before in the same step.  AddMonths(1995, 1, -1) == {1994, 12}.
constexpr YearMonth AddMonths(long long y, unsigned m, long long months) noexcept {
  const long long t = static_cast<long long>(m) - 1 + months;  // months since January of y
  const long long dy = (t >= 0 ? t : t - 11) / 12;             // floor(t / 12)
  return {y + dy, static_cast<unsigned>(t - dy * 12) + 1};
}

// Weekday of day number z, 0 = Sunday .. 6 = Saturday.  WeekdayFromDays(0) == 4 (Thursday).
constexpr unsigned WeekdayFromDays(int z) noexcept {
  return static_cast<unsigned>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

// 1-based day of the year of y-m-d.  DayOfYear(1995, 12, 31) == 365.
constexpr unsigned DayOfYear(int y, unsigned m, unsigned d) noexcept {
  return static_cast<unsigned>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(CivilFromDays(DaysFromCivil(2000, 2, 29)) == YearMonthDay{2000, 2, 29});
static_assert(WeekdayFromDays(DaysFromCivil(1995, 6, 18)) == 0);  // a Sunday
static_assert(AddMonths(1995, 5, -5) == YearMonth{1994, 12});
static_assert(AddMonths(1995, 12, 1) == YearMonth{1996, 1});
static_assert(AddMonths(1995, 5, -17) == YearMonth{1993, 12});

}  // namespace host::civil
