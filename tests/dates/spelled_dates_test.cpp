// stAbrDOM through the library's ABI.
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

struct SpelledCase {
  Ymd date;
  const char *choice;  // null for a blank choice
  const char *expected;
};

std::string Input(const SpelledCase &k) {
  std::ostringstream os;
  os << "stAbrDOM(" << k.date << ", ";
  if (k.choice)
    os << '"' << k.choice << '"';
  else
    os << "blank";
  return os.str() + ")";
}

void ExpectSpelled(Client &c, const SpelledCase &k) {
  SCOPED_TRACE(Input(k));
  const pelmira_value choice = k.choice ? StringArg(k.choice) : BlankArg(PELMIRA_STRING);
  ASSERT_EQ(c.Call("stAbrDOM", {DateArg(k.date.y, k.date.m, k.date.d), choice}), PELMIRA_OK)
      << c.errmsg();
  ASSERT_EQ(c.result.type, PELMIRA_STRING);
  ASSERT_FALSE(c.result.blank);
  EXPECT_STREQ(c.result.as.string, k.expected);
}

TEST(SpelledDate, WritesTheDateByTheChosenLayoutInAnyCase) {
  const SpelledCase cases[] = {
      {{1995, 6, 18}, "DAY", "18th"},
      {{1995, 6, 18}, "MTH", "June 18th, 1995"},
      {{1995, 6, 18}, "ALL", "Sunday, \nJune 18th, 1995"},
      {{1995, 6, 18}, "mth", "June 18th, 1995"},
      {{1995, 7, 3}, "Day", "3rd"},
      {{1995, 12, 31}, "all", "Sunday, \nDecember 31st, 1995"},
      {{2000, 1, 1}, "ALL", "Saturday, \nJanuary 1st, 2000"},
      {{1996, 2, 22}, "MTH", "February 22nd, 1996"},
      {{1995, 11, 11}, "MTH", "November 11th, 1995"},
      {{2000, 9, 27}, "ALL", "Wednesday, \nSeptember 27th, 2000"},
      {{1, 1, 1}, "MTH", "January 1st, 1"},
      {{32767, 12, 31}, "ALL", "Sunday, \nDecember 31st, 32767"},
  };
  Client c;
  for (const SpelledCase &k : cases) ExpectSpelled(c, k);
}

TEST(SpelledDate, ChoiceThatIsNoLayoutGivesTheWholeDate) {
  const char *all = "Sunday, \nJune 18th, 1995";
  const SpelledCase cases[] = {
      {{1995, 6, 18}, "", all},     {{1995, 6, 18}, nullptr, all}, {{1995, 6, 18}, "xyz", all},
      {{1995, 6, 18}, " DAY", all}, {{1995, 6, 18}, "MONTH", all}, {{1995, 6, 18}, "DA", all},
  };
  Client c;
  for (const SpelledCase &k : cases) ExpectSpelled(c, k);
}

TEST(SpelledDate, DayTakesItsEnglishOrdinalSuffix) {
  const SpelledCase cases[] = {
      {{1995, 1, 1}, "DAY", "1st"},   {{1995, 1, 2}, "DAY", "2nd"},
      {{1995, 1, 3}, "DAY", "3rd"},   {{1995, 1, 4}, "DAY", "4th"},
      {{1995, 1, 10}, "DAY", "10th"}, {{1995, 1, 11}, "DAY", "11th"},
      {{1995, 1, 12}, "DAY", "12th"}, {{1995, 1, 13}, "DAY", "13th"},
      {{1995, 1, 20}, "DAY", "20th"}, {{1995, 1, 21}, "DAY", "21st"},
      {{1995, 1, 22}, "DAY", "22nd"}, {{1995, 1, 23}, "DAY", "23rd"},
      {{1995, 1, 24}, "DAY", "24th"}, {{1995, 1, 30}, "DAY", "30th"},
      {{1995, 1, 31}, "DAY", "31st"},
  };
  Client c;
  for (const SpelledCase &k : cases) ExpectSpelled(c, k);
}

TEST(SpelledDate, BlankDateFailsByName) {
  Client c;
  ASSERT_EQ(c.Call("stAbrDOM", {BlankArg(PELMIRA_DATE), StringArg("ALL")}), PELMIRA_FAILED)
      << Describe(c.result);
  EXPECT_EQ(c.errmsg(), "stAbrDOM: no date given: daDate is blank");
  EXPECT_TRUE(c.boxes.empty());
}

}  // namespace
