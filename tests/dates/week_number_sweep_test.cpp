// siWeekNum over every day of a few centuries and every week-ending day, against the rule
// in closed form, calling the routine directly.
#include <gtest/gtest.h>

#include <string>

#include "host/values/civil.h"
#include "routines/routines.h"

namespace {

using host::Date;
using host::String;
namespace civil = host::civil;

// The week of day-of-year `doy` in year y for weeks ending on weekday w (1 Sunday .. 7
// Saturday). With D the days from 1 January to the first week-ending day, week 1 is days 1
// to D + 1 and week k ends on day D + 7k - 6; a week 53 that ends after 31 December is
// week 1 of the next year.
int ClosedFormWeek(int y, int doy, int w) {
  const int jan1 = static_cast<int>(civil::WeekdayFromDays(civil::DaysFromCivil(y, 1, 1))) + 1;
  const int untilWeekend = ((w - jan1) % 7 + 7) % 7;  // D, [0, 6]
  const int week = (doy + 12 - untilWeekend) / 7;
  const int daysInYear = civil::IsLeap(y) ? 366 : 365;
  if (week == 53 && untilWeekend + 7 * 53 - 6 > daysInYear) return 1;
  return week;
}

void SweepYears(int first, int last) {
  routines::Opening lib(nullptr);
  const String weekends[] = {"1", "2", "3", "4", "5", "6", "7"};
  for (int y = first; y <= last; ++y) {
    const int jan1 = civil::DaysFromCivil(y, 1, 1);
    const int days = civil::IsLeap(y) ? 366 : 365;
    for (int doy = 1; doy <= days; ++doy) {
      const Date date = Date::FromDays(jan1 + doy - 1);
      for (int w = 1; w <= 7; ++w) {
        auto input = [&] {
          return "siWeekNum(" + String(date).value() + ", \"" + weekends[w - 1].value() + "\")";
        };
        int week = 0;
        try {
          week = routines::siWeekNum(lib, date, weekends[w - 1]).value();
        } catch (const host::Failure &f) {
          FAIL() << input() << " failed: " << f.what();
        }
        ASSERT_EQ(week, ClosedFormWeek(y, doy, w)) << input();
      }
    }
  }
}

TEST(WeekNumberSweep, EveryDayOfTheFirstCenturyMatchesTheClosedForm) {
  SweepYears(1, 100);
}

TEST(WeekNumberSweep, EveryDayFrom1900To2099MatchesTheClosedForm) {
  SweepYears(1900, 2099);
}

TEST(WeekNumberSweep, EveryDayOfTheLastCenturyMatchesTheClosedForm) {
  SweepYears(32668, 32767);
}

}  // namespace
