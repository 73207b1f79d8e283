// stCTtoMT, stDTtoMT, tmDTtoCT and tmMTtoCT through the library's ABI.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/support/pelmira_client.h"
#include "tests/time/time_cases.h"

namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::NumberArg;
using testing_support::StringArg;
using time_cases::Clock;
using time_cases::Unit;
using time_cases::UnitText;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string DecimalText(double v, const char *unit) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return std::string(buf) + ", " + UnitText(unit);
}

struct CTtoMTCase {
  Clock time;
  const char *expected;
};

TEST(CTtoMT, WritesTheHourOfTheDayAndTwoDigitMinutesDroppingTheSeconds) {
  const CTtoMTCase cases[] = {
      {{9, 5}, "9:05 Hrs"},    {{11, 45, 30}, "11:45 Hrs"},    {{13, 0}, "13:00 Hrs"},
      {{14, 30}, "14:30 Hrs"}, {{23, 59, 59}, "23:59 Hrs"},    {{23, 59, 59, 999}, "23:59 Hrs"},
      {{12, 30}, "12:30 Hrs"}, {{12, 0}, "12:00 Hrs"},         {{0, 30}, "0:30 Hrs"},
      {{0, 0}, "0:00 Hrs"},    {{0, 59, 59, 999}, "0:59 Hrs"}, {{11, 59, 59}, "11:59 Hrs"},
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE("stCTtoMT(" + k.time.Text() + ")");
    ASSERT_EQ(c.Call("stCTtoMT", {k.time.Arg()}), PELMIRA_OK) << c.errmsg();
    EXPECT_STREQ(c.result.as.string, k.expected);
  }
}

struct DecimalCase {
  double decimal;
  const char *unit;
  const char *text;  // stDTtoMT
  Clock time;        // tmDTtoCT
};

// One table for both routines: they share the reading of a decimal time.
const DecimalCase kDecimalCases[] = {
    {14.75, "H", "14:45 Hrs", {14, 45}},
    {9.0833333, "H", "9:5 Hrs", {9, 5}},  // built as "9:5:00 AM"
    {14.1, "H", "14:6 Hrs", {14, 6}},
    {6.05, "H", "6:3 Hrs", {6, 3}},
    {0.5, "H", "0:30 Hrs", {0, 30}},
    {25.5, "H", "1:30 Hrs", {1, 30}},
    {48, "H", "0:0 Hrs", {0, 0}},
    {9.5, "X", "9:30 Hrs", {9, 30}},
    {9.5, "", "9:30 Hrs", {9, 30}},
    {9.5, nullptr, "9:30 Hrs", {9, 30}},
    {13.75, "h", "13:45 Hrs", {13, 45}},
    {12.5, "H", "12:30 Hrs", {12, 30}},
    {12, "H", "12:0 Hrs", {12, 0}},
    {870.75, "M", "14:31 Hrs", {14, 31}},  // 30.75 minutes come to 31
    {1439, "M", "23:59 Hrs", {23, 59}},
    {750, "m", "12:30 Hrs", {12, 30}},
    {45000, "S", "12:30 Hrs", {12, 30}},
    {52245, "s", "14:31 Hrs", {14, 31}},
    // Minutes that round to 60 carry into the hour, and hour 24 is midnight.
    {9.999, "H", "10:0 Hrs", {10, 0}},
    {11.9999, "H", "12:0 Hrs", {12, 0}},
    {23.999, "H", "0:0 Hrs", {0, 0}},
    {1439.6, "M", "0:0 Hrs", {0, 0}},
    {86399, "S", "0:0 Hrs", {0, 0}},
    {86369, "S", "23:59 Hrs", {23, 59}},
    // Negative times count back from midnight.
    {-1.5, "H", "22:30 Hrs", {22, 30}},
    {-0.25, "H", "23:45 Hrs", {23, 45}},
    {-24, "H", "0:0 Hrs", {0, 0}},
    {-25.5, "H", "22:30 Hrs", {22, 30}},
    {-90, "M", "22:30 Hrs", {22, 30}},
    {-1e-12, "H", "0:0 Hrs", {0, 0}},
    {-0.0, "H", "0:0 Hrs", {0, 0}},
    {-0.001, "H", "0:0 Hrs", {0, 0}},
    // Huge times keep their exact remainder of a day.
    {1e300, "H", "0:0 Hrs", {0, 0}},
    {7e300, "H", "8:0 Hrs", {8, 0}},
    {-7e300, "H", "16:0 Hrs", {16, 0}},
    {1e20, "H", "16:0 Hrs", {16, 0}},
    {1e300, "S", "0:0 Hrs", {0, 0}},
    {std::numeric_limits<double>::max(), "H", "8:0 Hrs", {8, 0}},
    {std::numeric_limits<double>::denorm_min(), "H", "0:0 Hrs", {0, 0}},
};

TEST(DTtoMT, WritesHoursAndMinutesAsPlainDigitsWithinOneDay) {
  Client c;
  for (const auto &k : kDecimalCases) {
    SCOPED_TRACE("stDTtoMT(" + DecimalText(k.decimal, k.unit) + ")");
    ASSERT_EQ(c.Call("stDTtoMT", {NumberArg(k.decimal), Unit(k.unit)}), PELMIRA_OK) << c.errmsg();
    EXPECT_STREQ(c.result.as.string, k.text);
  }
}

TEST(DTtoCT, GivesTheTimeOfDayWithSecondsAtZero) {
  Client c;
  for (const auto &k : kDecimalCases) {
    SCOPED_TRACE("tmDTtoCT(" + DecimalText(k.decimal, k.unit) + ")");
    ASSERT_EQ(c.Call("tmDTtoCT", {NumberArg(k.decimal), Unit(k.unit)}), PELMIRA_OK) << c.errmsg();
    ASSERT_EQ(c.result.type, PELMIRA_TIME);
    EXPECT_EQ(c.result.as.time, k.time.Milliseconds()) << "expected " << k.time.Text();
  }
}

TEST(DecimalToClock, NaNAndInfinitiesFailCleanly) {
  Client c;
  for (const char *routine : {"stDTtoMT", "tmDTtoCT"})
    for (double v : {kNaN, kInf, -kInf})
      for (const char *unit : {"H", "M", "S"}) {
        SCOPED_TRACE(std::string(routine) + "(" + DecimalText(v, unit) + ")");
        EXPECT_EQ(c.Call(routine, {NumberArg(v), StringArg(unit)}), PELMIRA_FAILED);
        EXPECT_EQ(c.result.type, PELMIRA_NONE);
        EXPECT_EQ(c.errmsg().rfind(std::string(routine) + ": the decimal time is ", 0), 0u)
            << c.errmsg();
      }
}

TEST(DecimalToClock, BlankDecimalTimeFails) {
  Client c;
  EXPECT_EQ(c.Call("stDTtoMT", {BlankArg(PELMIRA_NUMBER), StringArg("H")}), PELMIRA_FAILED);
  EXPECT_EQ(c.Call("tmDTtoCT", {BlankArg(PELMIRA_NUMBER), StringArg("H")}), PELMIRA_FAILED);
}

struct MTtoCTCase {
  const char *text;
  Clock expected;
};

TEST(MTtoCT, ReadsHourAndMinutesAtAnySeparator) {
  const MTtoCTCase cases[] = {
      {"11:15", {11, 15}},    {"14 23", {14, 23}},     {"17-45", {17, 45}}, {"8.05", {8, 5}},
      {"0:05", {0, 5}},       {"12:00", {12, 0}},      {"24:00", {0, 0}},   {"36:45", {12, 45}},
      {"14:30:15", {14, 30}}, {"14:30 Hrs", {14, 30}}, {"14:5", {14, 5}},   {"9:05 Hrs", {9, 5}},
      {"23:59", {23, 59}},    {"00:00", {0, 0}},       {"007:7", {7, 7}},   {"48:00", {0, 0}},
      {"32767:00", {7, 0}},   {"12:30-", {12, 30}},
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE(std::string("tmMTtoCT(\"") + k.text + "\")");
    ASSERT_EQ(c.Call("tmMTtoCT", {StringArg(k.text)}), PELMIRA_OK) << c.errmsg();
    EXPECT_EQ(c.result.as.time, k.expected.Milliseconds()) << "expected " << k.expected.Text();
  }
}

struct RefusedCase {
  const char *text;
  const char *why;
};

TEST(MTtoCT, RefusesTextThatIsNotATimeOfDayQuotingIt) {
  const RefusedCase cases[] = {
      {"1430", "it needs an hour and minutes separated by \":\", \" \", \"-\" or \".\""},
      {"", "it needs an hour and minutes separated by \":\", \" \", \"-\" or \".\""},
      {"ab:30", "the hour \"ab\" is not a whole number"},
      {"+5:30", "the hour \"+5\" is not a whole number"},
      {"1e1:30", "the hour \"1e1\" is not a whole number"},
      {"-5:30", "it does not start with an hour"},
      {" 5:30", "it does not start with an hour"},
      {"40000:00", "the hour 40000 is too large"},
      {"14:60", "the minutes must be one or two digits from 0 to 59, not \"60\""},
      {"14:99", "the minutes must be one or two digits from 0 to 59, not \"99\""},
      {"14:005", "the minutes must be one or two digits from 0 to 59, not \"005\""},
      {"14:3x", "the minutes must be one or two digits from 0 to 59, not \"3x\""},
      {"14:", "the minutes must be one or two digits from 0 to 59, not \"\""},
      {"14:+5", "the minutes must be one or two digits from 0 to 59, not \"+5\""},
      {"14  30", "the minutes must be one or two digits from 0 to 59, not \"\""},
  };
  Client c;
  for (const auto &k : cases) {
    SCOPED_TRACE(std::string("tmMTtoCT(\"") + k.text + "\")");
    EXPECT_EQ(c.Call("tmMTtoCT", {StringArg(k.text)}), PELMIRA_FAILED);
    EXPECT_EQ(c.result.type, PELMIRA_NONE);
    EXPECT_EQ(c.errmsg(),
              std::string("tmMTtoCT: \"") + k.text + "\" is not a 24-hour time: " + k.why);
  }
}

TEST(MTtoCT, BlankTextFails) {
  Client c;
  EXPECT_EQ(c.Call("tmMTtoCT", {BlankArg(PELMIRA_STRING)}), PELMIRA_FAILED);
  EXPECT_EQ(c.Call("stCTtoMT", {BlankArg(PELMIRA_TIME)}), PELMIRA_FAILED);
}

// A text is read where the caller's pointer points, so a null one is refused before that.
TEST(MTtoCT, NullTextFailsWithoutBeingRead) {
  Client c;
  pelmira_value null = StringArg("");
  null.as.string = nullptr;
  for (const char *routine : {"tmMTtoCT", "nuMTtoDT"}) {
    SCOPED_TRACE(routine);
    const bool withPlaces = std::string(routine) == "nuMTtoDT";
    EXPECT_EQ(
        withPlaces ? c.Call(routine, {null, BlankArg(PELMIRA_SMALLINT)}) : c.Call(routine, {null}),
        PELMIRA_FAILED);
    EXPECT_EQ(c.errmsg(), std::string(routine) + ": a text argument is a null pointer");
  }
}

TEST(ClockRoundTrip, MilitaryTextOfEveryMinuteReadsBackWithoutSeconds) {
  Client c;
  for (int minute = 0; minute < 24 * 60; ++minute) {
    // Seconds and milliseconds that vary with the minute, to show they are dropped.
    const Clock t{minute / 60, minute % 60, minute % 60, minute * 7 % 1000};
    SCOPED_TRACE("tmMTtoCT(stCTtoMT(" + t.Text() + "))");
    ASSERT_EQ(c.Call("stCTtoMT", {t.Arg()}), PELMIRA_OK) << c.errmsg();
    const std::string text = c.result.as.string;
    ASSERT_EQ(c.Call("tmMTtoCT", {StringArg(text.c_str())}), PELMIRA_OK) << c.errmsg();
    EXPECT_EQ(c.result.as.time, (Clock{t.h, t.m}.Milliseconds())) << "via \"" << text << "\"";
  }
}

}  // namespace
