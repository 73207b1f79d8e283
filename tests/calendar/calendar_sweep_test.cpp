// Every calendar routine against its closed form, day by day over six centuries, with
// shifts from -30 to 30 and the largest ones, and at both ends of the supported years.
// The closed forms are written here with std::chrono's civil calendar, apart from the host
// readers the routines use. The routines are called directly: the ABI adds nothing to what
// these sweeps check and would slow them under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "host/values/values.h"
#include "routines/routines.h"

namespace {

namespace ch = std::chrono;
using host::Date;
using host::SmallInt;

constexpr int kMinYear = 1, kMaxYear = 32767;

// The day number of the first of every month of the supported years, and of 1 January after
// them: the sweeps read the calendar from it instead of converting every day.
const std::vector<int> &MonthStarts() {
  static const std::vector<int> starts = [] {
    std::vector<int> v;
    for (int y = kMinYear; y <= kMaxYear; ++y)
      for (unsigned m = 1; m <= 12; ++m)
        v.push_back(ch::sys_days{ch::year{y} / ch::month{m} / 1}.time_since_epoch().count());
    v.push_back(v.back() + 31);  // std::chrono::year stops at 32767
    return v;
  }();
  return starts;
}

std::size_t MonthIndex(long long y, unsigned m) {
  return (y - kMinYear) * 12 + (m - 1);
}

int DayNumber(long long y, unsigned m, unsigned d) {
  return MonthStarts()[MonthIndex(y, m)] + static_cast<int>(d) - 1;
}

unsigned LastDay(long long y, unsigned m) {
  const std::size_t i = MonthIndex(y, m);
  return static_cast<unsigned>(MonthStarts()[i + 1] - MonthStarts()[i]);
}

long long FloorDiv(long long a, long long b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
long long FloorMod(long long a, long long b) {
  return a - b * FloorDiv(a, b);
}

// The day number of y-m-d, or nothing when y is outside the supported years. d may pass the
// month's end: it is then the month's last day.
std::optional<int> Expected(long long y, unsigned m, unsigned d) {
  if (y < kMinYear || y > kMaxYear) return std::nullopt;
  return DayNumber(y, m, std::min(d, LastDay(y, m)));
}

struct Parts {
  long long y;
  unsigned m, d;
};
Parts PartsOf(int days) {
  const ch::year_month_day c{ch::sys_days{ch::days{days}}};
  return {static_cast<int>(c.year()), static_cast<unsigned>(c.month()),
          static_cast<unsigned>(c.day())};
}

// Calls visit(day number, parts) for every day of the years first to last.
template <typename Visit>
void ForEachDay(int first, int last, Visit visit) {
  for (int y = first; y <= last; ++y)
    for (unsigned m = 1; m <= 12; ++m) {
      const int start = DayNumber(y, m, 1);
      for (unsigned d = 1; d <= LastDay(y, m); ++d)
        visit(start + static_cast<int>(d) - 1, Parts{y, m, d});
    }
}

// The closed forms of the shift routines.
std::optional<int> FirstDOQ(const Parts &p, long long shift) {
  const long long t = (p.m - 1) / 3 + 1 + shift;
  const long long quarter = FloorMod(t - 1, 4) + 1;
  return Expected(p.y + FloorDiv(t - 1, 4), static_cast<unsigned>(3 * quarter - 2), 1);
}
std::optional<int> LastDOQ(const Parts &p, long long shift) {
  const long long t = (p.m - 1) / 3 + 1 + shift;
  const long long quarter = FloorMod(t - 1, 4) + 1;
  return Expected(p.y + FloorDiv(t - 1, 4), static_cast<unsigned>(3 * quarter), 31);
}
std::optional<int> NewMonth(const Parts &p, long long shift) {
  const long long x = 12 * p.y + (p.m - 1) + shift;
  return Expected(FloorDiv(x, 12), static_cast<unsigned>(FloorMod(x, 12) + 1), p.d);
}
std::optional<int> NewYear(const Parts &p, long long shift) {
  return Expected(p.y + shift, p.m, p.d);
}

using ShiftRoutine = Date (*)(Date, SmallInt);
struct ShiftForm {
  const char *name;
  ShiftRoutine routine;
  std::optional<int> (*closed)(const Parts &, long long);
};
const ShiftForm kShiftForms[] = {
    {"daFirstDOQ", routines::daFirstDOQ, FirstDOQ},
    {"daLastDOQ", routines::daLastDOQ, LastDOQ},
    {"daNewMonth", routines::daNewMonth, NewMonth},
    {"daNewYear", routines::daNewYear, NewYear},
};

std::string Text(int days) {
  const Parts p = PartsOf(days);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld-%02u-%02u", p.y, p.m, p.d);
  return buf;
}
std::string Text(const std::optional<int> &days) {
  return days ? Text(*days) : "a failure";
}

// Collects mismatches, keeping the first few for the failure message.
class Mismatches {
 public:
  void Add(const std::string &what) {
    if (++count_ <= 12) text_ += "\n  " + what;
  }
  long count() const { return count_; }
  const std::string &text() const { return text_; }

 private:
  long count_ = 0;
  std::string text_;
};

// Checks one call of a shift routine: the same date as the closed form, or a host::Failure
// exactly when the closed form leaves the supported years.
void CheckShift(const ShiftForm &form, int days, const Parts &parts, int shift, Mismatches &bad) {
  const std::optional<int> want = form.closed(parts, shift);
  std::optional<int> got;
  try {
    got = form.routine(Date::FromDays(days), SmallInt(shift)).days();
  } catch (const host::Failure &) {
  }
  if (got != want)
    bad.Add(std::string(form.name) + "(" + Text(days) + ", " + std::to_string(shift) + ") gave " +
            Text(got) + ", expected " + Text(want));
}

void ExpectNone(const Mismatches &bad) {
  EXPECT_EQ(bad.count(), 0) << "mismatches, the first:" << bad.text();
}

constexpr int kSweepFirst = 1800, kSweepLast = 2400;

TEST(CalendarSweep, BoundariesOfEveryDayFrom1800To2400MatchTheClosedForms) {
  Mismatches bad;
  ForEachDay(kSweepFirst, kSweepLast, [&](int n, const Parts &p) {
    const Date date = Date::FromDays(n);
    auto check = [&](const char *name, int got, int want) {
      if (got != want) bad.Add(std::string(name) + "(" + Text(n) + ") gave " + Text(got));
    };
    check("daFirstDOM", routines::daFirstDOM(date).days(), DayNumber(p.y, p.m, 1));
    check("daLastDOM", routines::daLastDOM(date).days(), DayNumber(p.y, p.m, LastDay(p.y, p.m)));
    check("daFirstDOY", routines::daFirstDOY(date).days(), DayNumber(p.y, 1, 1));
    check("daLastDOY", routines::daLastDOY(date).days(), DayNumber(p.y, 12, 31));
    const int left = routines::siDaysRem(date).value();
    if (left != DayNumber(p.y, 12, 31) - n)
      bad.Add("siDaysRem(" + Text(n) + ") gave " + std::to_string(left));
    const char two[] = {static_cast<char>('0' + p.y % 100 / 10), static_cast<char>('0' + p.y % 10),
                        '\0'};
    const std::string abbreviated = routines::stAbrYear(date).value();
    if (abbreviated != two) bad.Add("stAbrYear(" + Text(n) + ") gave \"" + abbreviated + "\"");
  });
  ExpectNone(bad);
}

// Every day, with one of the shifts -30 to 30 chosen by the day's position: 61 shares no
// factor with the lengths of months and years, so over the centuries each shift meets every
// day of every month many times.
TEST(CalendarSweep, ShiftsOfEveryDayFrom1800To2400MatchTheClosedForms) {
  Mismatches bad;
  int i = 0;
  ForEachDay(kSweepFirst, kSweepLast, [&](int n, const Parts &p) {
    for (const ShiftForm &form : kShiftForms) CheckShift(form, n, p, i % 61 - 30, bad);
    ++i;
  });
  ExpectNone(bad);
}

// Every shift from -30 to 30 on every day around century years, common (1900, 2100) and
// leap (2000).
TEST(CalendarSweep, EveryShiftAroundCenturyYearsMatchesTheClosedForms) {
  Mismatches bad;
  for (int year : {1899, 1999, 2099})
    ForEachDay(year, year + 2, [&](int n, const Parts &p) {
      for (int shift = -30; shift <= 30; ++shift)
        for (const ShiftForm &form : kShiftForms) CheckShift(form, n, p, shift, bad);
    });
  ExpectNone(bad);
}

// The largest shifts, on days spread over all the supported years; many results leave them.
TEST(CalendarSweep, HugeShiftsMatchTheClosedFormsOrFail) {
  Mismatches bad;
  for (int n = DayNumber(kMinYear, 1, 1); n <= DayNumber(kMaxYear, 12, 31); n += 2999)
    for (int shift : {-32768, -32767, -20000, -1200, 1200, 20000, 32766, 32767})
      for (const ShiftForm &form : kShiftForms) CheckShift(form, n, PartsOf(n), shift, bad);
  ExpectNone(bad);
}

// Every day of the first and the last supported year, with every shift from -30 to 30:
// results in the year 0 or 32768 fail, the others are exact.
TEST(CalendarSweep, ShiftsAtTheEndsOfTheSupportedYearsMatchTheClosedFormsOrFail) {
  Mismatches bad;
  for (int year : {kMinYear, kMaxYear})
    ForEachDay(year, year, [&](int n, const Parts &p) {
      for (int shift = -30; shift <= 30; ++shift)
        for (const ShiftForm &form : kShiftForms) CheckShift(form, n, p, shift, bad);
    });
  ExpectNone(bad);
}

}  // namespace
