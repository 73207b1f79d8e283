// liWorkDays through the ABI: worked rows, blank arguments, the ends of the supported years,
// and random spans against a day-by-day count.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "tests/support/pelmira_client.h"
#include "tests/workdays/holiday_fixture.h"

namespace workdays_test {
namespace {

using host::civil::CivilFromDays;
using host::civil::DaysFromCivil;
using host::civil::WeekdayFromDays;
using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::DayArg;
using testing_support::Describe;
using testing_support::LogicalArg;
using testing_support::Ymd;

bool IsWorkday(int days) {
  const unsigned wd = WeekdayFromDays(days);  // 0 Sunday .. 6 Saturday
  return wd != 0 && wd != 6;
}

// Monday-to-Friday dates after first up to last, plus first itself when it counts, less the
// listed dates in that range: the count done one day at a time.
long long CountByDays(int first, int last, bool inclDate1, const std::set<int> &listed) {
  if (last <= first) return 0;
  const int from = inclDate1 && IsWorkday(first) ? first : first + 1;
  long long count = 0;
  for (int d = from; d <= last; ++d) count += (IsWorkday(d) ? 1 : 0) - (listed.count(d) ? 1 : 0);
  return count;
}

// The count liWorkDays gives; fails the test when the call fails.
long long WorkDays(Client &client, const pelmira_value &d1, const pelmira_value &d2, bool incl) {
  const int status = client.Call("liWorkDays", {d1, d2, LogicalArg(incl)});
  EXPECT_EQ(status, PELMIRA_OK) << Describe(d1) << " " << Describe(d2) << ": " << client.errmsg();
  EXPECT_EQ(client.result.type, PELMIRA_LONGINT);
  return client.result.as.longint;
}

class WorkDaysTest : public InFreshDirectory {
 protected:
  // A table of "W" records, one per date.
  void List(const std::vector<int> &days) {
    std::vector<HolidayRow> rows;
    for (int d : days) rows.push_back({Iso(d), "holiday", "W"});
    WriteHolidayTable("SYCFHOLS.DB", rows);
  }
};

struct WorkedRow {
  Ymd date1, date2;
  long long withoutStart, withStart;  // ynInclDate1 False, True
};

// 1995: 16 June a Friday, 18 June a Sunday, 1 December a Friday, 25 December a Monday; the
// table lists 25 and 26 December as working-day holidays.
const WorkedRow kWorkedRows[] = {
    {{1995, 6, 18}, {1995, 6, 18}, 0, 0},     // the same date
    {{1995, 6, 23}, {1995, 6, 19}, 0, 0},     // the end before the start
    {{1995, 6, 19}, {1995, 6, 23}, 4, 5},     // Monday to Friday
    {{1995, 6, 16}, {1995, 6, 19}, 1, 2},     // Friday to Monday over a weekend
    {{1995, 6, 17}, {1995, 6, 26}, 6, 6},     // a Saturday start never counts
    {{1995, 6, 18}, {1995, 6, 24}, 5, 5},     // a Sunday start, ending on a Saturday
    {{1995, 6, 1}, {1995, 6, 30}, 21, 22},    // a whole month
    {{1995, 12, 1}, {1995, 12, 29}, 18, 19},  // four whole weeks less two holidays
    {{1995, 12, 25}, {1995, 12, 26}, 0, 0},   // a holiday start counts only when included
    {{1995, 12, 22}, {1995, 12, 25}, 0, 1},   // a holiday on the end date is deducted
    {{1995, 12, 24}, {1995, 12, 27}, 1, 1},   // both holidays inside, Sunday start
};

TEST_F(WorkDaysTest, WorkedRowsCountWeekdaysLessListedHolidays) {
  List({DaysFromCivil(1995, 12, 25), DaysFromCivil(1995, 12, 26)});
  Client client;
  for (const WorkedRow &row : kWorkedRows) {
    const auto d1 = DateArg(row.date1.y, row.date1.m, row.date1.d);
    const auto d2 = DateArg(row.date2.y, row.date2.m, row.date2.d);
    EXPECT_EQ(WorkDays(client, d1, d2, false), row.withoutStart)
        << row.date1 << " to " << row.date2;
    EXPECT_EQ(WorkDays(client, d1, d2, true), row.withStart)
        << row.date1 << " to " << row.date2 << ", start included";
  }
  EXPECT_TRUE(client.boxes.empty());
}

struct BlankCase {
  const char *what;
  pelmira_value date1, date2, inclDate1;
  const char *named;  // in the failure's message; nullptr when the count is 0
};

TEST_F(WorkDaysTest, BlankArgumentsFailByNameUnlessTheDatesAlreadyGiveZero) {
  const auto blankDate = BlankArg(PELMIRA_DATE);
  const auto blankLogical = BlankArg(PELMIRA_LOGICAL);
  const auto early = DateArg(1995, 6, 1), late = DateArg(1995, 6, 30);
  const BlankCase cases[] = {
      {"blank start", blankDate, late, LogicalArg(false), "daDate1 is blank"},
      {"blank end", early, blankDate, LogicalArg(true), "daDate2 is blank"},
      {"both blank", blankDate, blankDate, LogicalArg(false), "daDate1 is blank"},
      {"blank start, end before", blankDate, early, blankLogical, "daDate1 is blank"},
      {"blank choice", early, late, blankLogical, "ynInclDate1 is blank"},
      {"blank choice, same date", late, late, blankLogical, nullptr},
      {"blank choice, end before", late, early, blankLogical, nullptr},
  };
  // No table here: a call that reached the holidays would show the advisory.
  Client client;
  for (const BlankCase &c : cases) {
    const int status = client.Call("liWorkDays", {c.date1, c.date2, c.inclDate1});
    if (c.named) {
      EXPECT_EQ(status, PELMIRA_FAILED) << c.what;
      EXPECT_NE(client.errmsg().find(c.named), std::string::npos)
          << c.what << ": " << client.errmsg();
      EXPECT_EQ(client.errmsg().rfind("liWorkDays: ", 0), 0u) << c.what << ": " << client.errmsg();
    } else {
      EXPECT_EQ(status, PELMIRA_OK) << c.what << ": " << client.errmsg();
      EXPECT_EQ(client.result.as.longint, 0) << c.what;
    }
  }
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(WorkDaysTest, SpansTouchingTheEndsOfTheSupportedYearsCountWithoutOverflow) {
  const int first = DaysFromCivil(1, 1, 1), last = DaysFromCivil(32767, 12, 31);
  const std::set<int> listed = {first, first + 1, last - 1, last};
  List({listed.begin(), listed.end()});
  Client client;
  const std::pair<int, int> spans[] = {
      {first, last}, {first, first + 1}, {first, first + 9}, {last - 9, last}, {last - 1, last}};
  for (const auto &[d1, d2] : spans) {
    for (bool incl : {false, true}) {
      EXPECT_EQ(WorkDays(client, DayArg(d1), DayArg(d2), incl), CountByDays(d1, d2, incl, listed))
          << Iso(d1) << " to " << Iso(d2) << (incl ? ", start included" : "");
    }
  }
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(WorkDaysTest, RandomSpansMatchADayByDayCount) {
  // Working-day holidays, a Saturday and a Sunday among them, over the years the spans cover.
  std::mt19937 random(19950616);
  const int base = DaysFromCivil(1994, 1, 1);
  std::set<int> listed;
  while (listed.size() < 40) listed.insert(base + static_cast<int>(random() % 1100));
  listed.insert(DaysFromCivil(1995, 6, 17));  // a Saturday
  listed.insert(DaysFromCivil(1995, 6, 18));  // a Sunday
  List({listed.begin(), listed.end()});

  Client client;
  std::uniform_int_distribution<int> start(base - 30, base + 1100);
  std::uniform_int_distribution<int> length(-3, 400);
  for (int i = 0; i < 3000; ++i) {
    const int d1 = start(random);
    const int d2 = d1 + (i % 10 == 0 ? length(random) % 8 : length(random));
    for (bool incl : {false, true}) {
      ASSERT_EQ(WorkDays(client, DayArg(d1), DayArg(d2), incl), CountByDays(d1, d2, incl, listed))
          << Iso(d1) << " to " << Iso(d2) << (incl ? ", start included" : "");
    }
  }
  EXPECT_TRUE(client.boxes.empty());
}

}  // namespace
}  // namespace workdays_test
