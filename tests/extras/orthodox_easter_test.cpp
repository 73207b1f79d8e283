// atEasterOrthodox: the dates of a published table, the years it refuses, and every supported
// year against the Julian computus worked another way (Gauss's Julian formula) and carried to
// the Gregorian calendar through the Julian day number.
#include <gtest/gtest.h>

#include <string>

#include "host/values/civil.h"
#include "tests/support/pelmira_client.h"

namespace extras_test {
namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::SmallIntArg;
using testing_support::ToYmd;
using testing_support::Ymd;

// Orthodox Easter Sunday in the Gregorian calendar, 2000 to 2030, as church calendars and
// almanacs publish it, and 1995 (Julian 10 April).
const Ymd kPublished[] = {
    {1995, 4, 23}, {2000, 4, 30}, {2001, 4, 15}, {2002, 5, 5},  {2003, 4, 27}, {2004, 4, 11},
    {2005, 5, 1},  {2006, 4, 23}, {2007, 4, 8},  {2008, 4, 27}, {2009, 4, 19}, {2010, 4, 4},
    {2011, 4, 24}, {2012, 4, 15}, {2013, 5, 5},  {2014, 4, 20}, {2015, 4, 12}, {2016, 5, 1},
    {2017, 4, 16}, {2018, 4, 8},  {2019, 4, 28}, {2020, 4, 19}, {2021, 5, 2},  {2022, 4, 24},
    {2023, 4, 16}, {2024, 5, 5},  {2025, 4, 20}, {2026, 4, 12}, {2027, 5, 2},  {2028, 4, 16},
    {2029, 4, 8},  {2030, 4, 28},
};

TEST(EasterOrthodox, GivesThePublishedDates) {
  Client c;
  for (const Ymd &want : kPublished) {
    ASSERT_EQ(c.Call("atEasterOrthodox", {SmallIntArg(static_cast<int16_t>(want.y))}), PELMIRA_OK)
        << want.y << ": " << c.errmsg();
    EXPECT_EQ(ToYmd(c.result), want) << want.y;
  }
  EXPECT_TRUE(c.boxes.empty());
}

TEST(EasterOrthodox, RefusesYearsBefore326AndABlankYear) {
  Client c;
  for (int year : {325, 1, 0, -1, -32768}) {
    EXPECT_EQ(c.Call("atEasterOrthodox", {SmallIntArg(static_cast<int16_t>(year))}), PELMIRA_FAILED)
        << year;
    EXPECT_EQ(c.errmsg(), "atEasterOrthodox: siYear " + std::to_string(year) +
                              " is before 326: Orthodox Easter is given for the years 326 to "
                              "32767");
  }
  EXPECT_EQ(c.Call("atEasterOrthodox", {BlankArg(PELMIRA_SMALLINT)}), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(), "atEasterOrthodox: no year given: siYear is blank");
  EXPECT_TRUE(c.boxes.empty()) << "a refused year shows no box";
}

// Day number of a Julian calendar date, by way of its Julian day number (the day 1970-01-01
// is Julian day 2440588).
int DaysFromJulianCalendar(int y, int m, int d) {
  const int a = (14 - m) / 12;
  const int yy = y + 4800 - a, mm = m + 12 * a - 3;
  const int jdn = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
  return jdn - 2440588;
}

// Julian Easter by Gauss's formula: March 22 + d + e, with M = 15 and N = 6.
int JulianEaster(int y) {
  const int a = y % 19, b = y % 4, c = y % 7;
  const int d = (19 * a + 15) % 30;
  const int e = (2 * b + 4 * c + 6 * d + 6) % 7;
  const int fromMarch22 = d + e;  // [0, 34]
  return fromMarch22 < 10 ? DaysFromJulianCalendar(y, 3, 22 + fromMarch22)
                          : DaysFromJulianCalendar(y, 4, fromMarch22 - 9);
}

TEST(EasterOrthodox, AgreesWithTheJulianComputusInEverySupportedYear) {
  EXPECT_EQ(JulianEaster(1995), host::civil::DaysFromCivil(1995, 4, 23));  // the oracle itself
  Client c;
  int mismatches = 0;
  for (int year = 326; year <= 32767 && mismatches < 10; ++year) {
    ASSERT_EQ(c.Call("atEasterOrthodox", {SmallIntArg(static_cast<int16_t>(year))}), PELMIRA_OK)
        << year << ": " << c.errmsg();
    const int want = JulianEaster(year);
    EXPECT_EQ(host::civil::WeekdayFromDays(c.result.as.date), 0u) << year << " not on a Sunday";
    if (c.result.as.date == want) continue;
    ++mismatches;
    ADD_FAILURE() << year << ": " << ToYmd(c.result) << ", the Julian computus gives day " << want;
  }
}

}  // namespace
}  // namespace extras_test
