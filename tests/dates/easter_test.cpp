// atEaster through the library's ABI, with the library's boxes recorded.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/pelmira_client.h"

namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::Describe;
using testing_support::SmallIntArg;
using testing_support::ToYmd;
using testing_support::Ymd;

constexpr const char *kYearBoxText =
    "You have entered an incorrect value.\nplease enter a year later than 1583";

TEST(Easter, GivesEasterSundayOfEachYearWithoutABox) {
  const Ymd cases[] = {
      {1584, 4, 1},   // the first accepted year
      {1818, 3, 22},  // the earliest Easter
      {1943, 4, 25},  // the latest Easter
      {1954, 4, 18},  // m is 1
      {1981, 4, 19},  // m is 1
      {1995, 4, 16},  // a is 0
      {2000, 4, 23},  // c is 0
      {2008, 3, 23},  {2019, 4, 21}, {2024, 3, 31},
      {2025, 4, 20},  {2038, 4, 25},  // the latest Easter
      {2285, 3, 22},                  // the earliest Easter
      {9999, 3, 28},                  // the last four-digit year
      {10000, 4, 16},                 // the first five-digit year
      {32767, 4, 2},                  // the largest SmallInt
  };
  Client c;
  for (const Ymd &k : cases) {
    SCOPED_TRACE("atEaster(" + std::to_string(k.y) + ")");
    ASSERT_EQ(c.Call("atEaster", {SmallIntArg(static_cast<int16_t>(k.y))}), PELMIRA_OK)
        << c.errmsg();
    ASSERT_EQ(c.result.type, PELMIRA_DATE);
    ASSERT_FALSE(c.result.blank);
    EXPECT_EQ(ToYmd(c.result), k);
  }
  EXPECT_TRUE(c.boxes.empty()) << "first box: " << c.boxes.front().text;
}

// Easter Sunday of year y by the integer form of the computus: {y, month, day}.
Ymd IntegerComputus(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int x = h + l - 7 * m + 114;
  return {y, static_cast<unsigned>(x / 31), static_cast<unsigned>(x % 31 + 1)};
}

TEST(Easter, EveryAcceptedYearMatchesTheIntegerComputus) {
  Client c;
  for (int y = 1584; y <= 32767; ++y) {
    ASSERT_EQ(c.Call("atEaster", {SmallIntArg(static_cast<int16_t>(y))}), PELMIRA_OK)
        << "atEaster(" << y << "): " << c.errmsg();
    ASSERT_FALSE(c.result.blank) << "atEaster(" << y << ")";
    ASSERT_EQ(ToYmd(c.result), IntegerComputus(y)) << "atEaster(" << y << ")";
  }
  EXPECT_TRUE(c.boxes.empty());
}

TEST(Easter, YearBefore1584ShowsTheErrorBoxOnEveryCallAndGivesABlankDate) {
  const int16_t years[] = {1583, 1583, 95, 1, 0, -1, -32768};
  Client c;
  for (int16_t year : years) {
    SCOPED_TRACE("atEaster(" + std::to_string(year) + ")");
    const std::size_t before = c.boxes.size();
    ASSERT_EQ(c.Call("atEaster", {SmallIntArg(year)}), PELMIRA_OK) << c.errmsg();
    EXPECT_EQ(c.result.type, PELMIRA_DATE);
    EXPECT_TRUE(c.result.blank) << Describe(c.result);
    ASSERT_EQ(c.boxes.size(), before + 1) << "one box per rejected call";
    EXPECT_EQ(c.boxes.back().kind, PELMIRA_MSG_INFO);
    EXPECT_EQ(c.boxes.back().title, "Error");
    EXPECT_EQ(c.boxes.back().text, kYearBoxText);
  }
}

TEST(Easter, BlankYearFailsByNameWithoutABox) {
  Client c;
  ASSERT_EQ(c.Call("atEaster", {BlankArg(PELMIRA_SMALLINT)}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(), "atEaster: no year given: siYear is blank");
  EXPECT_EQ(c.result.type, PELMIRA_NONE);
  EXPECT_TRUE(c.boxes.empty());
}

}  // namespace
