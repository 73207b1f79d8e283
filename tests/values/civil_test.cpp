// The fast civil algorithms against the general ones they stand in for, day by day.
//
// A normal run covers every day from 32799 years before year 1 to well past the last
// supported year, and the ends of the fast span; MERIDANE_FULL=1 covers every day of the span.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/values/civil.h"
#include "tests/support/sweep.h"

namespace {

namespace civil = host::civil;
using testing_support::ExpectNone;
using testing_support::ForEachStep;

// The leap rule as the calendar states it, beside the masked form.
constexpr bool LeapByCenturies(int y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// What is wrong with the fast forms on day z, or "".
std::string FastFault(long long day) {
  const int z = static_cast<int>(day);
  const civil::YearMonthDay general = civil::CivilFromDays(z);
  const civil::YearMonthDay fast = civil::FastCivilFromDays(z);
  if (!(fast == general))
    return "day " + std::to_string(z) + " is " + std::to_string(fast.year) + "-" +
           std::to_string(fast.month) + "-" + std::to_string(fast.day) + ", not " +
           std::to_string(general.year) + "-" + std::to_string(general.month) + "-" +
           std::to_string(general.day);
  if (civil::FastDaysFromCivil(general.year, general.month, general.day) != z)
    return "day " + std::to_string(z) + " does not map back";
  return {};
}

int FirstDay(int year) {
  return civil::DaysFromCivil(year, 1, 1);
}

TEST(Civil, FastFormsAgreeOnEveryDayAroundTheSupportedYears) {
  ExpectNone(ForEachStep(FirstDay(civil::kFastMinYear), FirstDay(40000), 1, FastFault));
}

TEST(Civil, FastFormsAgreeAtTheEndsOfTheirSpan) {
  const int last = civil::DaysFromCivil(civil::kFastMaxYear, 12, 31);
  const long long step = testing_support::FullSweep() ? 1 : 997;
  ExpectNone(ForEachStep(FirstDay(40000), last + 1LL, step, FastFault));
  ExpectNone(ForEachStep(last - 4000, last + 1LL, 1, FastFault));
}

// What is wrong with the month counts on day z, or "": its count, the first day and the
// length of its month, and the civil year of the count, against the general forms.
std::string MonthCountFault(long long day) {
  const int z = static_cast<int>(day);
  const civil::YearMonthDay c = civil::CivilFromDays(z);
  const civil::MonthAndDay counted = civil::FastMonthOfDays(z);
  const std::string where = "day " + std::to_string(z) + ": ";
  if (counted.month != civil::FastMonthCount(c.year, c.month) || counted.day != c.day)
    return where + "count " + std::to_string(counted.month) + ", day " +
           std::to_string(counted.day);
  if (civil::FastFirstDayOfMonth(counted.month) != civil::DaysFromCivil(c.year, c.month, 1))
    return where + "first day of the month";
  if (civil::FastDaysInMonth(counted.month) != civil::LastDayOfMonth(c.year, c.month))
    return where + "length of the month";
  if (civil::FastYearOfMonth(counted.month) != c.year) return where + "year of the count";
  if (c.day == 1 && z > FirstDay(civil::kFastMinYear) &&
      civil::FastMonthOfDays(z - 1).month + 1 != counted.month)
    return where + "not one more than the month before";
  return {};
}

TEST(Civil, MonthCountsAgreeOnEveryDayAroundTheSupportedYears) {
  ExpectNone(ForEachStep(FirstDay(civil::kFastMinYear), FirstDay(40000), 1, MonthCountFault));
}

TEST(Civil, LeapYearsFollowTheCenturyRule) {
  for (int y = -1'000'000; y <= 1'000'000; ++y)
    ASSERT_EQ(civil::IsLeap(y), LeapByCenturies(y)) << y;
  for (int y : {INT32_MIN, INT32_MIN + 400, INT32_MAX - 400, INT32_MAX})
    EXPECT_EQ(civil::IsLeap(y), LeapByCenturies(y)) << y;
}

TEST(Civil, MonthLengthsAreTheCalendars) {
  constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year : {1900, 1995, 2000, 2024})
    for (unsigned m = 1; m <= 12; ++m)
      EXPECT_EQ(civil::LastDayOfMonth(year, m),
                kDays[m - 1] + (m == 2 && LeapByCenturies(year) ? 1 : 0))
          << year << "-" << m;
}

}  // namespace
