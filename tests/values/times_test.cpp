#include <gtest/gtest.h>

#include "host/values/texts.h"
#include "host/values/times.h"
#include "tests/values/failure_of.h"

namespace host {
namespace {

using values_test::ExpectRefused;
using values_test::Refused;

TEST(TimeText, ReadsTheTwelveHourForm) {
  struct Case {
    const char *text;
    int hour, minute, second, ms;
  };
  const Case cases[] = {
      {"9:5:00 AM", 9, 5, 0, 0},        {"0:30:00 AM", 0, 30, 0, 0},
      {"12:00:00 AM", 0, 0, 0, 0},      {"12:00:00 PM", 12, 0, 0, 0},
      {"12:59:59 AM", 0, 59, 59, 0},    {"11:59:59 PM", 23, 59, 59, 0},
      {"1:00:00 PM", 13, 0, 0, 0},      {"09:05:00 AM", 9, 5, 0, 0},
      {"2:5:9 PM", 14, 5, 9, 0},        {"2:05 pm", 14, 5, 0, 0},
      {"9:05:00   aM", 9, 5, 0, 0},     {"2:05:09.250 PM", 14, 5, 9, 250},
      {"2:05:09.25 PM", 14, 5, 9, 250}, {"2:05:09.5 AM", 2, 5, 9, 500},
      {"0:00:00 am", 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    const Time t{String(c.text)};
    EXPECT_EQ(t, Time::FromParts(c.hour, c.minute, c.second, c.ms)) << "text: " << c.text;
  }
}

TEST(TimeText, RefusesOtherTextAndSaysWhy) {
  const Refused cases[] = {
      {"13:00:00 PM", "\"13:00:00 PM\" is not a time: there is no hour 13 on a 12-hour clock",
       true},
      {"9:60:00 AM", "\"9:60:00 AM\" is not a time: there is no minute 60", true},
      {"9:00:60 AM", "there is no second 60"},
      {"0:30:00 PM", "hour 0 is read only with AM"},
      {"14:30", "\"14:30\" is not a time: expected h:mm:ss AM or PM, as in 2:05:09 PM", true},
      {"", "the text is empty"},
      {"9:00:00AM", "expected h:mm:ss AM or PM"},
      {"9:00:00 XM", "expected h:mm:ss AM or PM"},
      {"9:00:00 A", "expected h:mm:ss AM or PM"},
      {"9:00:00 AM ", "expected h:mm:ss AM or PM"},
      {" 9:00:00 AM", "expected h:mm:ss AM or PM"},
      {"9:00:00 A.M.", "expected h:mm:ss AM or PM"},
      {"9:00:00 AMX", "expected h:mm:ss AM or PM"},
      {"9:000:00 AM", "expected h:mm:ss AM or PM"},
      {"123:00 AM", "expected h:mm:ss AM or PM"},
      {"9 AM", "expected h:mm:ss AM or PM"},
      {"9: AM", "expected h:mm:ss AM or PM"},
      {"9:00:00.1234 AM", "expected h:mm:ss AM or PM"},
      {"9:00:00. AM", "expected h:mm:ss AM or PM"},
      {"-9:00:00 AM", "expected h:mm:ss AM or PM"},
      {"9:00:00\tAM", "expected h:mm:ss AM or PM"},
  };
  for (const Refused &c : cases) ExpectRefused(c, [&] { Time{String(c.input)}; });
}

TEST(TimeText, WritesTwelveHourTextWithTwoDigitMinutesAndSeconds) {
  struct Case {
    int hour, minute, second, ms;
    const char *text;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "12:00:00 AM"},      {0, 30, 5, 0, "12:30:05 AM"}, {9, 5, 0, 0, "9:05:00 AM"},
      {11, 59, 59, 0, "11:59:59 AM"},   {12, 0, 0, 0, "12:00:00 PM"}, {14, 5, 9, 250, "2:05:09 PM"},
      {23, 59, 59, 999, "11:59:59 PM"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(String(Time::FromParts(c.hour, c.minute, c.second, c.ms)).value(), c.text) << c.text;
}

// The clock routines split the text at ": " into hour, minutes, seconds and marker and read
// texts back with Time(text), so every second of the day must survive both.
TEST(TimeText, EverySecondOfTheDayRoundTripsInFourPieces) {
  for (int s = 0; s < 86'400; ++s) {
    const Time t = Time::FromMilliseconds(s * 1000LL);
    const String text(t);
    ASSERT_EQ(Time(text), t) << text.value();
    const Pieces pieces = BreakApart(text, ": ");
    ASSERT_EQ(pieces.Size(), 4) << text.value();
    ASSERT_EQ(Size(pieces[2]), 2) << text.value();
    ASSERT_EQ(Size(pieces[3]), 2) << text.value();
  }
}

TEST(Time, PartsAndDifference) {
  const Time t = Time::FromParts(14, 5, 9, 250);
  EXPECT_EQ(Hour(t), 14);
  EXPECT_EQ(Minute(t), 5);
  EXPECT_EQ(Second(t), 9);
  EXPECT_EQ(Millisecond(t), 250);
  EXPECT_EQ(t.milliseconds(), ((14 * 60 + 5) * 60 + 9) * 1000 + 250);
  const Time nine = Time::FromParts(9, 0, 0), half_past_five = Time::FromParts(17, 30, 0);
  EXPECT_EQ(half_past_five - nine, 30'600'000);
  EXPECT_EQ(nine - half_past_five, -30'600'000);
  EXPECT_LT(nine, half_past_five);
}

TEST(Time, RefusesPartsOutsideTheDay) {
  struct Case {
    Refused refused;
    std::function<void()> action;
  };
  const Case cases[] = {
      {{"hour 24", "there is no hour 24", true}, [] { Time::FromParts(24, 0, 0); }},
      {{"minute -1", "there is no minute -1", true}, [] { Time::FromParts(1, -1, 0); }},
      {{"second 60", "there is no second 60", true}, [] { Time::FromParts(1, 0, 60); }},
      {{"ms 1000", "there is no millisecond 1000", true}, [] { Time::FromParts(1, 0, 0, 1000); }},
      {{"ms -1", "-1 milliseconds is not a time of day"}, [] { Time::FromMilliseconds(-1); }},
      {{"ms 86400000", "86400000 milliseconds is not a time of day"},
       [] { Time::FromMilliseconds(86'400'000); }},
  };
  for (const Case &c : cases) ExpectRefused(c.refused, c.action);
  EXPECT_EQ(Time::FromMilliseconds(86'399'999), Time::FromParts(23, 59, 59, 999));
}

}  // namespace
}  // namespace host
