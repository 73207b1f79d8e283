// Calendar boundaries and shifts of one date.
//
// Every result is computed on day numbers: the given date is taken apart once, the target
// year, month and day are found by integer arithmetic, and the day number is put back
// together. No date text is built or read; where the target month lacks the day, the day
// becomes the month's last, as a failed read of the text would have sent it there. A shift
// of months or quarters moves a count of months from January of year 0, an int: a SmallInt
// shift of quarters moves it by at most 3 * 32768 months, so it can neither wrap nor give a
// wrong date; a shift of years moves the year alone. A result outside the supported years
// fails with a message that names the year.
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

static_assert(civil::kFastMinYear <= Date::kMinYear && Date::kMaxYear <= civil::kFastMaxYear,
              "the fast civil forms must hold every supported date");

// The year, month and day of a date.
civil::YearMonthDay Given(const Date &daDate) {
  return civil::FastCivilFromDays(daDate.days());
}

// Day number of a date of the supported years.
int DayOf(int year, unsigned month, unsigned day) {
  return civil::FastDaysFromCivil(year, month, day);
}

// Fails for a result in `year`, outside the supported years. Out of line: only a failing
// call builds the message.
[[noreturn, gnu::cold, gnu::noinline]] void OutsideSupportedYears(long long year) {
  throw Failure("the result falls in the year " + std::to_string(year) +
                ", outside the supported years " + std::to_string(Date::kMinYear) + " to " +
                std::to_string(Date::kMaxYear));
}

// Fails unless a result in `year` can be a Date.
void RequireSupportedYear(int year) {
  if (year < Date::kMinYear || year > Date::kMaxYear) [[unlikely]]
    OutsideSupportedYears(year);
}

struct Month {
  int year;
  unsigned month;  // [1, 12]
};

// The month `months` after month `month` of the year of `date`; fails outside the supported
// years. The months are counted from January of year 0.
Month Shift(const civil::YearMonthDay &date, unsigned month, int months) {
  const int count = 12 * date.year + static_cast<int>(month) - 1 + months;
  constexpr int kFirst = 12 * Date::kMinYear, kLast = 12 * Date::kMaxYear + 11;
  if (count < kFirst || count > kLast) [[unlikely]]
    OutsideSupportedYears(count >= 0 ? count / 12 : (count - 11) / 12);  // floor(count / 12)
  // A count of the supported years is positive, so an unsigned division takes it apart.
  const unsigned u = static_cast<unsigned>(count);
  return {static_cast<int>(u / 12), u % 12 + 1};
}

// Day `day` of the month `target` of a supported year, or its last day when the month is
// shorter. Inlined into each routine, where a constant day drops the comparison.
[[gnu::always_inline]] inline Date DayOrMonthEnd(const Month &target, unsigned day) {
  const unsigned last = civil::LastDayOfMonth(target.year, target.month);
  return Date::FromDays(DayOf(target.year, target.month, std::min(day, last)));
}

// The first month of the quarter that holds `month`, [1, 12].  QuarterStart(5) == 4.
// (month - 1) * 11 / 32 is (month - 1) / 3 on [0, 11], with no multiplication to wait for.
constexpr unsigned QuarterStart(unsigned month) {
  return 3 * ((month - 1) * 11 >> 5) + 1;
}
static_assert([] {
  for (unsigned m = 1; m <= 12; ++m)
    if (QuarterStart(m) != m - (m - 1) % 3) return false;
  return true;
}());

// The shift routines open alike: the given date's parts and the shift.
struct Shifted {
  civil::YearMonthDay date;
  int shift;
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
  return Date::FromDays(DayOf(Given(daDate).year, 1, 1));
}

Date daLastDOY(Date daDate) {
  return Date::FromDays(DayOf(Given(daDate).year, 12, 31));
}

Date daFirstDOQ(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  return DayOrMonthEnd(Shift(date, QuarterStart(date.month), 3 * shift), 1);
}

Date daLastDOQ(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  return DayOrMonthEnd(Shift(date, QuarterStart(date.month) + 2, 3 * shift), 31);
}

Date daNewMonth(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  return DayOrMonthEnd(Shift(date, date.month, shift), date.day);
}

Date daNewYear(Date daDate, SmallInt siShift) {
  const auto [date, shift] = Given(daDate, siShift);
  const int year = date.year + shift;
  RequireSupportedYear(year);
  return DayOrMonthEnd({year, date.month}, date.day);
}

SmallInt siDaysRem(Date daDate) {
  return SmallInt(DayOf(Given(daDate).year, 12, 31) - daDate.days());
}

String stAbrYear(Date daDate) {
  // The last two digits of the year, a leading zero kept: 2005 and 5 both give "05".
  char two[2];
  host::WriteDigits(two, static_cast<unsigned>(Given(daDate).year) % 100, 2);
  return String(std::string_view(two, 2));
}

}  // namespace routines
