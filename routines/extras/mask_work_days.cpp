// Working days under a week mask: counted between two dates, and a date some working days
// away. Both deduct the holidays of the opening's list, loaded as liWorkDays loads it, but
// only those on working days of the mask, each date once: a holiday that falls on a day off
// is not a second day off.
//
// The count keeps liWorkDays' span: the days after daDate1 up to and including daDate2, and
// daDate1 itself when ynInclDate1 is True and it is a working day; 0 when daDate2 is not
// later. The addition moves as numpy's busday_offset with roll="forward": a start on a day
// off first rolls forward to the next working day, and liDays then counts working days from
// there, forward for a positive count and back for a negative one.
#include "host/values/failure.h"
#include "routines/blank_arguments.h"
#include "routines/extras/extras.h"
#include "routines/extras/week_mask.h"

namespace routines {

LongInt liWorkDaysMask(Opening &lib, Date daDate1, Date daDate2, Logical ynInclDate1,
                       const String &stMask) {
  const WeekMask mask = WeekMask::Read(stMask);
  const int first = daDate1.days(), last = daDate2.days();
  if (last <= first) return LongInt(0);
  if (!ynInclDate1.IsAssigned())
    throw host::Failure(NoValueGiven("choice", "ynInclDate1", " (True counts the start date)"));
  if (mask.PerWeek() == 0) return LongInt(0);  // no working day, and no holiday to deduct
  // The counted days are from < d <= last; a start that is a day off adds nothing.
  const long long from = ynInclDate1.value() ? first - 1LL : first;
  LoadHolidaysWhenEmpty(lib);
  return LongInt(mask.CountWithin(from, last) - HolidaysWithin(lib.dyFhols, mask, from, last));
}

Date daAddWorkDays(Opening &lib, Date daDate, LongInt liDays, const String &stMask) {
  const WeekMask mask = WeekMask::Read(stMask);
  if (mask.PerWeek() == 0)
    throw host::Failure("stMask \"0000000\" has no working day, so no date is working days away");
  LoadHolidaysWhenEmpty(lib);
  const HolidayList &holidays = lib.dyFhols;
  const auto isDayOff = [&](long long day) {
    return !mask.Works(day) || !holidays.Within(day - 1, day).empty();
  };
  // The steps work on day numbers, which may pass the last supported day on the way (a roll
  // forward before a move back); only the day they end on must lie in the supported years.
  long long day = daDate.days();
  while (isDayOff(day)) ++day;
  // Each jump passes `remaining` working days of the mask; the holidays among them are made
  // up by the next jump, until a jump passes none. The jumps never overlap, so there are at
  // most one more of them than there are holidays. No jump reaches further than 7 * 2^31 days,
  // far inside a long long.
  long long remaining = liDays.value();
  while (remaining > 0) {
    const long long next = mask.After(day, remaining);
    remaining = HolidaysWithin(holidays, mask, day, next);
    day = next;
  }
  while (remaining < 0) {
    const long long next = mask.Before(day, -remaining);
    remaining = -HolidaysWithin(holidays, mask, next - 1, day - 1);
    day = next;
  }
  return Date::FromDays(day);
}

}  // namespace routines
