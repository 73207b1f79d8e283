// nuTimeToNum, nuCTtoDT, nuMTtoDT and nuTimeDiff through the library's ABI.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/pelmira_client.h"
#include "tests/time/time_cases.h"

namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::StringArg;
using time_cases::Clock;
using time_cases::Places;
using time_cases::PlacesArg;
using time_cases::PlacesText;
using time_cases::Unit;
using time_cases::UnitText;

constexpr Places kBlank = std::nullopt;

struct TimeToNumCase {
  Clock time;
  const char *unit;
  Places places;
  double expected;
};

TEST(TimeToNum, GivesHoursMinutesOrWholeSecondsByUnitLetter) {
  const TimeToNumCase cases[] = {
      {{14, 30, 45}, "H", 4, 14.5125},
      {{14, 30, 45}, "h", 2, 14.51},
      {{14, 30, 45}, "M", 2, 870.75},
      {{14, 30, 45}, "m", 0, 871},
      {{14, 30, 45}, "S", 2, 52245},
      {{14, 30, 45}, "s", 0, 52245},
      {{14, 30, 45}, "X", 1, 14.5},
      {{14, 30, 45}, "", 1, 14.5},
      {{14, 30, 45}, nullptr, 1, 14.5},
      {{14, 30, 45}, "MM", 1, 14.5},  // a unit is one letter; anything else is hours
      {{9, 10, 20}, "M", 3, 550.333},
      {{14, 30, 45, 900}, "S", 2, 52245},  // milliseconds do not count
      {{14, 30, 45, 900}, "H", 4, 14.5125},
      {{0, 15}, "H", 2, 0.25},
      {{23, 59, 59}, "S", 5, 86399},
      {{14, 30, 45}, "M", -2, 900},    // negative places round to hundreds
      {{14, 30, 45}, "S", -2, 52245},  // seconds ignore the places
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE("nuTimeToNum(" + k.time.Text() + ", " + UnitText(k.unit) + ", " +
                 PlacesText(k.places) + ")");
    ASSERT_EQ(c.Call("nuTimeToNum", {k.time.Arg(), Unit(k.unit), PlacesArg(k.places)}), PELMIRA_OK)
        << c.errmsg();
    ASSERT_EQ(c.result.type, PELMIRA_NUMBER);
    EXPECT_EQ(c.result.as.number, k.expected);
  }
}

TEST(TimeToNum, BlankPlacesKeepTheFullValue) {
  Client c;
  ASSERT_EQ(c.Call("nuTimeToNum", {Clock{9, 20}.Arg(), StringArg("H"), PlacesArg(kBlank)}),
            PELMIRA_OK)
      << c.errmsg();
  EXPECT_DOUBLE_EQ(c.result.as.number, 9 + 1.0 / 3);
  EXPECT_NE(c.result.as.number, 9.3333333333333) << "rounded to 13 places";

  ASSERT_EQ(c.Call("nuTimeToNum", {Clock{9, 10, 20}.Arg(), StringArg("M"), PlacesArg(kBlank)}),
            PELMIRA_OK)
      << c.errmsg();
  EXPECT_DOUBLE_EQ(c.result.as.number, 550 + 1.0 / 3);

  ASSERT_EQ(c.Call("nuTimeToNum", {Clock{9, 10, 20}.Arg(), StringArg("S"), PlacesArg(kBlank)}),
            PELMIRA_OK)
      << c.errmsg();
  EXPECT_EQ(c.result.as.number, 33020);
}

struct CTtoDTCase {
  Clock time;
  Places places;
  double expected;
};

TEST(CTtoDT, GivesDecimalHoursRoundedToThirteenPlacesWhenBlank) {
  const CTtoDTCase cases[] = {
      {{9, 20}, kBlank, 9.3333333333333},
      {{14, 20}, 2, 14.33},
      {{0, 15}, 2, 0.25},
      {{12, 15}, 2, 12.25},
      {{18, 45, 30}, 4, 18.7583},
      {{18, 45, 30}, 0, 19},
      {{18, 45, 30, 999}, 4, 18.7583},  // milliseconds do not count
      {{0, 0}, kBlank, 0},
      {{23, 59, 59}, kBlank, 23.9997222222222},
      {{9, 20}, 20, 9 + 1.0 / 3},  // more places than the value has leave it as it is
      {{14, 20}, -1, 10},
      {{14, 20}, 32767, 14 + 1.0 / 3},
      {{14, 20}, -32768, 0},
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE("nuCTtoDT(" + k.time.Text() + ", " + PlacesText(k.places) + ")");
    ASSERT_EQ(c.Call("nuCTtoDT", {k.time.Arg(), PlacesArg(k.places)}), PELMIRA_OK) << c.errmsg();
    EXPECT_EQ(c.result.as.number, k.expected);
  }
}

struct MTtoDTCase {
  const char *text;
  Places places;
  double expected;
};

TEST(MTtoDT, ReadsHoursAndMinutesWithoutHoldingThemToARange) {
  const MTtoDTCase cases[] = {
      {"14:45", 2, 14.75},    {"7:20", kBlank, 7.3333333333333},
      {"14:45:30", 2, 14.75},  // seconds play no part
      {"25:30", 1, 25.5},     {"0:05", 3, 0.083},
      {"14:90", 2, 15.5},     {"-1:30", 2, -0.5},
      {"1.5:30", 2, 2},
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE(std::string("nuMTtoDT(\"") + k.text + "\", " + PlacesText(k.places) + ")");
    ASSERT_EQ(c.Call("nuMTtoDT", {StringArg(k.text), PlacesArg(k.places)}), PELMIRA_OK)
        << c.errmsg();
    EXPECT_EQ(c.result.as.number, k.expected);
  }
}

TEST(MTtoDT, RefusesTextWithoutMinutesOrWithPiecesThatAreNotNumbersQuotingIt) {
  // Only ":" separates, so the blank of "14:45 Hrs" leaves "45 Hrs" as the minutes.
  const char *texts[] = {"1430", "14-30", "14 30", "ab:30",     "14:xx",
                         ":30",  "14:",   "",      "14:45 Hrs", "1,5:30"};
  Client c;
  for (const char *text : texts) {
    SCOPED_TRACE(std::string("nuMTtoDT(\"") + text + "\", 2)");
    EXPECT_EQ(c.Call("nuMTtoDT", {StringArg(text), PlacesArg(2)}), PELMIRA_FAILED);
    EXPECT_EQ(c.result.type, PELMIRA_NONE);
    EXPECT_NE(c.errmsg().find(std::string("nuMTtoDT: \"") + text + "\" is not a 24-hour time"),
              std::string::npos)
        << c.errmsg();
  }
}

TEST(MTtoDT, SaysWhichPieceIsWrong) {
  Client c;
  ASSERT_EQ(c.Call("nuMTtoDT", {StringArg("1430"), PlacesArg(2)}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "nuMTtoDT: \"1430\" is not a 24-hour time: it needs hours and minutes separated by "
            "\":\"");
  ASSERT_EQ(c.Call("nuMTtoDT", {StringArg("ab:30"), PlacesArg(2)}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "nuMTtoDT: \"ab:30\" is not a 24-hour time: the hours \"ab\" are not a number");
  ASSERT_EQ(c.Call("nuMTtoDT", {StringArg("14:3O"), PlacesArg(2)}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "nuMTtoDT: \"14:3O\" is not a 24-hour time: the minutes \"3O\" are not a number");
}

struct TimeDiffCase {
  Clock start, end;
  const char *unit;
  Places places;
  double expected;
};

TEST(TimeDiff, GivesTheSignedDifferenceInTheUnitAskedFor) {
  const TimeDiffCase cases[] = {
      {{9, 0}, {17, 30}, "H", 2, 8.5},
      {{9, 0}, {17, 30}, "H", kBlank, 8.5},
      {{9, 0}, {17, 30}, "M", kBlank, 510},
      {{9, 0}, {17, 30}, "S", kBlank, 30600},
      {{9, 0}, {17, 30}, "", kBlank, 30600000},  // milliseconds
      {{9, 0}, {17, 30}, nullptr, kBlank, 30600000},
      {{9, 0}, {17, 30}, "X", kBlank, 30600000},
      {{9, 0}, {17, 30}, "h", 2, 8.5},
      {{17, 30}, {9, 0}, "H", 2, -8.5},  // no wrap past midnight
      {{23, 15, 10}, {1, 5}, "H", 4, -22.1694},
      {{8, 0}, {8, 20}, "H", kBlank, 0.3333333333333},
      {{8, 0}, {8, 20}, "H", 3, 0.333},
      {{10, 0, 0, 250}, {10, 0, 1}, "S", 2, 0.75},  // milliseconds count here
      {{10, 0, 0, 250}, {10, 0, 1}, "m", 5, 0.0125},
      {{0, 0}, {23, 59, 59, 999}, "", 0, 86399999},
      {{12, 0}, {12, 0}, "H", 2, 0},
      {{9, 0}, {17, 30}, "M", -2, 500},
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE("nuTimeDiff(" + k.start.Text() + ", " + k.end.Text() + ", " + UnitText(k.unit) +
                 ", " + PlacesText(k.places) + ")");
    ASSERT_EQ(c.Call("nuTimeDiff", {k.start.Arg(), k.end.Arg(), Unit(k.unit), PlacesArg(k.places)}),
              PELMIRA_OK)
        << c.errmsg();
    EXPECT_EQ(c.result.as.number, k.expected);
  }
}

TEST(DecimalTime, BlankTimesFailWithoutAResult) {
  Client c;
  const pelmira_value blankTime = BlankArg(PELMIRA_TIME);
  EXPECT_EQ(c.Call("nuTimeToNum", {blankTime, StringArg("H"), PlacesArg(2)}), PELMIRA_FAILED);
  EXPECT_EQ(c.Call("nuCTtoDT", {blankTime, PlacesArg(2)}), PELMIRA_FAILED);
  EXPECT_EQ(c.Call("nuTimeDiff", {blankTime, Clock{9, 0}.Arg(), StringArg("H"), PlacesArg(2)}),
            PELMIRA_FAILED);
  EXPECT_EQ(c.Call("nuMTtoDT", {BlankArg(PELMIRA_STRING), PlacesArg(2)}), PELMIRA_FAILED);
  EXPECT_NE(c.errmsg().find("blank"), std::string::npos) << c.errmsg();
}

}  // namespace
