// The ends of the supported years, 1 to 32767, and of the SmallInt shifts: a result inside
// the years is exact however far the shift, and one outside fails with the year it would
// fall in, never wrapping round to a wrong date.
#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/calendar_cases.h"
#include "tests/support/pelmira_client.h"

namespace {

using calendar_cases::Call;
using calendar_cases::Returns;
using testing_support::Client;
using testing_support::Describe;
using testing_support::ToYmd;
using testing_support::Ymd;

TEST(SupportedYears, ResultsAtTheEndsAreExact) {
  struct Row {
    Call call;
    Ymd want;
  };
  const Row rows[] = {
      {{"daFirstDOM", {32767, 12, 31}}, {32767, 12, 1}},
      {{"daLastDOM", {32767, 12, 5}}, {32767, 12, 31}},
      {{"daLastDOM", {1, 2, 5}}, {1, 2, 28}},
      {{"daFirstDOY", {1, 12, 31}}, {1, 1, 1}},
      {{"daLastDOY", {32767, 1, 1}}, {32767, 12, 31}},
      {{"daFirstDOQ", {1, 3, 31}, 0}, {1, 1, 1}},
      {{"daLastDOQ", {1, 1, 1}, 0}, {1, 3, 31}},
      {{"daFirstDOQ", {32767, 12, 31}, 0}, {32767, 10, 1}},
      // The quarter after these starts in 32768, yet the last day is still supported.
      {{"daLastDOQ", {32767, 12, 31}, 0}, {32767, 12, 31}},
      {{"daLastDOQ", {32767, 8, 1}, 1}, {32767, 12, 31}},
      {{"daLastDOQ", {24576, 2, 1}, 32767}, {32767, 12, 31}},
      // The largest shifts, and siShift + 1 of the largest.
      {{"daFirstDOQ", {1995, 5, 15}, 32767}, {10187, 1, 1}},
      {{"daLastDOQ", {1995, 5, 15}, 32767}, {10187, 3, 31}},
      {{"daFirstDOQ", {9000, 5, 15}, -32768}, {808, 4, 1}},
      {{"daLastDOQ", {9000, 5, 15}, -32768}, {808, 6, 30}},
      {{"daFirstDOQ", {9000, 5, 15}, -32767}, {808, 7, 1}},
      {{"daNewMonth", {1995, 5, 15}, 32767}, {4725, 12, 15}},
      {{"daNewMonth", {2800, 5, 31}, -32768}, {69, 9, 30}},
      {{"daNewMonth", {2800, 5, 31}, -32767}, {69, 10, 31}},
      {{"daNewMonth", {1, 2, 1}, -1}, {1, 1, 1}},
      {{"daNewMonth", {32767, 11, 30}, 1}, {32767, 12, 30}},
      {{"daNewMonth", {32767, 12, 31}, 0}, {32767, 12, 31}},
      {{"daNewYear", {1, 1, 1}, 32766}, {32767, 1, 1}},
      {{"daNewYear", {32767, 12, 31}, -32766}, {1, 12, 31}},
      {{"daNewYear", {32764, 2, 29}, 3}, {32767, 2, 28}},
  };
  Client c;
  for (const Row &r : rows) {
    if (!Returns(c, r.call, PELMIRA_DATE)) continue;
    EXPECT_EQ(ToYmd(c.result), r.want) << r.call.Text();
  }
}

TEST(SupportedYears, DaysRemainingAtTheEnds) {
  struct Row {
    Ymd date;
    int16_t want;
  };
  // Year 1 and 32767 are common years; 32764 is a leap year.
  const Row rows[] = {
      {{1, 1, 1}, 364}, {{32767, 1, 1}, 364}, {{32764, 1, 1}, 365}, {{32767, 12, 31}, 0}};
  Client c;
  for (const Row &r : rows) {
    const Call call{"siDaysRem", r.date};
    if (!Returns(c, call, PELMIRA_SMALLINT)) continue;
    EXPECT_EQ(c.result.as.smallint, r.want) << call.Text();
  }
}

TEST(SupportedYears, ResultsOutsideFailNamingTheYear) {
  struct Row {
    Call call;
    long long year;
  };
  const Row rows[] = {
      {{"daNewYear", {1995, 5, 15}, 32767}, 34762},
      {{"daNewYear", {1995, 5, 15}, -32768}, -30773},
      {{"daNewYear", {1, 1, 1}, -1}, 0},
      {{"daNewYear", {32767, 12, 31}, 1}, 32768},
      {{"daNewYear", {1, 12, 31}, 32767}, 32768},
      {{"daNewMonth", {32767, 12, 31}, 1}, 32768},
      {{"daNewMonth", {1, 1, 1}, -1}, 0},
      {{"daNewMonth", {1995, 5, 15}, -32768}, -736},
      {{"daNewMonth", {32767, 5, 15}, 32767}, 35497},
      {{"daFirstDOQ", {32767, 12, 31}, 1}, 32768},
      {{"daFirstDOQ", {1, 1, 1}, -1}, 0},
      {{"daFirstDOQ", {1995, 5, 15}, -32768}, -6197},
      {{"daFirstDOQ", {32767, 1, 1}, 32767}, 40958},
      {{"daLastDOQ", {32767, 12, 31}, 1}, 32768},
      {{"daLastDOQ", {1, 1, 1}, -1}, 0},
      {{"daLastDOQ", {1995, 5, 15}, -32768}, -6197},
      {{"daLastDOQ", {32767, 1, 1}, 32767}, 40958},
  };
  Client c;
  for (const Row &r : rows) {
    const std::string call = r.call.Text();
    EXPECT_EQ(c.Call(r.call.routine, r.call.Args()), PELMIRA_FAILED)
        << call << " gave " << Describe(c.result);
    EXPECT_EQ(c.errmsg(), std::string(r.call.routine) + ": the result falls in the year " +
                              std::to_string(r.year) + ", outside the supported years 1 to 32767")
        << call;
  }
}

}  // namespace
