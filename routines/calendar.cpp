// Calendar boundaries and shifts of one date.
//
// Every result is computed on day numbers: the given date is taken apart once, the target
// year, month and day are found by integer arithmetic, and the day number is put back
// together. No date text is built or read; where the target month lacks the day, the day
// becomes the month's last, as a failed read of the text would have sent it there. A shift
// of months or quarters adds to a count of months (civil::FastMonthCount), an int: a SmallInt
// shift of quarters moves it by at most 3 * 32768 months, so it can neither wrap nor give a
// wrong date; a shift of years moves the year alone. A result outside the supported years
// fails with a message that names the year.
#include <algorithm>
#include <cstdint>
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

// The counts (civil::FastMonthCount) of the first and last supported months.
constexpr int kFirstMonth = static_cast<int>(civil::FastMonthCount(Date::kMinYear, 1));
constexpr int kLastMonth = static_cast<int>(civil::FastMonthCount(Date::kMaxYear, 12));

// The month count `months` after `month`; fails outside the supported years. A SmallInt
// shift of quarters moves the count by at most 3 * 32768 months, which leaves it positive and
// far inside an int.
std::uint32_t Shift(std::uint32_t month, int months) {
  const int target = static_cast<int>(month) + months;
  if (target < kFirstMonth || target > kLastMonth) [[unlikely]]
    OutsideSupportedYears(civil::FastYearOfMonth(static_cast<std::uint32_t>(target)));
  return static_cast<std::uint32_t>(target);
}

// Day `day` of month count `month`, or its last day when the month is shorter.
Date DayOrMonthEnd(std::uint32_t month, unsigned day) {
  const unsigned within = std::min(day, civil::FastDaysInMonth(month));
  return Date::FromDays(civil::FastFirstDayOfMonth(month) + static_cast<int>(within) - 1);
}

// The count of the first month of the quarter that holds month count `month`: the quarters
// begin in January, April, July and October, the counts 1 more than a multiple of 3 (March
// is a multiple of 12).
constexpr std::uint32_t QuarterStart(std::uint32_t month) {
  return month - (month + 2) % 3;
}
static_assert([] {
  for (unsigned m = 1; m <= 12; ++m)
    if (QuarterStart(civil::FastMonthCount(1995, m)) !=
        civil::FastMonthCount(1995, m - (m - 1) % 3))
      return false;
  return true;
}());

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
  const std::uint32_t month = civil::FastMonthOfDays(daDate.days()).month;
  return Date::FromDays(
      civil::FastFirstDayOfMonth(Shift(QuarterStart(month), 3 * siShift.value())));
}

Date daLastDOQ(Date daDate, SmallInt siShift) {
  const std::uint32_t month = civil::FastMonthOfDays(daDate.days()).month;
  const std::uint32_t last = Shift(QuarterStart(month) + 2, 3 * siShift.value());
  return Date::FromDays(civil::FastFirstDayOfMonth(last + 1) - 1);
}

Date daNewMonth(Date daDate, SmallInt siShift) {
  const auto [month, day] = civil::FastMonthOfDays(daDate.days());
  return DayOrMonthEnd(Shift(month, siShift.value()), day);
}

Date daNewYear(Date daDate, SmallInt siShift) {
  const civil::YearMonthDay date = Given(daDate);
  const int year = date.year + siShift.value();
  if (year < Date::kMinYear || year > Date::kMaxYear) [[unlikely]]
    OutsideSupportedYears(year);
  const unsigned day = std::min(date.day, civil::LastDayOfMonth(year, date.month));
  return Date::FromDays(DayOf(year, date.month, day));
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
