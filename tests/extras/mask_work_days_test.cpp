// liWorkDaysMask and daAddWorkDays through the ABI: the mask and its refusals, holidays on days
// off, the advisory without a table, the ends of the supported years, and the count under
// "1111100" held to liWorkDays itself.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "tests/support/pelmira_client.h"
#include "tests/workdays/holiday_fixture.h"

namespace extras_test {
namespace {

using host::civil::DaysFromCivil;
using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::DayArg;
using testing_support::LogicalArg;
using testing_support::LongIntArg;
using testing_support::StringArg;
using testing_support::ToYmd;
using testing_support::Ymd;
using workdays_test::HolidayRow;
using workdays_test::Iso;

class MaskWorkDaysTest : public workdays_test::InFreshDirectory {
 protected:
  // A table of "W" records, one per date.
  void List(const std::vector<int> &days) {
    std::vector<HolidayRow> rows;
    for (int d : days) rows.push_back({Iso(d), "holiday", "W"});
    workdays_test::WriteHolidayTable("SYCFHOLS.DB", rows);
  }
  long long Count(const Ymd &a, const Ymd &b, bool incl, const pelmira_value &mask) {
    const int status = c.Call(
        "liWorkDaysMask", {DateArg(a.y, a.m, a.d), DateArg(b.y, b.m, b.d), LogicalArg(incl), mask});
    EXPECT_EQ(status, PELMIRA_OK) << a << " " << b << ": " << c.errmsg();
    return c.result.as.longint;
  }
  Ymd Add(const Ymd &a, int days, const pelmira_value &mask) {
    const int status = c.Call("daAddWorkDays", {DateArg(a.y, a.m, a.d), LongIntArg(days), mask});
    EXPECT_EQ(status, PELMIRA_OK) << a << " " << days << ": " << c.errmsg();
    return ToYmd(c.result);
  }
  Client c;
};

// 1995: 16 June was a Friday, 17 June a Saturday.
TEST_F(MaskWorkDaysTest, AHolidayOnADayOffIsNotDeductedAgain) {
  List({DaysFromCivil(1995, 6, 17), DaysFromCivil(1995, 6, 19)});  // a Saturday, a Monday
  const Ymd friday{1995, 6, 16}, nextFriday{1995, 6, 23};
  ASSERT_EQ(c.Call("liWorkDays", {DateArg(1995, 6, 16), DateArg(1995, 6, 23), LogicalArg(false)}),
            PELMIRA_OK);
  EXPECT_EQ(c.result.as.longint, 3) << "liWorkDays deducts a listed Saturday too";
  EXPECT_EQ(Count(friday, nextFriday, false, StringArg("1111100")), 4);
  EXPECT_EQ(Count(friday, nextFriday, false, StringArg("1111110")), 4);  // 6 less both
  EXPECT_EQ(Count(friday, nextFriday, true, StringArg("1111110")), 5);
  EXPECT_EQ(Add(friday, 1, StringArg("1111100")), (Ymd{1995, 6, 20}));
  EXPECT_EQ(Add(friday, 1, StringArg("1111110")), (Ymd{1995, 6, 20}));
  EXPECT_TRUE(c.boxes.empty());
}

TEST_F(MaskWorkDaysTest, ABlankOrEmptyMaskIsMondayToFriday) {
  const Ymd saturday{1995, 6, 17}, end{1995, 7, 2};
  for (const pelmira_value &mask : {BlankArg(PELMIRA_STRING), StringArg("")}) {
    EXPECT_EQ(Count(saturday, end, true, mask), 10);
    EXPECT_EQ(Add(saturday, 0, mask), (Ymd{1995, 6, 19}));
  }
}

TEST_F(MaskWorkDaysTest, RefusesAMaskThatIsNotSevenZerosAndOnes) {
  List({});
  for (const char *mask : {"11111", "11111000", "111110x", "1111 00", "1111100\n", "MonTueW"}) {
    const std::string why = std::string("stMask \"") + mask +
                            "\" is not a week mask: write seven 0s and 1s from Monday to Sunday, "
                            "1 for a working day (\"1111100\" works Monday to Friday)";
    EXPECT_EQ(c.Call("liWorkDaysMask", {DateArg(1995, 6, 1), DateArg(1995, 6, 30),
                                        LogicalArg(false), StringArg(mask)}),
              PELMIRA_FAILED)
        << mask;
    EXPECT_EQ(c.errmsg(), "liWorkDaysMask: " + why);
    EXPECT_EQ(c.Call("daAddWorkDays", {DateArg(1995, 6, 1), LongIntArg(3), StringArg(mask)}),
              PELMIRA_FAILED)
        << mask;
    EXPECT_EQ(c.errmsg(), "daAddWorkDays: " + why);
  }
}

TEST_F(MaskWorkDaysTest, AMaskWithNoWorkingDayCountsNoneAndMovesNowhere) {
  EXPECT_EQ(Count({1995, 6, 1}, {1995, 6, 30}, true, StringArg("0000000")), 0);
  EXPECT_TRUE(c.boxes.empty()) << "nothing to deduct, so no table is looked for";
  EXPECT_EQ(c.Call("daAddWorkDays", {DateArg(1995, 6, 1), LongIntArg(0), StringArg("0000000")}),
            PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "daAddWorkDays: stMask \"0000000\" has no working day, so no date is working days "
            "away");
}

TEST_F(MaskWorkDaysTest, WithoutATableBothGiveTheAdvisoryAndDeductNothing) {
  EXPECT_EQ(Count({1995, 12, 22}, {1995, 12, 29}, false, StringArg("1111100")), 5);
  EXPECT_EQ(Add({1995, 12, 22}, 1, StringArg("1111100")), (Ymd{1995, 12, 25}));
  ASSERT_EQ(c.boxes.size(), 2u);
  for (const auto &box : c.boxes) {
    EXPECT_EQ(box.title, "Advisory Notice");
    EXPECT_EQ(box.text, "Holidays will not be calculated.");
  }
  EXPECT_EQ(Count({1995, 12, 29}, {1995, 12, 22}, false, StringArg("1111100")), 0);
  EXPECT_EQ(c.boxes.size(), 2u) << "an empty span looks for no table";
}

// numpy's busday_offset with roll="forward": a start on a day off moves to the next working
// day first, whichever way the count then goes.
TEST_F(MaskWorkDaysTest, AddingRollsAStartOnADayOffForwardFirst) {
  // Christmas week 1995 listed from Monday 25 to Friday 29 December.
  std::vector<int> christmas;
  for (unsigned d = 25; d <= 29; ++d) christmas.push_back(DaysFromCivil(1995, 12, d));
  List(christmas);
  const pelmira_value weekdays = StringArg("1111100");
  const struct {
    Ymd from;
    int days;
    Ymd to;
  } cases[] = {
      {{1995, 6, 17}, 0, {1995, 6, 19}},     // Saturday rolls to Monday
      {{1995, 6, 17}, -1, {1995, 6, 16}},    // then back to the Friday before
      {{1995, 6, 17}, 1, {1995, 6, 20}},     //
      {{1995, 6, 16}, 0, {1995, 6, 16}},     // a working day stays
      {{1995, 6, 16}, 5, {1995, 6, 23}},     // a week on
      {{1995, 6, 16}, -10, {1995, 6, 2}},    // two weeks back
      {{1995, 12, 22}, 1, {1996, 1, 1}},     // over the listed week
      {{1995, 12, 25}, 0, {1996, 1, 1}},     // a listed start rolls past the list
      {{1995, 12, 27}, -1, {1995, 12, 22}},  // rolls forward, then back over it
      {{1996, 1, 1}, -1, {1995, 12, 22}},    //
      {{1995, 12, 1}, 20, {1996, 1, 5}},     // 20 working days, 5 of them made up
  };
  for (const auto &k : cases)
    EXPECT_EQ(Add(k.from, k.days, weekdays), k.to) << k.from << " " << k.days;
  EXPECT_EQ(Add({1995, 6, 18}, 0, StringArg("0000001")), (Ymd{1995, 6, 18}));  // Sunday only
  EXPECT_EQ(Add({1995, 6, 18}, 2, StringArg("0000001")), (Ymd{1995, 7, 2}));
}

TEST_F(MaskWorkDaysTest, AddingPastTheSupportedYearsFails) {
  List({});
  const struct {
    Ymd from;
    int days;
    const char *why;
  } cases[] = {
      {{32767, 12, 29}, 5, "year 32768 is outside the supported years 1 to 32767"},
      {{32767, 12, 30}, 0, "year 32768 is outside the supported years 1 to 32767"},  // the roll
      {{1, 1, 2}, -5, "year 0 is outside the supported years 1 to 32767"},
      {{1995, 6, 16}, INT_MAX, "the date lies far outside the supported years 1 to 32767"},
      {{1995, 6, 16}, INT_MIN, "the date lies far outside the supported years 1 to 32767"},
  };
  for (const auto &k : cases) {
    EXPECT_EQ(c.Call("daAddWorkDays", {DateArg(k.from.y, k.from.m, k.from.d), LongIntArg(k.days),
                                       StringArg("1111100")}),
              PELMIRA_FAILED)
        << k.from << " " << k.days;
    EXPECT_EQ(c.errmsg(), std::string("daAddWorkDays: ") + k.why) << k.from << " " << k.days;
  }
  EXPECT_EQ(Add({32767, 12, 27}, 2, StringArg("1111100")), (Ymd{32767, 12, 29}));
  // A start on the last weekend rolls past the end of the supported years and comes back.
  EXPECT_EQ(Add({32767, 12, 30}, -1, StringArg("1111100")), (Ymd{32767, 12, 29}));
  EXPECT_EQ(Add({1, 1, 1}, 0, StringArg("1111100")), (Ymd{1, 1, 1}));
}

TEST_F(MaskWorkDaysTest, BlankArgumentsFailNamingWhatIsMissing) {
  List({});
  EXPECT_EQ(c.Call("daAddWorkDays",
                   {DateArg(1995, 6, 16), BlankArg(PELMIRA_LONGINT), StringArg("1111100")}),
            PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(), "daAddWorkDays: no number of working days given: liDays is blank");
  EXPECT_EQ(c.Call("liWorkDaysMask", {DateArg(1995, 6, 16), DateArg(1995, 6, 23),
                                      BlankArg(PELMIRA_LOGICAL), StringArg("1111100")}),
            PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "liWorkDaysMask: no choice given: ynInclDate1 is blank (True counts the start date)");
  EXPECT_EQ(Count({1995, 6, 16}, {1995, 6, 16}, false, StringArg("1111100")), 0);
}

// Under "1111100" and with every listed date on a weekday the mask's count is liWorkDays'.
TEST_F(MaskWorkDaysTest, MondayToFridayCountsAsLiWorkDaysWhenHolidaysFallOnWeekdays) {
  std::mt19937 random(14);
  std::vector<int> listed;
  const int from = DaysFromCivil(1990, 1, 1);
  for (int d = from; d < DaysFromCivil(2000, 1, 1); d += 1 + static_cast<int>(random() % 40))
    if (host::civil::WeekdayFromDays(d) % 6 != 0) listed.push_back(d);
  List(listed);
  for (int i = 0; i < 2000; ++i) {
    const int a = from - 100 + static_cast<int>(random() % 4000);
    const int b = a - 10 + static_cast<int>(random() % (i % 2 ? 40 : 3000));
    const bool incl = random() % 2;
    ASSERT_EQ(c.Call("liWorkDays", {DayArg(a), DayArg(b), LogicalArg(incl)}), PELMIRA_OK);
    const int want = c.result.as.longint;
    ASSERT_EQ(c.Call("liWorkDaysMask", {DayArg(a), DayArg(b), LogicalArg(incl), StringArg("")}),
              PELMIRA_OK);
    EXPECT_EQ(c.result.as.longint, want) << Iso(a) << " " << Iso(b) << " " << incl;
  }
}

}  // namespace
}  // namespace extras_test
