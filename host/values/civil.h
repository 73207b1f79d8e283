// Civil-date arithmetic on the proleptic Gregorian calendar.
//
// A day is counted from 1970-01-01 (day 0); negative days lie before it. These are pure
// constexpr functions. CivilFromDays and DaysFromCivil follow Howard Hinnant's
// "chrono-compatible low-level date algorithms" and hold for every year that fits in an int.
// FastCivilFromDays and FastDaysFromCivil follow Cassio Neri and Lorenz Schneider's
// "Euclidean affine functions and their application to calendar algorithms" (2022): on a
// bounded span of years, which holds every supported date with room around it, they need no
// era and no signed division, and take about half the time; the routines' hot paths use them.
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
// A multiple of 4 is one of 100 exactly when it is one of 25, and a multiple of 25 is one of
// 400 exactly when it is one of 16; the masks give the residues of negative years too.
constexpr bool IsLeap(int y) noexcept {
  return (y & 3) == 0 && (y % 25 != 0 || (y & 15) == 0);
}

// Days in month m of year y; m is in [1, 12].  LastDayOfMonth(1996, 2) == 29.
// Outside February the months alternate 31, 30 from March and from August: bit 0 of m, taken
// the other way round from August (m >> 3), tells a 31 from a 30, with no table to load.
constexpr unsigned LastDayOfMonth(int y, unsigned m) noexcept {
  return m != 2 ? 30 | (m ^ (m >> 3)) : IsLeap(y) ? 29u : 28u;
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

// The span of FastCivilFromDays and FastDaysFromCivil. Their counts start on 1 March of the
// year -32800, 82 cycles of 400 years before that of year 0, so that every count of a day of
// the span is unsigned; 1461 * (kFastMaxYear + 32800) is the last count of a year's quarter
// days that fits in 32 bits.
inline constexpr int kFastMinYear = -32799, kFastMaxYear = 2906944;

namespace fast {
static_assert(sizeof(std::uint32_t) * 8 == 32 && sizeof(std::uint64_t) * 8 == 64);
inline constexpr std::uint32_t kCycles = 82;                           // 400-year cycles
inline constexpr std::uint32_t kYearShift = 400 * kCycles;             // 32800
inline constexpr std::uint32_t kDayShift = 719468 + 146097 * kCycles;  // to 1 March, year -32800
}  // namespace fast

namespace fast {
// Days before 1 March of `year`, counted as the span counts years.
constexpr std::uint32_t DaysBeforeYear(std::uint32_t year) noexcept {
  const std::uint32_t century = year / 100;
  return 1461 * year / 4 - century + century / 4;
}
// Days before month `month` of a year, March as 3 and February as 14: 30.59375 days a month,
// rounded down.
constexpr std::uint32_t DaysBeforeMonth(std::uint32_t month) noexcept {
  return (979 * month - 2919) / 32;
}
// The year, as the span counts years, and the day of that year from 1 March [0, 365], of
// day number z.
struct MarchYearDay {
  std::uint32_t year, ofYear;
};
constexpr MarchYearDay MarchYearDayOf(int z) noexcept {
  const std::uint32_t n = static_cast<std::uint32_t>(z) + kDayShift;
  // Centuries of 36524.25 days, in quarter days.
  const std::uint32_t n1 = 4 * n + 3;
  const std::uint32_t century = n1 / 146097;
  const std::uint32_t ofCentury = n1 % 146097 / 4;  // [0, 36524]
  // Years of 365.25 days: 2939745 / 2^32 is 1 / 1461 closely enough that the high word is the
  // year of the century and the low word, divided back, the day of that year.
  const std::uint64_t p2 = std::uint64_t{2939745} * (4 * ofCentury + 3);
  return {100 * century + static_cast<std::uint32_t>(p2 >> 32),
          static_cast<std::uint32_t>(p2) / 2939745 / 4};
}
// The month [3, 14] and day [1, 31] of day `ofYear` from 1 March: months of 153/5 days, in
// steps of 1/2141 of a day.
struct MarchMonthDay {
  std::uint32_t month, day;
};
constexpr MarchMonthDay MarchMonthDayOf(std::uint32_t ofYear) noexcept {
  const std::uint32_t n3 = 2141 * ofYear + 197913;
  return {n3 >> 16, (n3 & 65535) / 2141 + 1};
}
}  // namespace fast

// Day number of y-m-d, as DaysFromCivil; y is in [kFastMinYear, kFastMaxYear], m in [1, 12],
// d in [1, LastDayOfMonth(y, m)].  FastDaysFromCivil(1970, 1, 1) == 0.
constexpr int FastDaysFromCivil(int y, unsigned m, unsigned d) noexcept {
  // The year counted from March, January and February as months 13 and 14 of the year before.
  const std::uint32_t janFeb = m <= 2;
  const std::uint32_t year =
      static_cast<std::uint32_t>(y) + fast::kYearShift - janFeb;  // [0, 2939744]
  const std::uint32_t month = janFeb ? m + 12 : m;                // [3, 14]
  return static_cast<int>(fast::DaysBeforeYear(year) + fast::DaysBeforeMonth(month) + d - 1 -
                          fast::kDayShift);
}

// The civil date of day number z, as CivilFromDays; z is a day of the years kFastMinYear to
// kFastMaxYear.  FastCivilFromDays(0) == {1970, 1, 1}.
constexpr YearMonthDay FastCivilFromDays(int z) noexcept {
  const auto [year, ofYear] = fast::MarchYearDayOf(z);
  const auto [month, day] = fast::MarchMonthDayOf(ofYear);
  // January and February close the span's year; the test on the day of the year does not wait
  // for the month.
  const std::uint32_t janFeb = ofYear >= 306;
  return {static_cast<int>(year - fast::kYearShift + janFeb), janFeb ? month - 12 : month, day};
}

// Months of the fast span as one count, from its first March: January and February count
// with the year before, as in the span's own years, so that n months later is the count plus
// n, and the count of a date and the first day of a count skip the move of January and
// February. For the routines that shift dates by months, quarters or years.
struct MonthAndDay {
  std::uint32_t month;  // the count
  unsigned day;         // [1, 31]
};
constexpr MonthAndDay FastMonthOfDays(int z) noexcept {
  const auto [year, ofYear] = fast::MarchYearDayOf(z);
  const auto [month, day] = fast::MarchMonthDayOf(ofYear);
  return {12 * year + month - 3, day};
}
// The count of month m [1, 12] of year y.  FastMonthOfDays(FastDaysFromCivil(y, m, 1)).month.
constexpr std::uint32_t FastMonthCount(int y, unsigned m) noexcept {
  const std::uint32_t janFeb = m <= 2;
  return 12 * (static_cast<std::uint32_t>(y) + fast::kYearShift - janFeb) +
         (janFeb ? m + 9 : m - 3);
}
// The day number of the first day of month count `month`.
constexpr int FastFirstDayOfMonth(std::uint32_t month) noexcept {
  return static_cast<int>(fast::DaysBeforeYear(month / 12) + fast::DaysBeforeMonth(month % 12 + 3) -
                          fast::kDayShift);
}
// The civil year of month count `month`.
constexpr int FastYearOfMonth(std::uint32_t month) noexcept {
  return static_cast<int>(month / 12 - fast::kYearShift + (month % 12 >= 10));
}
// The days of month count `month`: February's by the leap rule, the others' by the months'
// 30.59375-day rhythm from March.
constexpr unsigned FastDaysInMonth(std::uint32_t month) noexcept {
  const std::uint32_t m = month % 12 + 3;  // [3, 14]
  return m == 14 ? (IsLeap(FastYearOfMonth(month)) ? 29u : 28u)
                 : fast::DaysBeforeMonth(m + 1) - fast::DaysBeforeMonth(m);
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
static_assert(FastDaysFromCivil(1970, 1, 1) == 0);
static_assert(FastCivilFromDays(0) == YearMonthDay{1970, 1, 1});
static_assert(FastDaysFromCivil(kFastMinYear, 1, 1) == DaysFromCivil(kFastMinYear, 1, 1));
static_assert(FastDaysFromCivil(kFastMaxYear, 12, 31) == DaysFromCivil(kFastMaxYear, 12, 31));
static_assert(FastCivilFromDays(DaysFromCivil(kFastMinYear, 1, 1)) ==
              YearMonthDay{kFastMinYear, 1, 1});
static_assert(FastCivilFromDays(DaysFromCivil(kFastMaxYear, 12, 31)) ==
              YearMonthDay{kFastMaxYear, 12, 31});
static_assert(CivilFromDays(DaysFromCivil(2000, 2, 29)) == YearMonthDay{2000, 2, 29});
static_assert(FastMonthOfDays(DaysFromCivil(1996, 2, 29)).month == FastMonthCount(1996, 2));
static_assert(FastMonthCount(1996, 3) == FastMonthCount(1996, 2) + 1);
static_assert(FastFirstDayOfMonth(FastMonthCount(1996, 2)) == DaysFromCivil(1996, 2, 1));
static_assert(FastYearOfMonth(FastMonthCount(1996, 1)) == 1996);
static_assert(WeekdayFromDays(DaysFromCivil(1995, 6, 18)) == 0);  // a Sunday

}  // namespace host::civil
