// Sweeps over every second of the day, calling the routines directly.
#include <gtest/gtest.h>

#include <string>

#include "host/values/times.h"
#include "routines/routines.h"

namespace {

using host::Number;
using host::SmallInt;
using host::String;
using host::Time;

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Every second of the day, with milliseconds that vary from one second to the next.
Time At(int second) {
  return Time::FromMilliseconds(second * 1000LL + second * 37 % 1000);
}

TEST(ClockSweep, MilitaryTextOfEverySecondReadsBackAsItsMinute) {
  for (int second = 0; second < kSecondsPerDay; ++second) {
    const Time t = At(second);
    const String text = routines::stCTtoMT(t);
    const Time back = routines::tmMTtoCT(text);
    ASSERT_EQ(back.milliseconds(), second / 60 * 60'000)
        << "tmMTtoCT(stCTtoMT(" << String(t).value() << ")) via \"" << text.value() << "\"";
  }
}

// nuCTtoDT and tmDTtoCT are inverse to the nearest minute: 30 seconds or more rounds up,
// and 23:59:30 and later come round to midnight. At exactly 30 seconds the decimal hours
// fall a hair either side of the half minute, so either neighbour is right there.
TEST(ClockSweep, DecimalHoursOfEverySecondComeBackToTheNearestMinute) {
  for (int second = 0; second < kSecondsPerDay; ++second) {
    const Time t = At(second);
    const Number hours = routines::nuCTtoDT(t, SmallInt());
    const int back = routines::tmDTtoCT(hours, String("H")).milliseconds();
    const int down = second / 60 * 60'000, up = (down + 60'000) % Time::kMillisecondsPerDay;
    const int s = second % 60;
    const std::string input = "tmDTtoCT(nuCTtoDT(" + String(t).value() + "))";
    if (s == 30)
      ASSERT_TRUE(back == down || back == up) << input << " gave " << back << " ms";
    else
      ASSERT_EQ(back, s < 30 ? down : up) << input;
    ASSERT_EQ(routines::stDTtoMT(hours, String("H")).value(),
              std::to_string(back / 3'600'000) + ":" + std::to_string(back / 60'000 % 60) + " Hrs")
        << "stDTtoMT(nuCTtoDT(" << String(t).value() << "))";
  }
}

}  // namespace
