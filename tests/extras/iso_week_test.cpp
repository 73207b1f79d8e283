// siIsoWeek and siIsoYear: worked dates, a blank date, and every day of the swept years against
// Python's isocalendar. Python stops at 9999; later years are checked by the 400-year cycle,
// which repeats every weekday: the day 400 years earlier has the same week, in the week-year
// 400 earlier. A normal run sweeps sampled years; MERIDANE_FULL=1 sweeps 1 to 32767.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/values/civil.h"
#include "tests/extras/oracle.h"
#include "tests/support/pelmira_client.h"
#include "tests/support/sweep.h"

namespace extras_test {
namespace {

using host::civil::DaysFromCivil;
using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::DayArg;

constexpr int kDaysIn400Years = 146097;

struct Expected {
  int week, year;
};

TEST(IsoWeek, WorkedDates) {
  const struct {
    int y;
    unsigned m, d;
    Expected iso;
  } cases[] = {
      {1, 1, 1, {1, 1}},             // the first supported day, a Monday
      {2004, 12, 31, {53, 2004}},    // a long year's last week
      {2005, 1, 1, {53, 2004}},      // a Saturday in the week of the year before
      {2005, 1, 3, {1, 2005}},       // the first Monday
      {2008, 12, 28, {52, 2008}},    // a Sunday ends the last week
      {2008, 12, 29, {1, 2009}},     // the Monday after starts week 1 of the next year
      {2009, 12, 31, {53, 2009}},    // a Thursday: week 53
      {2010, 1, 3, {53, 2009}},      // a Sunday still in it
      {1995, 6, 19, {25, 1995}},     // mid-year
      {32767, 12, 31, {52, 32767}},  // the last supported day, a Sunday
  };
  Client c;
  for (const auto &k : cases) {
    const pelmira_value day = DateArg(k.y, k.m, k.d);
    ASSERT_EQ(c.Call("siIsoWeek", {day}), PELMIRA_OK) << c.errmsg();
    EXPECT_EQ(c.result.as.smallint, k.iso.week) << k.y << "-" << k.m << "-" << k.d;
    ASSERT_EQ(c.Call("siIsoYear", {day}), PELMIRA_OK) << c.errmsg();
    EXPECT_EQ(c.result.as.smallint, k.iso.year) << k.y << "-" << k.m << "-" << k.d;
  }
}

TEST(IsoWeek, ABlankDateFails) {
  Client c;
  for (const char *routine : {"siIsoWeek", "siIsoYear"}) {
    EXPECT_EQ(c.Call(routine, {BlankArg(PELMIRA_DATE)}), PELMIRA_FAILED) << routine;
    EXPECT_EQ(c.errmsg(), std::string(routine) + ": no date given: daDate is blank");
  }
}

// Python's answers for the days of years first .. last, by day number.
class Reference {
 public:
  void Add(int first, int last) {
    const std::vector<short> pairs =
        Unpack<short>(RunOracle("isocalendar.py", {std::to_string(first), std::to_string(last)}));
    ranges_.push_back({DaysFromCivil(first, 1, 1), pairs});
    ASSERT_EQ(static_cast<int>(pairs.size()),
              2 * (DaysFromCivil(last, 12, 31) - ranges_.back().first + 1))
        << "isocalendar.py " << first << " " << last;
  }
  bool Find(int day, Expected &out) const {
    for (const auto &[first, pairs] : ranges_) {
      const long long at = static_cast<long long>(day) - first;
      if (at < 0 || 2 * at >= static_cast<long long>(pairs.size())) continue;
      out = {pairs[2 * at], pairs[2 * at + 1]};
      return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<int, std::vector<short>>> ranges_;
};

TEST(IsoWeek, AgreesWithPythonOnEveryDayOfTheSweptYears) {
  const bool full = testing_support::FullSweep();
  // Python's years, and the years swept; 9600 to 9999 stand for every later year.
  const std::vector<std::pair<int, int>> python =
      full ? std::vector<std::pair<int, int>>{{1, 9999}}
           : std::vector<std::pair<int, int>>{{1, 3},       {1582, 1584}, {1899, 1901},
                                              {1999, 2030}, {2099, 2101}, {9600, 9999}};
  std::vector<int> years;
  for (const auto &[first, last] : python)
    for (int y = first; y <= last; ++y) years.push_back(y);
  if (full)
    for (int y = 10000; y <= 32767; ++y) years.push_back(y);
  else
    for (int y : {10000, 10001, 10400, 12345, 32765, 32766, 32767}) years.push_back(y);

  Reference reference;
  for (const auto &[first, last] : python) reference.Add(first, last);
  const int week = pelmira_routine_index("siIsoWeek"), year = pelmira_routine_index("siIsoYear");

  const auto bad = testing_support::ForEachInParallel(
      static_cast<long long>(years.size()), [] { return std::make_unique<Client>(); },
      [&](std::unique_ptr<Client> &c, long long i, testing_support::Mismatches &found) {
        const int y = years[static_cast<std::size_t>(i)];
        const int cycles = y > 9999 ? (y - 9600) / 400 : 0;
        std::vector<pelmira_value> days;
        for (int d = DaysFromCivil(y, 1, 1); d <= DaysFromCivil(y, 12, 31); ++d)
          days.push_back(DayArg(d));
        std::vector<pelmira_value> weeks(days.size()), isoYears(days.size());
        std::vector<int> statuses(days.size());
        const int w = pelmira_call_rows(c->lib(), week, days.data(), days.size(), weeks.data(),
                                        statuses.data());
        const int iy = pelmira_call_rows(c->lib(), year, days.data(), days.size(), isoYears.data(),
                                         statuses.data());
        if (w != PELMIRA_OK || iy != PELMIRA_OK) return found.Add(c->errmsg());
        for (std::size_t k = 0; k < days.size(); ++k) {
          Expected want{};
          if (!reference.Find(days[k].as.date - cycles * kDaysIn400Years, want))
            return found.Add("no reference for day " + std::to_string(days[k].as.date));
          want.year += cycles * 400;
          if (weeks[k].as.smallint != want.week || isoYears[k].as.smallint != want.year)
            found.Add("day " + std::to_string(days[k].as.date) + " of " + std::to_string(y) +
                      ": week " + std::to_string(weeks[k].as.smallint) + " of " +
                      std::to_string(isoYears[k].as.smallint) + ", Python " +
                      std::to_string(want.week) + " of " + std::to_string(want.year));
        }
      });
  testing_support::ExpectNone(bad);
}

}  // namespace
}  // namespace extras_test
