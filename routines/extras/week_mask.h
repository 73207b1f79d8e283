// Which weekdays are working days, as spreadsheet and numpy users write it: seven characters
// "1" (working) or "0" (a day off) from Monday to Sunday, so "1111100" works Monday to Friday
// and "1111110" Monday to Saturday. Days are day numbers, taken as long long so that a jump of
// many weeks past the supported years can be told apart from a date without overflowing.
#pragma once

#include "host/values/values.h"
#include "routines/holiday_list.h"

namespace routines {

class WeekMask {
 public:
  // Reads stMask; a blank or empty mask is "1111100", the week of liWorkDays. Fails on any
  // other text than seven "0" or "1": Read("1111100") works Monday to Friday, Read("11111")
  // fails.
  static WeekMask Read(const host::String &stMask);

  // Working days a week, [0, 7].
  int PerWeek() const { return perWeek_; }
  bool Works(long long day) const { return works_[MondayFirst(day)]; }

  // Working days d with first < d <= last; first <= last.
  long long CountWithin(long long first, long long last) const;
  // The day that lies n working days after `day`; n >= 1 and PerWeek() > 0.
  long long After(long long day, long long n) const;
  // The day that lies n working days before `day`; n >= 1 and PerWeek() > 0.
  long long Before(long long day, long long n) const;

 private:
  // The weekday of a day number, 0 Monday .. 6 Sunday; day 0 (1970-01-01) was a Thursday.
  static int MondayFirst(long long day) { return static_cast<int>(((day + 3) % 7 + 7) % 7); }

  bool works_[7] = {};  // by MondayFirst
  int perWeek_ = 0;
};

// The holidays of `list` that lie on working days of `mask`, first < d <= last, each date once
// however many records list it: a holiday on a day off takes nothing off a count.
long long HolidaysWithin(const HolidayList &list, const WeekMask &mask, long long first,
                         long long last);

}  // namespace routines
