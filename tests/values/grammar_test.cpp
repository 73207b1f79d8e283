// The shared readers and their named forms: which texts each form takes and what they give,
// and which fault a refused text has.
#include "host/values/grammar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "host/values/civil.h"

namespace host::grammar {
namespace {

struct DateCase {
  const char *forms;  // the name of the form or set, for the failure message
  std::span<const DateForm> set;
  const char *text;
  DateFault fault;
  int y = 0;
  unsigned m = 0, d = 0;
};

constexpr DateForm kOne[][1] = {{kMonthDayYear},          {kYearMonthDay}, {kMonthDayFourDigitYear},
                                {kFourDigitYearMonthDay}, {kIsoDate},      {kMonthDayWindowedYear}};

TEST(ReadDate, EachFormTakesItsTextsAndRefusesOthers) {
  using enum DateFault;
  const DateCase cases[] = {
      {"kMonthDayYear", kOne[0], "6/18/1995", kNone, 1995, 6, 18},
      {"kMonthDayYear", kOne[0], "5/31/95", kNone, 95, 5, 31},
      {"kMonthDayYear", kOne[0], "06/18/01995", kNone, 1995, 6, 18},
      {"kMonthDayYear", kOne[0], "1995-06-18", kShape},
      {"kYearMonthDay", kOne[1], "95-1-1", kNone, 95, 1, 1},
      {"kYearMonthDay", kOne[1], "6/18/1995", kShape},
      {"kMonthDayFourDigitYear", kOne[2], "12/25/2024", kNone, 2024, 12, 25},
      {"kMonthDayFourDigitYear", kOne[2], "12/25/24", kShape},
      {"kMonthDayFourDigitYear", kOne[2], "12/25/02024", kTooManyDigits},
      {"kFourDigitYearMonthDay", kOne[3], "2024-1-5", kNone, 2024, 1, 5},
      {"kFourDigitYearMonthDay", kOne[3], "24-12-25", kShape},
      {"kIsoDate", kOne[4], "1995-06-18", kNone, 1995, 6, 18},
      {"kIsoDate", kOne[4], "1995-6-18", kShape},
      {"kMonthDayWindowedYear", kOne[5], "6/18/95", kNone, 1995, 6, 18},
      {"kMonthDayWindowedYear", kOne[5], "1/1/49", kNone, 2049, 1, 1},
      {"kMonthDayWindowedYear", kOne[5], "1/1/50", kNone, 1950, 1, 1},
      {"kMonthDayWindowedYear", kOne[5], "2/29/00", kNone, 2000, 2, 29},
      {"kMonthDayWindowedYear", kOne[5], "2/29/99", kNoSuchDay},
      {"kMonthDayWindowedYear", kOne[5], "6/18/1995", kTooManyDigits},
      {"kCommandLineDates", kCommandLineDates, "1995-05-31", kNone, 1995, 5, 31},
      {"kCommandLineDates", kCommandLineDates, "5/31/1995", kNone, 1995, 5, 31},
      {"kCommandLineDates", kCommandLineDates, "123456-01-01", kTooManyDigits},
      {"kCommandLineDates", kCommandLineDates, "31.5.1995", kShape},
      {"kHolidayFileDates", kHolidayFileDates, "2023-02-29", kNoSuchDay},
      {"kHolidayFileDates", kHolidayFileDates, "1/1/24", kShape},
      {"kWorkbenchDates", kWorkbenchDates, "12/31/99", kNone, 1999, 12, 31},
      {"kWorkbenchDates", kWorkbenchDates, "1/2/2003", kNone, 2003, 1, 2},
      {"kWorkbenchDates", kWorkbenchDates, "2003-01-02", kNone, 2003, 1, 2},
      {"kWorkbenchDates", kWorkbenchDates, "1/2/003", kTooManyDigits},
      {"kWorkbenchDates", kWorkbenchDates, "", kShape},
      {"kSqlDates", kSqlDates, "0001-01-01", kNone, 1, 1, 1},
      {"kSqlDates", kSqlDates, "32767-12-31", kNone, 32767, 12, 31},
      {"kSqlDates", kSqlDates, "2024-1-31", kShape},
      {"kSqlDates", kSqlDates, "95-01-31", kShape},
      {"kSqlDates", kSqlDates, "2024-01-31 12:00:00", kShape},
      {"kSqlDates", kSqlDates, "32768-01-01", kNoSuchDay},
  };
  for (const DateCase &c : cases) {
    const DateReading r = ReadDate(c.text, c.set);
    EXPECT_EQ(r.fault, c.fault) << c.forms << " \"" << c.text << "\"";
    if (c.fault == kNone && r.fault == kNone) {
      EXPECT_EQ(r.days, civil::DaysFromCivil(c.y, c.m, c.d)) << c.forms << " " << c.text;
    }
  }
}

TEST(ReadDate, TextsShapedLikeAnIsoDateReadAsThePatternReadsThem) {
  // A text of exactly the shape 1995-05-31 is read without walking the pattern when the first
  // form is %Y-%M-%D. Put behind a form that never fits it, the same text is read by the walk:
  // the two readings must agree in every part, days and faults alike.
  constexpr DateForm kWalked[] = {kMonthDayYear, kYearMonthDay};
  std::vector<std::string> texts;
  char text[11];
  for (const int y : {0, 1, 1582, 1900, 1995, 2000, 2024, 9999})
    for (int m = 0; m <= 13; ++m)
      for (int d = 0; d <= 32; ++d) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
        texts.push_back(text);
      }
  for (std::size_t at = 0; at < 10; ++at)
    for (const char c : {'/', '-', 'a', ' ', '0', '9', '\0', '\x80'}) {
      std::string changed = "1995-05-31";
      changed[at] = c;
      texts.push_back(changed);
    }
  for (const std::string &t : texts) {
    const DateReading fast = ReadDate(t, kCommandLineDates), walked = ReadDate(t, kWalked);
    EXPECT_EQ(fast.fault, walked.fault) << '"' << t << '"';
    EXPECT_EQ(fast.field, walked.field) << '"' << t << '"';
    EXPECT_EQ(fast.most, walked.most) << '"' << t << '"';
    EXPECT_EQ(fast.year, walked.year) << '"' << t << '"';
    EXPECT_EQ(fast.month, walked.month) << '"' << t << '"';
    EXPECT_EQ(fast.day, walked.day) << '"' << t << '"';
    EXPECT_EQ(fast.days, walked.days) << '"' << t << '"';
  }
}

TEST(ReadDate, ProblemsSayWhichFieldOrDayIsWrong) {
  const struct {
    std::span<const DateForm> set;
    const char *text;
    const char *why;
  } cases[] = {
      {kOne[0], "001/1/1995", "the month has more than two digits"},
      {kOne[0], "1/1/123456789012345678901234567890", "the year has more than five digits"},
      {kOne[2], "1/1/10000", "the year has more than four digits"},
      {kOne[0], "2/30/1995", "February 1995 has no day 30"},
      {kOne[0], "13/1/1995", "there is no month 13"},
      {kOne[5], "2/29/99", "February 1999 has no day 29"},
      {kOne[0], "1/1/0", "year 0 is outside the supported years 1 to 32767"},
      {kOne[0], "5/31", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(DateProblem(ReadDate(c.text, c.set)), c.why) << c.text;
}

TEST(ReadTime, EachFormTakesItsTextsAndRefusesOthers) {
  using enum TimeFault;
  constexpr TimeForm kTwelve[] = {kTwelveHourText};
  const struct {
    const char *forms;
    std::span<const TimeForm> set;
    const char *text;
    TimeFault fault;
    int32_t ms = 0;
  } cases[] = {
      {"kTwelveHourText", kTwelve, "9:5 am", kNone, 32'700'000},
      {"kTwelveHourText", kTwelve, "2:05:09.25 PM", kNone, 50'709'250},
      {"kTwelveHourText", kTwelve, "12:00:00 AM", kNone, 0},
      {"kTwelveHourText", kTwelve, "2:05PM", kShape},
      {"kTwelveHourText", kTwelve, "14:30", kShape},
      {"kTwelveHourText", kTwelve, "0:30 PM", kNoSuchHour},
      {"kCommandLineTimes", kCommandLineTimes, "2:30PM", kNone, 52'200'000},
      {"kCommandLineTimes", kCommandLineTimes, "23:59:59.999", kNone, 86'399'999},
      {"kCommandLineTimes", kCommandLineTimes, "10:00:00.5", kNone, 36'000'500},
      {"kCommandLineTimes", kCommandLineTimes, "2:3 PM", kShape},
      {"kCommandLineTimes", kCommandLineTimes, "24:00", kNoSuchHour},
      {"kCommandLineTimes", kCommandLineTimes, "12:00:60", kNoSuchSecond},
      {"kWorkbenchTimes", kWorkbenchTimes, "14:30:15", kNone, 52'215'000},
      {"kWorkbenchTimes", kWorkbenchTimes, "9:5 am", kNone, 32'700'000},
      {"kWorkbenchTimes", kWorkbenchTimes, "14:5", kShape},
      {"kWorkbenchTimes", kWorkbenchTimes, "14:30:15.5", kShape},
      {"kWorkbenchTimes", kWorkbenchTimes, "9:05am", kShape},
      {"kWorkbenchTimes", kWorkbenchTimes, "9:60", kNoSuchMinute},
      {"kSqlTimes", kSqlTimes, "23:59:59.999", kNone, 86'399'999},
      {"kSqlTimes", kSqlTimes, "00:00", kNone, 0},
      {"kSqlTimes", kSqlTimes, "2:30 PM", kShape},
  };
  for (const auto &c : cases) {
    const TimeReading r = ReadTime(c.text, c.set);
    EXPECT_EQ(r.fault, c.fault) << c.forms << " \"" << c.text << "\"";
    if (c.fault == kNone) {
      EXPECT_EQ(r.milliseconds, c.ms) << c.forms << " " << c.text;
    }
  }
}

TEST(ReadTime, ProblemsNameTheClock) {
  const struct {
    const char *text;
    const char *why;
  } cases[] = {
      {"24:00", "there is no hour 24"},
      {"13:00 PM", "there is no hour 13 on a 12-hour clock"},
      {"0:30 PM", "there is no hour 0 on a 12-hour clock"},
      {"12:60", "there is no minute 60"},
      {"x", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TimeProblem(ReadTime(c.text, kCommandLineTimes)), c.why) << c.text;
}

TEST(ReadNumber, TheExponentIsAnOptionAndMagnitudesAreTold) {
  using enum NumberFault;
  const struct {
    NumberForm form;
    const char *text;
    NumberFault fault;
    double value = 0;
  } cases[] = {
      {kDecimal, "1.5E-3", kNone, 0.0015}, {kDecimal, "-.25", kNone, -0.25},
      {kDecimal, "5.", kNone, 5},          {kPlainDecimal, "-.25", kNone, -0.25},
      {kPlainDecimal, "1e3", kShape},      {kDecimal, "1e", kShape},
      {kDecimal, "1,5", kShape},           {kDecimal, "", kShape},
      {kDecimal, "1e400", kTooLarge},      {kDecimal, "-0.001e312", kTooLarge},
      {kDecimal, "1e-400", kTooSmall, 0},  {kDecimal, "-1e-400", kTooSmall, -0.0},
  };
  for (const auto &c : cases) {
    const NumberReading r = ReadNumber(c.text, c.form);
    EXPECT_EQ(r.fault, c.fault) << c.text;
    if (c.fault == kNone || c.fault == kTooSmall) {
      EXPECT_EQ(r.value, c.value) << c.text;
      EXPECT_EQ(std::signbit(r.value), std::signbit(c.value)) << c.text;
    }
  }
}

TEST(ReadWhole, KeepsToItsRangeWithoutOverflow) {
  using enum WholeFault;
  const struct {
    const char *text;
    long long least, most;
    WholeFault fault;
    long long value = 0;
  } cases[] = {
      {"-12", -32768, 32767, kNone, -12},
      {"+7", -32768, 32767, kNone, 7},
      {"0000000000000000000000032767", -32768, 32767, kNone, 32767},
      {"40000", -32768, 32767, kOutOfRange},
      {"99999999999999999999999", INT32_MIN, INT32_MAX, kOutOfRange},
      {"-99999999999999999999999", INT32_MIN, INT32_MAX, kOutOfRange},
      // Every long long, the nineteen-digit ones included, reads exactly.
      {"4194582112859469366", LLONG_MIN, LLONG_MAX, kNone, 4194582112859469366},
      {"9223372036854775807", LLONG_MIN, LLONG_MAX, kNone, LLONG_MAX},
      {"-9223372036854775808", LLONG_MIN, LLONG_MAX, kNone, LLONG_MIN},
      {"9223372036854775808", LLONG_MIN, LLONG_MAX, kOutOfRange},
      {"-9223372036854775809", LLONG_MIN, LLONG_MAX, kOutOfRange},
      {"1.5", -32768, 32767, kShape},
      {"+-1", -32768, 32767, kShape},
      {"", -32768, 32767, kShape},
  };
  for (const auto &c : cases) {
    const WholeReading r = ReadWhole(c.text, c.least, c.most);
    EXPECT_EQ(r.fault, c.fault) << c.text;
    if (c.fault == kNone) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace host::grammar
