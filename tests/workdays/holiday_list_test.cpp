// The holiday list's rank index against a plain count over the sorted days: lists with
// repeated dates, days on the edges of its 64-day blocks, ranges that reach past either end
// of the list, and the first and last supported days.
#include "routines/holiday_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "host/values/values.h"

namespace workdays_test {
namespace {

using routines::HolidayList;

long long CountByScan(const std::vector<int> &days, long long first, long long last) {
  return std::count_if(days.begin(), days.end(), [&](int d) { return first < d && d <= last; });
}

// Every range of days around the list, compared with the plain count.
void ExpectCountsAgree(const std::vector<int> &days, long long from, long long to) {
  HolidayList list;
  list.Replace(days);
  ASSERT_EQ(list.Size(), days.size());
  for (long long first = from; first <= to; ++first)
    for (long long last = first; last <= to; ++last)
      ASSERT_EQ(list.CountWithin(first, last), CountByScan(days, first, last))
          << "first " << first << ", last " << last << ", " << days.size() << " days";
}

TEST(HolidayListTest, CountsAgreeWithAScanOnBlockEdgesAndRepeats) {
  const std::vector<std::vector<int>> lists = {
      {},
      {5},
      {5, 5, 5},
      {0, 63, 64, 127, 128},             // the edges of the first blocks
      {-64, -1, 0, 1, 63, 63, 64, 200},  // negative days, a repeat on a block's last bit
      {300, 10, 10, 150, 64, 75, 10},    // unsorted, a day on three records
  };
  for (const auto &days : lists) ExpectCountsAgree(days, -70, 310);
}

TEST(HolidayListTest, RandomListsWithRepeatsAgreeWithAScan) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 20; ++round) {
    std::vector<int> days;
    const int count = static_cast<int>(random() % 60);
    for (int i = 0; i < count; ++i) days.push_back(static_cast<int>(random() % 400) - 50);
    ExpectCountsAgree(days, -60, 360);
  }
}

TEST(HolidayListTest, ListSpanningEverySupportedYearCountsAtBothEnds) {
  const int first = host::Date::kMinDays, last = host::Date::kMaxDays;
  HolidayList list;
  list.Replace({last, first, first + 1, last - 64, last});
  EXPECT_EQ(list.CountWithin(first - 1, first), 1);
  EXPECT_EQ(list.CountWithin(first, last - 65), 1);
  EXPECT_EQ(list.CountWithin(last - 65, last - 1), 1);
  EXPECT_EQ(list.CountWithin(last - 1, last), 2);
  EXPECT_EQ(list.CountWithin(first - 1LL, last + 1LL), 5);
  EXPECT_EQ(list.CountWithin(last, last + 1LL), 0);
}

TEST(HolidayListTest, ReplacingForgetsTheListBefore) {
  HolidayList list;
  list.Replace({1, 2, 3, 3});
  list.Replace({1000});
  EXPECT_EQ(list.CountWithin(0, 999), 0);
  EXPECT_EQ(list.CountWithin(0, 1000), 1);
  list.Replace({});
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_EQ(list.CountWithin(-10, 2000), 0);
}

}  // namespace
}  // namespace workdays_test
