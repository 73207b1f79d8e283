// siWeekNum through the library's ABI.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/pelmira_client.h"

namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::Describe;
using testing_support::StringArg;
using testing_support::Ymd;

struct WeekCase {
  Ymd date;
  const char *weekend;
  int16_t week;
};

std::string Input(const WeekCase &k) {
  std::ostringstream os;
  os << "siWeekNum(" << k.date << ", \"" << k.weekend << "\")";
  return os.str();
}

// 1 January 1995 was a Sunday, 1996 a Monday, 1992 a Wednesday, 1998 a Thursday.
constexpr WeekCase kCases[] = {
    {{1995, 5, 15}, "7", 20},
    {{1995, 5, 15}, "1", 21},
    {{1995, 5, 15}, "2", 20},
    // Week 1 of one day, with weeks ending on Sunday.
    {{1995, 1, 1}, "1", 1},
    {{1995, 1, 2}, "1", 2},
    // Week 1 of seven days, with weeks ending on Saturday.
    {{1995, 1, 1}, "7", 1},
    {{1995, 1, 7}, "7", 1},
    {{1995, 1, 8}, "7", 2},
    {{1995, 12, 30}, "7", 52},
    // Week 53 ends in January of the next year: week 1.
    {{1995, 12, 31}, "7", 1},
    {{1998, 12, 31}, "6", 1},
    // Week 53 ends on the date itself or later in December: kept.
    {{1995, 12, 31}, "1", 53},
    {{1996, 12, 29}, "2", 53},
    {{1996, 12, 30}, "2", 53},
    {{1996, 12, 31}, "3", 53},
    // 31 December of a leap year whose 1 January is a week-ending day: 54, not 1.
    {{1996, 12, 31}, "2", 54},
    {{1992, 12, 31}, "4", 54},
    // The ends of the supported years; 31 December 32767 has no next day to walk to.
    {{1, 1, 1}, "7", 1},
    {{32767, 12, 31}, "1", 53},  // a Sunday
    {{32767, 12, 31}, "2", 1},
    {{32767, 12, 31}, "7", 1},
};

TEST(WeekNumber, GivesTheWeekOfTheYearForTheChosenWeekEndingDay) {
  Client c;
  for (const WeekCase &k : kCases) {
    SCOPED_TRACE(Input(k));
    ASSERT_EQ(c.Call("siWeekNum", {DateArg(k.date.y, k.date.m, k.date.d), StringArg(k.weekend)}),
              PELMIRA_OK)
        << c.errmsg();
    ASSERT_EQ(c.result.type, PELMIRA_SMALLINT);
    EXPECT_EQ(c.result.as.smallint, k.week);
  }
}

// Each case on an opening of its own, so that every call is the one that fills the table.
TEST(WeekNumber, FirstCallOfAnOpeningGivesTheSameWeekAsLaterCalls) {
  for (const WeekCase &k : kCases) {
    SCOPED_TRACE(Input(k));
    Client c;
    for (int call = 1; call <= 2; ++call) {
      ASSERT_EQ(c.Call("siWeekNum", {DateArg(k.date.y, k.date.m, k.date.d), StringArg(k.weekend)}),
                PELMIRA_OK)
          << "call " << call << ": " << c.errmsg();
      EXPECT_EQ(c.result.as.smallint, k.week) << "call " << call;
    }
  }
}

TEST(WeekNumber, WeekEndingTextThatIsNoDayFailsNamingTheTextAndTheDaysAccepted) {
  const char *texts[] = {"0", "8", "17", "11", " 1", "1 ", "", "a", "+1", "\xc3\xa9"};
  Client c;
  for (const char *text : texts) {
    SCOPED_TRACE(std::string("stWeekend \"") + text + "\"");
    ASSERT_EQ(c.Call("siWeekNum", {DateArg(1995, 5, 15), StringArg(text)}), PELMIRA_FAILED)
        << Describe(c.result);
    EXPECT_EQ(c.errmsg(), std::string("siWeekNum: stWeekend \"") + text +
                              "\" is not a week-ending day: expected \"1\" (Sunday) to \"7\" "
                              "(Saturday)");
    EXPECT_EQ(c.result.type, PELMIRA_NONE);
  }
  ASSERT_EQ(c.Call("siWeekNum", {DateArg(1995, 5, 15), StringArg("7")}), PELMIRA_OK)
      << "after the failures: " << c.errmsg();
  EXPECT_EQ(c.result.as.smallint, 20);
  EXPECT_TRUE(c.boxes.empty());
}

TEST(WeekNumber, BlankArgumentsFailByName) {
  Client c;
  ASSERT_EQ(c.Call("siWeekNum", {DateArg(1995, 5, 15), BlankArg(PELMIRA_STRING)}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "siWeekNum: no week-ending day given: stWeekend is blank; expected \"1\" (Sunday) "
            "to \"7\" (Saturday)");
  ASSERT_EQ(c.Call("siWeekNum", {BlankArg(PELMIRA_DATE), StringArg("7")}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(), "siWeekNum: no date given: daDate is blank");
}

}  // namespace
