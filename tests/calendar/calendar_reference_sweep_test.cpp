// The day-number calendar routines against their text-built reference: the same date, or
// the same failure with the same message, for every date of the supported years (sampled
// in a normal run, every one with MERIDANE_FULL=1), every shift -13..13, wide and extreme
// shifts on sampled dates, and the shifts that reach the first and last supported years.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "host/values/values.h"
#include "routines/routines.h"
#include "tests/calendar/reference_calendar.h"
#include "tests/support/sweep.h"

namespace {

namespace civil = host::civil;
using host::Date;
using host::SmallInt;
using host::String;
using testing_support::ExpectNone;
using testing_support::ForEachInParallel;
using testing_support::FullSweep;
using testing_support::Mismatches;

std::string DayText(int days) {
  const civil::YearMonthDay c = civil::CivilFromDays(days);
  return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

// A result as the sweeps compare it, and its text for a message.
int Raw(const Date &d) {
  return d.days();
}
int16_t Raw(const SmallInt &n) {
  return n.value();
}
std::string Raw(const String &s) {
  return s.value();
}
std::string Show(int days) {
  return DayText(days);
}
std::string Show(int16_t n) {
  return std::to_string(n);
}
std::string Show(const std::string &s) {
  return '"' + s + '"';
}

// What a call gave: a value, or the message it failed with.
template <typename T>
struct Outcome {
  T value{};
  std::string failure;
  bool failed = false;
  bool operator==(const Outcome &) const = default;
  std::string Text() const { return failed ? "failure \"" + failure + "\"" : Show(value); }
};

template <typename Call>
auto Run(Call call) -> Outcome<decltype(Raw(call()))> {
  try {
    return {Raw(call()), {}, false};
  } catch (const host::Failure &f) {
    return {{}, f.what(), true};
  }
}

// Calls both and records a difference, naming the call by describe().
template <typename Describe, typename Ours, typename Theirs>
void Compare(Describe describe, Ours ours, Theirs theirs, Mismatches &bad) {
  const auto got = Run(ours), want = Run(theirs);
  if (got != want) bad.Add(describe() + " gave " + got.Text() + ", the reference " + want.Text());
}

// Every day of the supported years, or in a normal run every day of the years where the
// calendar has its edges and a spread of days between them.
std::vector<int> SweepDays() {
  std::vector<int> days;
  if (FullSweep()) {
    for (int n = Date::kMinDays; n <= Date::kMaxDays; ++n) days.push_back(n);
    return days;
  }
  for (int year : {1, 2, 1599, 1600, 1899, 1900, 1995, 1996, 2000, 2100, 32766, 32767})
    for (int n = civil::DaysFromCivil(year, 1, 1); n <= civil::DaysFromCivil(year, 12, 31); ++n)
      days.push_back(n);
  for (int n = Date::kMinDays; n <= Date::kMaxDays; n += 997) days.push_back(n);
  return days;
}

// Dates drawn evenly over the supported years, the same on every run.
std::vector<int> SampledDays(std::size_t count) {
  std::mt19937 random(1995);
  std::uniform_int_distribution<int> day(Date::kMinDays, Date::kMaxDays);
  std::vector<int> days(count);
  for (int &n : days) n = day(random);
  return days;
}

template <auto Ours, auto Theirs>
void CompareOne(const char *name, const Date &date, const char *text, Mismatches &bad) {
  Compare([&] { return std::string(name) + "(" + (text ? text : DayText(date.days())) + ")"; },
          [&] { return Ours(date); }, [&] { return Theirs(date); }, bad);
}

// `text` names the date in messages; null for its own day.
void CompareOneArgumentRoutines(const Date &date, const char *text, Mismatches &bad) {
  CompareOne<routines::daFirstDOM, reference::daFirstDOM>("daFirstDOM", date, text, bad);
  CompareOne<routines::daLastDOM, reference::daLastDOM>("daLastDOM", date, text, bad);
  CompareOne<routines::daFirstDOY, reference::daFirstDOY>("daFirstDOY", date, text, bad);
  CompareOne<routines::daLastDOY, reference::daLastDOY>("daLastDOY", date, text, bad);
  CompareOne<routines::siDaysRem, reference::siDaysRem>("siDaysRem", date, text, bad);
  CompareOne<routines::stAbrYear, reference::stAbrYear>("stAbrYear", date, text, bad);
}

using ShiftRoutine = Date (*)(Date, SmallInt);
struct ShiftPair {
  const char *name;
  ShiftRoutine ours, theirs;
  int monthsPerShift;
};
constexpr ShiftPair kShiftPairs[] = {
    {"daFirstDOQ", routines::daFirstDOQ, reference::daFirstDOQ, 3},
    {"daLastDOQ", routines::daLastDOQ, reference::daLastDOQ, 3},
    {"daNewMonth", routines::daNewMonth, reference::daNewMonth, 1},
    {"daNewYear", routines::daNewYear, reference::daNewYear, 12},
};

void CompareShift(const ShiftPair &pair, int days, long long shift, Mismatches &bad) {
  const Date date = Date::FromDays(days);
  const SmallInt siShift(shift);
  Compare(
      [&] {
        return std::string(pair.name) + "(" + DayText(days) + ", " + Show(siShift.value()) + ")";
      },
      [&] { return pair.ours(date, siShift); }, [&] { return pair.theirs(date, siShift); }, bad);
}

// The shifts that move a date of year y, month m to the first and the last period of the
// supported years and one period beyond each, in periods of `months` months, where they fit
// a SmallInt.
std::set<long long> ShiftsToTheEnds(int y, unsigned m, int months) {
  const long long at = (12LL * y + (m - 1)) / months;
  const long long first = 12LL * Date::kMinYear / months;
  const long long last = (12LL * Date::kMaxYear + 11) / months;
  std::set<long long> shifts;
  for (long long s : {first - at, first - at - 1, last - at, last - at + 1})
    if (s >= SmallInt::kMin && s <= SmallInt::kMax) shifts.insert(s);
  return shifts;
}

const auto kNoState = [] { return 0; };

TEST(CalendarReferenceSweep, OneArgumentRoutinesEqualTheReferenceOnEveryDay) {
  const std::vector<int> days = SweepDays();
  ExpectNone(ForEachInParallel(static_cast<long long>(days.size()), kNoState,
                               [&](int, long long i, Mismatches &bad) {
                                 const Date date = Date::FromDays(days[i]);
                                 CompareOneArgumentRoutines(date, nullptr, bad);
                               }));
}

TEST(CalendarReferenceSweep, ShiftRoutinesEqualTheReferenceOnEveryDayForShiftsNearZero) {
  const std::vector<int> days = SweepDays();
  ExpectNone(ForEachInParallel(static_cast<long long>(days.size()), kNoState,
                               [&](int, long long i, Mismatches &bad) {
                                 for (const ShiftPair &pair : kShiftPairs)
                                   for (int shift = -13; shift <= 13; ++shift)
                                     CompareShift(pair, days[i], shift, bad);
                               }));
}

TEST(CalendarReferenceSweep, ShiftRoutinesEqualTheReferenceForWideAndExtremeShifts) {
  const std::vector<int> days = SampledDays(FullSweep() ? 100'000 : 1'000);
  ExpectNone(ForEachInParallel(
      static_cast<long long>(days.size()), kNoState, [&](int, long long i, Mismatches &bad) {
        const civil::YearMonthDay c = civil::CivilFromDays(days[i]);
        for (const ShiftPair &pair : kShiftPairs) {
          for (int shift = -400; shift <= 400; ++shift) CompareShift(pair, days[i], shift, bad);
          for (long long shift :
               {SmallInt::kMin, SmallInt::kMin + 1, SmallInt::kMax - 1, SmallInt::kMax})
            CompareShift(pair, days[i], shift, bad);
          for (long long shift : ShiftsToTheEnds(c.year, c.month, pair.monthsPerShift))
            CompareShift(pair, days[i], shift, bad);
        }
      }));
}

// Every day of the first and last supported years against the shifts that reach both ends.
TEST(CalendarReferenceSweep, ShiftsThatReachTheEndsOfTheSupportedYearsEqualTheReference) {
  Mismatches bad;
  for (int year : {Date::kMinYear, 2, 1995, Date::kMaxYear - 1, Date::kMaxYear})
    for (int n = civil::DaysFromCivil(year, 1, 1); n <= civil::DaysFromCivil(year, 12, 31); ++n) {
      const civil::YearMonthDay c = civil::CivilFromDays(n);
      for (const ShiftPair &pair : kShiftPairs)
        for (long long shift : ShiftsToTheEnds(c.year, c.month, pair.monthsPerShift))
          CompareShift(pair, n, shift, bad);
    }
  ExpectNone(bad);
}

// pelmira_call refuses these blanks before a routine runs; called directly, a routine still
// fails on them as the reference does.
TEST(CalendarReferenceSweep, BlankArgumentsFailAsTheReferenceDoes) {
  Mismatches bad;
  const Date blank, date = Date::FromCivil(1995, 5, 15);
  for (const ShiftPair &pair : kShiftPairs) {
    for (const auto &[d, s] : {std::pair{blank, SmallInt(1)}, std::pair{date, SmallInt()}})
      Compare(
          [&] {
            return std::string(pair.name) + "(" + (d.IsAssigned() ? "1995-5-15" : "blank") + ", " +
                   (s.IsAssigned() ? "1" : "blank") + ")";
          },
          [&] { return pair.ours(d, s); }, [&] { return pair.theirs(d, s); }, bad);
  }
  CompareOneArgumentRoutines(blank, "blank", bad);
  ExpectNone(bad);
}

}  // namespace
