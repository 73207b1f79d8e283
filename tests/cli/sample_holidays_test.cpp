// The shipped sample list: it imports cleanly, holds exactly Germany's nationwide public
// holidays of its years, and marks "W" exactly those on Monday to Friday.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "tests/workdays/holiday_fixture.h"
#include "tests/cli/run_tool.h"

namespace workdays_test {
namespace {

using host::civil::CivilFromDays;
using host::civil::DaysFromCivil;
using host::civil::WeekdayFromDays;

// Easter Sunday of the sample's years, from published calendars.
const std::map<int, int> kEasterSunday = {
    {2024, DaysFromCivil(2024, 3, 31)}, {2025, DaysFromCivil(2025, 4, 20)},
    {2026, DaysFromCivil(2026, 4, 5)},  {2027, DaysFromCivil(2027, 3, 28)},
    {2028, DaysFromCivil(2028, 4, 16)}, {2029, DaysFromCivil(2029, 4, 1)},
    {2030, DaysFromCivil(2030, 4, 21)},
};

// The nationwide public holidays of one year, as dates.
std::set<std::string> NationwideHolidays(int year) {
  const int easter = kEasterSunday.at(year);
  return {Iso(DaysFromCivil(year, 1, 1)),
          Iso(easter - 2),
          Iso(easter + 1),
          Iso(DaysFromCivil(year, 5, 1)),
          Iso(easter + 39),
          Iso(easter + 50),
          Iso(DaysFromCivil(year, 10, 3)),
          Iso(DaysFromCivil(year, 12, 25)),
          Iso(DaysFromCivil(year, 12, 26))};
}

using SampleHolidaysTest = InFreshDirectory;

TEST_F(SampleHolidaysTest, SampleImportsAndMarksExactlyTheWeekdayHolidays) {
  const ToolRun run = RunTool({"holidays", "import", HOLIDAYS_SAMPLE});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> rows = ReadHolidayTable("SYCFHOLS.DB");

  std::set<std::string> dates;
  for (const std::string &row : rows) {
    const std::string date = row.substr(0, 10);
    const std::string status = row.substr(row.rfind('|') + 1);
    const int days = DaysFromCivil(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                   std::stoi(date.substr(8, 2)));
    const unsigned weekday = WeekdayFromDays(days);  // 0 Sunday .. 6 Saturday
    EXPECT_EQ(status, weekday >= 1 && weekday <= 5 ? "W" : "") << row;
    dates.insert(date);
  }
  std::set<std::string> expected;
  for (const auto &[year, easter] : kEasterSunday) expected.merge(NationwideHolidays(year));
  EXPECT_EQ(dates, expected);
}

}  // namespace
}  // namespace workdays_test
