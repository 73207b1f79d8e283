// The opening's tables that siWeekNum and stAbrDOM fill on first use, observed on a
// routines::Opening held directly.
#include <gtest/gtest.h>

#include <string>

#include "host/values/dates.h"
#include "routines/routines.h"

namespace {

using host::Date;
using host::Number;
using host::String;
using routines::Opening;

// The factor for weeks ending on weekday w when 1 January falls on weekday j, by row j and
// column w (1 Sunday .. 7 Saturday).
constexpr int kFactors[7][7] = {
    {12, 11, 10, 9, 8, 7, 6}, {6, 12, 11, 10, 9, 8, 7}, {7, 6, 12, 11, 10, 9, 8},
    {8, 7, 6, 12, 11, 10, 9}, {9, 8, 7, 6, 12, 11, 10}, {10, 9, 8, 7, 6, 12, 11},
    {11, 10, 9, 8, 7, 6, 12},
};

const Date kMay15th1995 = Date::FromCivil(1995, 5, 15);  // 1 January 1995 was a Sunday

int Week(Opening &lib, const Date &date, const char *weekend) {
  return routines::siWeekNum(lib, date, String(weekend)).value();
}

TEST(FactorTable, FirstWeekNumberCallFillsAll49Factors) {
  Opening lib(nullptr);
  ASSERT_EQ(lib.dyFactor.Size(), 0) << "an opening starts with an empty table";
  EXPECT_EQ(Week(lib, kMay15th1995, "7"), 20);
  ASSERT_EQ(lib.dyFactor.Size(), 49);
  for (int j = 1; j <= 7; ++j) {
    for (int w = 1; w <= 7; ++w) {
      const std::string key = std::to_string(j) + std::to_string(w);
      ASSERT_TRUE(lib.dyFactor.contains(key)) << "key \"" << key << "\"";
      EXPECT_EQ(lib.dyFactor[key].value(), kFactors[j - 1][w - 1]) << "key \"" << key << "\"";
    }
  }
}

// A factor moved by 7 moves the week by one: the changed entry shows whether a call
// refilled the table.
TEST(FactorTable, LaterCallsOfTheSameOpeningReadTheTableWithoutRefillingIt) {
  Opening lib(nullptr);
  ASSERT_EQ(Week(lib, kMay15th1995, "7"), 20);
  lib.dyFactor.Set("17", Number(13));
  EXPECT_EQ(Week(lib, kMay15th1995, "7"), 21) << "the second call refilled the table";
  EXPECT_EQ(Week(lib, kMay15th1995, "1"), 21);
  EXPECT_EQ(lib.dyFactor["17"].value(), 13);
}

// 15 May 1995 is day 135: the week is Int((135 + factor) / 7), whatever number the entry holds.
TEST(FactorTable, AFactorThatIsNoWholeNumberStillTruncatesTheQuotient) {
  struct Case {
    double factor;
    int week;
  } const cases[] = {{4.6, 19}, {5, 20}, {-0.5, 19}, {-135, 0}, {-141.5, 0}, {-142.5, -1}};
  for (const Case &c : cases) {
    Opening lib(nullptr);
    ASSERT_EQ(Week(lib, kMay15th1995, "7"), 20);
    lib.dyFactor.Set("17", Number(c.factor));
    EXPECT_EQ(Week(lib, kMay15th1995, "7"), c.week) << "factor " << c.factor;
  }
  Opening lib(nullptr);
  ASSERT_EQ(Week(lib, kMay15th1995, "7"), 20);
  lib.dyFactor.Set("17", Number(1e12));
  EXPECT_THROW(Week(lib, kMay15th1995, "7"), host::Failure) << "beyond a small integer";
}

TEST(FactorTable, WeekEndingTextWithoutAnEntryRefillsTheTableAndFails) {
  Opening lib(nullptr);
  ASSERT_EQ(Week(lib, kMay15th1995, "7"), 20);
  lib.dyFactor.Set("17", Number(13));
  EXPECT_THROW(Week(lib, kMay15th1995, "8"), host::Failure);
  EXPECT_EQ(lib.dyFactor["17"].value(), 6) << "the failed probe did not refill the table";
  EXPECT_EQ(lib.dyFactor.Size(), 49);
}

TEST(FactorTable, ANewOpeningFillsItsOwnTableAgain) {
  {
    Opening first(nullptr);
    ASSERT_EQ(Week(first, kMay15th1995, "7"), 20);
    ASSERT_EQ(first.dyFactor.Size(), 49);
  }
  Opening second(nullptr);
  ASSERT_EQ(second.dyFactor.Size(), 0);
  EXPECT_EQ(Week(second, kMay15th1995, "7"), 20);
  EXPECT_EQ(second.dyFactor.Size(), 49);
}

TEST(NameTables, FirstSpelledDateCallFillsBothTables) {
  const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  const char *days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                        "Thursday", "Friday", "Saturday"};
  Opening lib(nullptr);
  for (std::size_t i = 1; i <= 12; ++i) ASSERT_FALSE(lib.ayFullMth[i].IsAssigned()) << i;
  for (std::size_t i = 1; i <= 7; ++i) ASSERT_FALSE(lib.ayFullDay[i].IsAssigned()) << i;

  // "DAY" uses neither table; the first call fills both all the same.
  EXPECT_EQ(routines::stAbrDOM(lib, Date::FromCivil(1995, 6, 18), String("DAY")).value(), "18th");
  for (std::size_t i = 1; i <= 12; ++i) {
    ASSERT_TRUE(lib.ayFullMth[i].IsAssigned()) << "ayFullMth[" << i << "]";
    EXPECT_EQ(lib.ayFullMth[i].value(), months[i - 1]);
  }
  for (std::size_t i = 1; i <= 7; ++i) {
    ASSERT_TRUE(lib.ayFullDay[i].IsAssigned()) << "ayFullDay[" << i << "]";
    EXPECT_EQ(lib.ayFullDay[i].value(), days[i - 1]);
  }
}

TEST(NameTables, LaterCallsOfTheSameOpeningReuseTheNames) {
  Opening lib(nullptr);
  const Date sunday = Date::FromCivil(1995, 6, 18);
  ASSERT_EQ(routines::stAbrDOM(lib, sunday, String("ALL")).value(), "Sunday, \nJune 18th, 1995");
  lib.ayFullDay[1] = String("Sun");
  lib.ayFullMth[6] = String("Jun");
  EXPECT_EQ(routines::stAbrDOM(lib, sunday, String("ALL")).value(), "Sun, \nJun 18th, 1995")
      << "the second call refilled the tables";

  Opening reopened(nullptr);
  EXPECT_EQ(routines::stAbrDOM(reopened, sunday, String("ALL")).value(),
            "Sunday, \nJune 18th, 1995");
}

// Names longer than the text's usual room are written whole: a table entry may hold any text.
TEST(NameTables, LongNamesAreWrittenWhole) {
  Opening lib(nullptr);
  const Date sunday = Date::FromCivil(1995, 6, 18);
  ASSERT_EQ(routines::stAbrDOM(lib, sunday, String("MTH")).value(), "June 18th, 1995");
  const std::string day(60, 'd'), month(70, 'm');
  lib.ayFullDay[1] = String(day);
  lib.ayFullMth[6] = String(month);
  EXPECT_EQ(routines::stAbrDOM(lib, sunday, String("ALL")).value(),
            day + ", \n" + month + " 18th, 1995");
}

}  // namespace
