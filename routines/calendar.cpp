// Calendar boundaries and shifts of one date.
//
// Every result is computed on day numbers: the given date is taken apart once, the target
// year, month and day are found by integer arithmetic, and the day number is put back
// together. No date text is built or read; where the target month lacks the day, the day
// becomes the month's last, as a failed read of the text would have sent it there. Shifts
// are counted in long long: a date's part plus a SmallInt shift, or a shift plus 1, can
// leave the SmallInt range, and there it must neither wrap nor give a wrong date. A result
// outside the supported years fails with a message that names the year.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/values/civil.h"
#include "host/values/digits.h"
#include "routines/routines.h"

namespace routines {

namespace {

namespace civil = host::civil;
using host::Failure;

// The year, month and day of a date.
civil::YearMonthDay Given(const Date &daDate) {
  return civil::CivilFromDays(daDate.days());
}

// Fails unless a result in `year` can be a Date.
void RequireSupportedYear(long long year) {
  if (year >= Date::kMinYear && year <= Date::kMaxYear) return;
  throw Failure("the result falls in the year " + std::to_string(year) +
                ", outside the supported years " + std::to_string(Date::kMinYear) + " to " +
                std::to_string(Date::kMaxYear));
}

// A day number of the supported years as a Date; `days` comes from a checked year.
Date DayOf(int year, unsigned month, unsigned day) {
  return Date::FromDays(civil::DaysFromCivil(year, month, day));
}

// Day `day` of the month, or its last day when the month is shorter.
Date DayOrMonthEnd(const civil::YearMonth &target, unsigned day) {
  RequireSupportedYear(target.year);
  const int year = static_cast<int>(target.year);
  return DayOf(year, target.month, std::min(day, civil::LastDayOfMonth(year, target.month)));
}

// The first month of the quarter that holds `month`.  QuarterStart(5) == 4.
constexpr unsigned QuarterStart(unsigned month) {
  return month - (month - 1) % 3;
}

// The shift routines open alike: the given date's parts and the shift.
struct Shifted {
  civil::YearMonthDay date;
  long long shift;
};
Shifted Given(const Date &daDate, const SmallInt &siShift) {
  return {Given(daDate), siShift.value()};
}

}  // namespace

Date daFirstDOM(Date daDate) {
  const civil::YearMonthDay c = Given(daDate);
  return Date::FromDays(daDate.days() - static_cast<int>(c.day) + 1);
}

Date daLastDOM(Date daDate) {
  const civil::YearMonthDay c = Given(daDate);
  return Date::FromDays(daDate.days() +
                        static_cast<int>(civil::LastDayOfMonth(c.year, c.month) - c.day));
}

Date daFirstDOY(Date daDate) {
  return DayOf(Given(daDate).year, 1, 1);
}

Date daLastDOY(Date daDate) {
  return DayOf(Given(daDate).year, 12, 31);
}

Date daFirstDOQ(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  const civil::YearMonth first = civil::AddMonths(date.year, QuarterStart(date.month), 3 * shift);
  return DayOrMonthEnd(first, 1);
}

Date daLastDOQ(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  const civil::YearMonth last =
      civil::AddMonths(date.year, QuarterStart(date.month) + 2, 3 * shift);
  return DayOrMonthEnd(last, 31);
}

Date daNewMonth(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  return DayOrMonthEnd(civil::AddMonths(date.year, date.month, shift), date.day);
}

Date daNewYear(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  return DayOrMonthEnd({date.year + shift, date.month}, date.day);
}

SmallInt siDaysRem(Date daDate) {
  const int year = Given(daDate).year;
  return SmallInt(civil::DaysFromCivil(year, 12, 31) - daDate.days());
}

String stAbrYear(Date daDate) {
  // The last two digits of the year, a leading zero kept: 2005 and 5 both give "05".
  char two[2];
  host::WriteDigits(two, static_cast<unsigned>(Given(daDate).year) % 100, 2);
  return String(std::string_view(two, 2));
}

}  // namespace routines
