// The day-number Easter, week-number and spelled-date routines against their reference: the
// same result, the same boxes, or the same failure with the same message, for every year,
// and for every date of the supported years (sampled in a normal run, every one with
// MERIDANE_FULL=1) with every week-ending day and layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "host/values/values.h"
#include "pelmira.h"
#include "routines/routines.h"
#include "tests/dates/reference_dates.h"
#include "tests/support/sweep.h"

namespace {

namespace civil = host::civil;
using host::Date;
using host::SmallInt;
using host::String;
using routines::Opening;
using testing_support::ExpectNone;
using testing_support::ForEachInParallel;
using testing_support::FullSweep;
using testing_support::Mismatches;

// An opening whose boxes are written into `boxes` as "kind title: text" lines.
struct Recorded {
  static void Record(void *context, int kind, const char *title, const char *text) {
    *static_cast<std::string *>(context) += std::to_string(kind) + " " + title + ": " + text + "\n";
  }
  std::string boxes;
  pelmira_host host{&boxes, &Record};
  Opening lib{&host};
};

// One opening for the routines and one for the reference, which fill their tables apart.
struct Openings {
  std::unique_ptr<Recorded> ours = std::make_unique<Recorded>();
  std::unique_ptr<Recorded> theirs = std::make_unique<Recorded>();
};
const auto kOpenings = [] { return Openings(); };

std::string DayText(int days) {
  const civil::YearMonthDay c = civil::CivilFromDays(days);
  return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

std::string Show(const Date &d) {
  return d.IsAssigned() ? DayText(d.days()) : "blank";
}
std::string Show(const SmallInt &n) {
  return n.IsAssigned() ? std::to_string(n.value()) : "blank";
}
std::string Show(const String &s) {
  return s.IsAssigned() ? '"' + s.value() + '"' : "blank";
}

// What a call gave: its result's text, or the message it failed with, and the boxes it
// showed.
struct Outcome {
  std::string result;
  bool failed = false;
  std::string boxes;
  bool operator==(const Outcome &) const = default;
  std::string Text() const {
    return (failed ? "failure \"" + result + "\"" : result) +
           (boxes.empty() ? "" : " with boxes " + boxes);
  }
};

template <typename Call>
Outcome Run(Recorded &opening, Call call) {
  opening.boxes.clear();
  Outcome outcome;
  try {
    const auto result = call(opening.lib);
    outcome.result = result.IsAssigned() ? Show(result) : "blank";
    // A value is compared as it is; its text is only for the message.
    if constexpr (std::is_same_v<decltype(result), const Date>) {
      if (result.IsAssigned()) outcome.result = std::to_string(result.days());
    }
  } catch (const host::Failure &f) {
    outcome = {f.what(), true, {}};
  }
  outcome.boxes = opening.boxes;
  return outcome;
}

template <typename Describe, typename Ours, typename Theirs>
void Compare(Openings &o, Describe describe, Ours ours, Theirs theirs, Mismatches &bad) {
  const Outcome got = Run(*o.ours, ours), want = Run(*o.theirs, theirs);
  if (got != want) bad.Add(describe() + " gave " + got.Text() + ", the reference " + want.Text());
}

void CompareWeek(Openings &o, const Date &date, const String &weekend, Mismatches &bad) {
  Compare(
      o, [&] { return "siWeekNum(" + Show(date) + ", " + Show(weekend) + ")"; },
      [&](Opening &lib) { return routines::siWeekNum(lib, date, weekend); },
      [&](Opening &lib) { return reference::siWeekNum(lib, date, weekend); }, bad);
}

void CompareSpelled(Openings &o, const Date &date, const String &layout, Mismatches &bad) {
  Compare(
      o, [&] { return "stAbrDOM(" + Show(date) + ", " + Show(layout) + ")"; },
      [&](Opening &lib) { return routines::stAbrDOM(lib, date, layout); },
      [&](Opening &lib) { return reference::stAbrDOM(lib, date, layout); }, bad);
}

// Every day of the supported years, or in a normal run every day of a few years with edges
// (the first and last, leap and common century years, years with a week 54) and a spread
// of days between them.
std::vector<int> SweepDays() {
  std::vector<int> days;
  if (FullSweep()) {
    for (int n = Date::kMinDays; n <= Date::kMaxDays; ++n) days.push_back(n);
    return days;
  }
  for (int year : {1, 2, 1900, 1992, 1995, 1996, 1998, 2000, 32766, 32767})
    for (int n = civil::DaysFromCivil(year, 1, 1); n <= civil::DaysFromCivil(year, 12, 31); ++n)
      days.push_back(n);
  for (int n = Date::kMinDays; n <= Date::kMaxDays; n += 997) days.push_back(n);
  return days;
}

const String kWeekends[] = {"1", "2", "3", "4", "5", "6", "7"};
const String kLayouts[] = {"DAY", "MTH", "ALL"};

TEST(DatesReferenceSweep, EasterOfEveryYearEqualsTheReference) {
  const long long years = SmallInt::kMax - SmallInt::kMin + 1;
  ExpectNone(ForEachInParallel(years, kOpenings, [](Openings &o, long long i, Mismatches &bad) {
    const SmallInt year(SmallInt::kMin + i);
    Compare(
        o, [&] { return "atEaster(" + Show(year) + ")"; },
        [&](Opening &lib) { return routines::atEaster(lib, year); },
        [&](Opening &lib) { return reference::atEaster(lib, year); }, bad);
  }));
}

TEST(DatesReferenceSweep, WeekNumberOfEveryDayAndWeekEndingDayEqualsTheReference) {
  const std::vector<int> days = SweepDays();
  ExpectNone(ForEachInParallel(static_cast<long long>(days.size()), kOpenings,
                               [&](Openings &o, long long i, Mismatches &bad) {
                                 const Date date = Date::FromDays(days[i]);
                                 for (const String &weekend : kWeekends)
                                   CompareWeek(o, date, weekend, bad);
                               }));
}

TEST(DatesReferenceSweep, SpelledDateOfEveryDayAndLayoutEqualsTheReference) {
  const std::vector<int> days = SweepDays();
  ExpectNone(ForEachInParallel(static_cast<long long>(days.size()), kOpenings,
                               [&](Openings &o, long long i, Mismatches &bad) {
                                 const Date date = Date::FromDays(days[i]);
                                 for (const String &layout : kLayouts)
                                   CompareSpelled(o, date, layout, bad);
                               }));
}

// Texts that are no week-ending day or layout, blanks, and the first call of an opening.
TEST(DatesReferenceSweep, OddArgumentsAndFirstCallsEqualTheReference) {
  Mismatches bad;
  const Date dates[] = {Date(), Date::FromCivil(1, 1, 1), Date::FromCivil(1995, 6, 18),
                        Date::FromCivil(1996, 12, 31), Date::FromCivil(32767, 12, 31)};
  const String weekends[] = {String(), "", "0", "8", "17", "11", " 1", "1 ", "+1", "a", "\xc3\xa9"};
  const String layouts[] = {String(), "", "day", "Mth", "all", " DAY", "MONTH", "DA", "xyz"};
  for (const Date &date : dates) {
    for (const String &weekend : weekends) {
      Openings fresh;
      CompareWeek(fresh, date, weekend, bad);
      CompareWeek(fresh, date, kWeekends[0], bad);
    }
    for (const String &layout : layouts) {
      Openings fresh;
      CompareSpelled(fresh, date, layout, bad);
      CompareSpelled(fresh, date, kLayouts[1], bad);
    }
  }
  Openings o;
  Compare(
      o, [] { return std::string("atEaster(blank)"); },
      [](Opening &lib) { return routines::atEaster(lib, SmallInt()); },
      [](Opening &lib) { return reference::atEaster(lib, SmallInt()); }, bad);
  ExpectNone(bad);
}

}  // namespace
