// The reference for the week number: the algorithm as the routine was first written, kept to
// prove the day-number routine equal to it.
//
// The week of the year for weeks that end on a weekday the caller chooses.
//
// Week 1 runs from 1 January to the first week-ending day on or after it; each later week
// holds the seven days up to the next week-ending day. The factor table turns this into one
// division: Int((Doy + factor) / 7). Days after the last week-ending day of December belong to
// week 1 of the next year, except 31 December of a leap year whose 1 January is itself a
// week-ending day, which is week 54.
#include <charconv>
#include <string>
#include <string_view>

#include "host/values/dates.h"
#include "tests/dates/reference_dates.h"

namespace reference {

using routines::Opening;

namespace {

// Stores the 49 factors of dyFactor, keyed by the weekday of 1 January (DowOrd, one digit)
// followed by the week-ending day: 12 less the days from 1 January to the first week-ending
// day on or after it, so "17" holds 6 and "11" holds 12. Grouped by value, 6 first; entries
// already present are overwritten with the same value. Returns True.
Logical ynSetupArray(Opening &lib) {
  for (int untilWeekend = 6; untilWeekend >= 0; --untilWeekend) {
    for (int jan1 = 1; jan1 <= 7; ++jan1) {
      const int weekend = (jan1 - 1 + untilWeekend) % 7 + 1;  // [1, 7]
      lib.dyFactor.Set(std::to_string(jan1) + std::to_string(weekend), Number(12 - untilWeekend));
    }
  }
  return Logical(true);
}

[[noreturn]] void NotAWeekend(const String &stWeekend) {
  throw host::Failure("stWeekend \"" + stWeekend.value() +
                      "\" is not a week-ending day: expected \"1\" (Sunday) to \"7\" (Saturday)");
}

// True when the week-ending day that closes daDate's week falls in the next year. The walk
// stops at 31 December instead of stepping past it: the step would leave the year, which is
// all the answer needs, and after 31 December 32767 there is no day to step to.
bool WeekEndsInNextYear(Date daDate2, int siWeekend) {
  while (host::DowOrd(daDate2) != siWeekend) {  // at most six steps
    if (host::Month(daDate2) == 12 && host::Day(daDate2) == 31) return true;
    daDate2 = daDate2 + 1;
  }
  return false;
}

}  // namespace

SmallInt siWeekNum(Opening &lib, Date daDate, const String &stWeekend) {
  char text[12] = "01/01/";  // up to "01/01/32767"
  char *end = std::to_chars(text + 6, text + sizeof text, host::Year(daDate)).ptr;
  const Date daJan1Date = host::DateVal(String(std::string_view(text, end)));
  std::string stElement(1, static_cast<char>('0' + host::DowOrd(daJan1Date)));
  stElement += stWeekend.value();

  // An empty table is the first call's signal to fill it. The entry the probe finds is the
  // one the week is computed with; after a fill the key is looked up again.
  const Number *factor = nullptr;
  try {
    factor = &lib.dyFactor[stElement];
  } catch (const host::Failure &) {
    ynSetupArray(lib);
  }
  if (!factor) {
    // The table is full now, so a key still missing means a week-ending text that is no day.
    if (!lib.dyFactor.contains(stElement)) NotAWeekend(stWeekend);
    factor = &lib.dyFactor[stElement];
  }
  const double nuDays = host::Doy(daDate) + factor->value();
  SmallInt siWeekNum(static_cast<long long>(nuDays / 7));  // Int of a positive sum, [1, 54]

  // Only 53 rolls over: week 54 ends on 31 December itself.
  if (siWeekNum.value() == 53 && WeekEndsInNextYear(daDate, SmallInt(stWeekend).value()))
    siWeekNum = SmallInt(1);
  return siWeekNum;
}

}  // namespace reference
