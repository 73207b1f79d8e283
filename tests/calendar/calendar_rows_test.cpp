// The calendar routines on worked cases: quarter, month and year boundaries, the two shift
// routines falling back to a month's last day, days remaining, the two-character year, and
// blank arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calendar/calendar_cases.h"
#include "tests/support/pelmira_client.h"

namespace {

using calendar_cases::Call;
using calendar_cases::Returns;
using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::Describe;
using testing_support::SmallIntArg;
using testing_support::ToYmd;
using testing_support::Ymd;

struct DateRow {
  Call call;
  Ymd want;
};

void ExpectDates(const std::vector<DateRow> &rows) {
  Client c;
  for (const DateRow &row : rows) {
    if (!Returns(c, row.call, PELMIRA_DATE)) continue;
    EXPECT_EQ(ToYmd(c.result), row.want) << row.call.Text();
  }
}

TEST(Quarters, ShiftedQuartersOf15May1995MatchTheWorkedRows) {
  // Shift, first day, last day. Shifts 2 and 6 land on a multiple of 4: the fourth quarter.
  struct Row {
    int16_t shift;
    Ymd first, last;
  };
  const Row rows[] = {
      {-5, {1994, 1, 1}, {1994, 3, 31}},   {-4, {1994, 4, 1}, {1994, 6, 30}},
      {-2, {1994, 10, 1}, {1994, 12, 31}}, {-1, {1995, 1, 1}, {1995, 3, 31}},
      {0, {1995, 4, 1}, {1995, 6, 30}},    {2, {1995, 10, 1}, {1995, 12, 31}},
      {3, {1996, 1, 1}, {1996, 3, 31}},    {6, {1996, 10, 1}, {1996, 12, 31}},
      {8, {1997, 4, 1}, {1997, 6, 30}},
  };
  std::vector<DateRow> calls;
  for (const Row &r : rows) {
    calls.push_back({{"daFirstDOQ", {1995, 5, 15}, r.shift}, r.first});
    calls.push_back({{"daLastDOQ", {1995, 5, 15}, r.shift}, r.last});
  }
  ExpectDates(calls);
}

TEST(Quarters, QuarterEdgesFallOnTheRightSide) {
  ExpectDates({
      {{"daFirstDOQ", {1995, 3, 31}, 0}, {1995, 1, 1}},
      {{"daLastDOQ", {1995, 3, 31}, 0}, {1995, 3, 31}},
      {{"daFirstDOQ", {1995, 4, 1}, 0}, {1995, 4, 1}},
      {{"daLastDOQ", {1995, 4, 1}, 0}, {1995, 6, 30}},
      {{"daLastDOQ", {1995, 10, 1}, 0}, {1995, 12, 31}},
      {{"daLastDOQ", {1995, 11, 15}, 0}, {1995, 12, 31}},
      {{"daLastDOQ", {1995, 12, 31}, 0}, {1995, 12, 31}},
      {{"daLastDOQ", {1995, 7, 4}, 0}, {1995, 9, 30}},
      {{"daFirstDOQ", {1995, 1, 1}, -1}, {1994, 10, 1}},
      {{"daLastDOQ", {1995, 1, 1}, -1}, {1994, 12, 31}},
  });
}

TEST(Shifts, NewMonthKeepsTheDayOrFallsBackToTheMonthsLastDay) {
  ExpectDates({
      {{"daNewMonth", {1995, 5, 31}, -1}, {1995, 4, 30}},
      {{"daNewMonth", {1995, 5, 31}, 0}, {1995, 5, 31}},
      {{"daNewMonth", {1995, 5, 31}, -4}, {1995, 1, 31}},
      {{"daNewMonth", {1995, 5, 31}, -5}, {1994, 12, 31}},
      {{"daNewMonth", {1995, 5, 31}, -12}, {1994, 5, 31}},
      {{"daNewMonth", {1995, 5, 31}, -13}, {1994, 4, 30}},
      {{"daNewMonth", {1995, 5, 31}, 12}, {1996, 5, 31}},
      {{"daNewMonth", {1995, 12, 15}, 1}, {1996, 1, 15}},
      {{"daNewMonth", {1995, 1, 15}, -1}, {1994, 12, 15}},
      {{"daNewMonth", {1995, 1, 31}, 1}, {1995, 2, 28}},
      {{"daNewMonth", {1996, 1, 31}, 1}, {1996, 2, 29}},
      {{"daNewMonth", {1900, 1, 31}, 1}, {1900, 2, 28}},
      {{"daNewMonth", {2000, 1, 31}, 1}, {2000, 2, 29}},
      {{"daNewMonth", {1995, 3, 31}, -1}, {1995, 2, 28}},
      {{"daNewMonth", {1995, 8, 31}, 1}, {1995, 9, 30}},
      // The fallback moves the day only in the month that lacks it.
      {{"daNewMonth", {1995, 1, 30}, 1}, {1995, 2, 28}},
      {{"daNewMonth", {1995, 2, 28}, 1}, {1995, 3, 28}},
  });
}

TEST(Shifts, NewYearMovesLeapDaysToFebruary28InCommonYears) {
  ExpectDates({
      {{"daNewYear", {1992, 2, 29}, 2}, {1994, 2, 28}},
      {{"daNewYear", {1992, 2, 29}, 4}, {1996, 2, 29}},
      {{"daNewYear", {1992, 2, 29}, -1}, {1991, 2, 28}},
      {{"daNewYear", {1896, 2, 29}, 4}, {1900, 2, 28}},
      {{"daNewYear", {1996, 2, 29}, 4}, {2000, 2, 29}},
      {{"daNewYear", {1996, 2, 29}, 0}, {1996, 2, 29}},
      {{"daNewYear", {1995, 5, 31}, 0}, {1995, 5, 31}},
      {{"daNewYear", {1995, 12, 31}, -3}, {1992, 12, 31}},
      {{"daNewYear", {1995, 2, 28}, 1}, {1996, 2, 28}},
  });
}

TEST(Boundaries, FirstAndLastDaysOfMonthAndYear) {
  ExpectDates({
      {{"daFirstDOM", {1995, 5, 15}}, {1995, 5, 1}},
      {{"daFirstDOM", {1995, 5, 1}}, {1995, 5, 1}},
      {{"daLastDOM", {1995, 5, 15}}, {1995, 5, 31}},
      {{"daLastDOM", {1995, 4, 10}}, {1995, 4, 30}},
      {{"daLastDOM", {1996, 2, 15}}, {1996, 2, 29}},
      {{"daLastDOM", {1995, 2, 1}}, {1995, 2, 28}},
      {{"daLastDOM", {1900, 2, 15}}, {1900, 2, 28}},
      {{"daLastDOM", {2000, 2, 15}}, {2000, 2, 29}},
      {{"daFirstDOY", {1995, 5, 15}}, {1995, 1, 1}},
      {{"daFirstDOY", {1995, 1, 1}}, {1995, 1, 1}},
      {{"daLastDOY", {1995, 5, 15}}, {1995, 12, 31}},
      {{"daLastDOY", {1995, 12, 31}}, {1995, 12, 31}},
  });
}

TEST(DaysRemaining, CountsTheDaysToDecember31) {
  struct Row {
    Ymd date;
    int16_t want;
  };
  const Row rows[] = {
      {{1995, 5, 15}, 230}, {{1995, 1, 1}, 364}, {{1996, 1, 1}, 365},
      {{1996, 2, 29}, 306}, {{1995, 12, 31}, 0}, {{1996, 12, 31}, 0},
      {{1995, 12, 30}, 1},  {{2000, 1, 1}, 365}, {{1900, 1, 1}, 364},
  };
  Client c;
  for (const Row &r : rows) {
    const Call call{"siDaysRem", r.date};
    if (!Returns(c, call, PELMIRA_SMALLINT)) continue;
    EXPECT_EQ(c.result.as.smallint, r.want) << call.Text();
  }
}

TEST(AbbreviatedYear, IsTheLastTwoDigitsOfTheYear) {
  struct Row {
    int year;
    const char *want;
  };
  // Years of one digit get a leading zero; every year gives two characters.
  const Row rows[] = {{1995, "95"}, {2000, "00"}, {2005, "05"},  {1, "01"},
                      {9, "09"},    {10, "10"},   {99, "99"},    {100, "00"},
                      {999, "99"},  {1000, "00"}, {10000, "00"}, {32767, "67"}};
  Client c;
  for (const Row &r : rows) {
    const Call call{"stAbrYear", {r.year, 6, 18}};
    if (!Returns(c, call, PELMIRA_STRING)) continue;
    EXPECT_STREQ(c.result.as.string, r.want) << call.Text();
  }
}

TEST(Blanks, BlankDateOrShiftFailsNamingTheArgument) {
  Client c;
  for (const char *routine :
       {"daFirstDOM", "daLastDOM", "daFirstDOY", "daLastDOY", "siDaysRem", "stAbrYear"}) {
    EXPECT_EQ(c.Call(routine, {BlankArg(PELMIRA_DATE)}), PELMIRA_FAILED)
        << routine << "(blank): " << Describe(c.result);
    EXPECT_EQ(c.errmsg(), std::string(routine) + ": no date given: daDate is blank");
  }
  for (const char *routine : {"daFirstDOQ", "daLastDOQ", "daNewMonth", "daNewYear"}) {
    EXPECT_EQ(c.Call(routine, {BlankArg(PELMIRA_DATE), SmallIntArg(1)}), PELMIRA_FAILED)
        << routine << "(blank, 1): " << Describe(c.result);
    EXPECT_EQ(c.errmsg(), std::string(routine) + ": no date given: daDate is blank");
    EXPECT_EQ(c.Call(routine, {DateArg(1995, 5, 15), BlankArg(PELMIRA_SMALLINT)}), PELMIRA_FAILED)
        << routine << "(1995-5-15, blank): " << Describe(c.result);
    EXPECT_EQ(c.errmsg(), std::string(routine) + ": no shift given: siShift is blank");
  }
}

}  // namespace
