#include <gtest/gtest.h>

#include <climits>

#include "host/values/civil.h"
#include "host/values/dates.h"
#include "tests/values/failure_of.h"

namespace host {
namespace {

using values_test::ExpectRefused;
using values_test::Refused;

struct Accepted {
  const char *text;
  int year, month, day;
};

TEST(DateVal, ReadsMonthDayYearWithTheYearAsWritten) {
  const Accepted cases[] = {
      {"2/29/1996", 1996, 2, 29},     {"5/31/95", 95, 5, 31},      {"6/18/1995", 1995, 6, 18},
      {"05/09/1995", 1995, 5, 9},     {"01/01/01995", 1995, 1, 1}, {"1/1/1", 1, 1, 1},
      {"12/31/32767", 32767, 12, 31}, {"2/29/2000", 2000, 2, 29},  {"12/31/9", 9, 12, 31},
  };
  for (const Accepted &c : cases) {
    const Date d = DateVal(c.text);
    EXPECT_EQ(d, Date::FromCivil(c.year, c.month, c.day)) << "text: " << c.text;
    EXPECT_EQ(TryDateVal(c.text), d) << "TryDateVal, text: " << c.text;
  }
}

TEST(DateVal, RefusesTextThatIsNotAnExistingDateAndSaysWhy) {
  const Refused cases[] = {
      {"2/30/1995", "\"2/30/1995\" is not a date: February 1995 has no day 30", true},
      {"13/1/1995", "\"13/1/1995\" is not a date: there is no month 13", true},
      {"1/1/32768",
       "\"1/1/32768\" is not a date: year 32768 is outside the supported years 1 to 32767", true},
      {"2/29/1995", "February 1995 has no day 29"},
      {"2/29/1900", "February 1900 has no day 29"},
      {"4/31/1995", "April 1995 has no day 31"},
      {"1/0/1995", "January 1995 has no day 0"},
      {"0/1/1995", "there is no month 0"},
      {"1/1/0", "year 0 is outside the supported years 1 to 32767"},
      {"1/1/00000", "year 0 is outside"},
      {"1/1/123456", "the year has more than five digits"},
      {"1/1/123456789012345678901234567890", "the year has more than five digits"},
      {"001/1/1995", "the month has more than two digits"},
      {"1/001/1995", "the day has more than two digits"},
      {"", "\"\" is not a date: the text is empty", true},
      {"5/31", "\"5/31\" is not a date: expected month/day/year, as in 6/18/1995", true},
      {"5-31-1995", "expected month/day/year"},
      {" 5/31/1995", "expected month/day/year"},
      {"5/31/1995 ", "expected month/day/year"},
      {"5/31/-1995", "expected month/day/year"},
      {"+5/31/1995", "expected month/day/year"},
      {"5//1995", "expected month/day/year"},
      {"5/31/1995/", "expected month/day/year"},
      {"a/b/c", "expected month/day/year"},
      {"5/31/19x5", "expected month/day/year"},
  };
  for (const Refused &c : cases) {
    ExpectRefused(c, [&] { DateVal(String(c.input)); });
    EXPECT_FALSE(TryDateVal(c.input).has_value()) << "TryDateVal, text: " << c.input;
  }
}

TEST(FormatStringToDate, ReadsTheFieldsWhereTheFormatPutsThem) {
  struct Case {
    const char *text, *format;
    int year, month, day;
  };
  const Case cases[] = {
      {"4-16-1995", "DO(%M-%D-%Y)", 1995, 4, 16},
      {"04-16-95", "DO(%M-%D-%Y)", 95, 4, 16},
      {"3-26-1584", "DO(%M-%D-%Y)", 1584, 3, 26},
      {"16.4.1995", "DO(%D.%M.%Y)", 1995, 4, 16},
      {"1995 April 4/16", "DO(%Y April %M/%D)", 1995, 4, 16},
      {"4%16%1995", "DO(%M%%%D%%%Y)", 1995, 4, 16},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FormatStringToDate(c.text, c.format), Date::FromCivil(c.year, c.month, c.day))
        << "text: " << c.text << " format: " << c.format;
}

TEST(FormatStringToDate, RefusesTextOffTheFormatAndImpossibleDates) {
  const Refused cases[] = {
      {"4/16/1995", "\"4/16/1995\" is not a date: it does not match the format DO(%M-%D-%Y)", true},
      {"2-30-1995", "\"2-30-1995\" is not a date: February 1995 has no day 30", true},
      {"4-16-1995x", "does not match"},
      {"4-16-", "does not match"},
      {"-4-16-1995", "does not match"},
      {"4-16-40000", "year 40000 is outside the supported years 1 to 32767"},
      {"", "the text is empty"},
  };
  for (const Refused &c : cases)
    ExpectRefused(c, [&] { FormatStringToDate(String(c.input), "DO(%M-%D-%Y)"); });
}

TEST(FormatStringToDate, RefusesFormatsItCannotRead) {
  const Refused cases[] = {
      {"%M-%D-%Y", "\"%M-%D-%Y\" is not a date format: it must read DO(...)"},
      {"DO(%M-%D-%Y", "it must read DO(...)"},
      {"DO()", "it has no field %M"},
      {"DO(%M-%D)", "it has no field %Y"},
      {"DO(%M-%M-%Y)", "%M appears more than once"},
      {"DO(%M-%D-%Q)", "%Q is not a field"},
      {"DO(%M%D-%Y)", "%M needs a character between it and %D"},
      {"DO(%M-%D-%Y%)", "it ends in a lone %"},
  };
  for (const Refused &c : cases)
    ExpectRefused(c, [&] { FormatStringToDate("4-16-1995", c.input); });
}

TEST(DateText, WritesMonthDayYearWithoutLeadingZeros) {
  struct Case {
    int year, month, day;
    const char *text;
  };
  const Case cases[] = {{1995, 6, 18, "6/18/1995"},
                        {1995, 12, 5, "12/5/1995"},
                        {95, 5, 31, "5/31/95"},
                        {1, 1, 1, "1/1/1"},
                        {32767, 12, 31, "12/31/32767"}};
  for (const Case &c : cases)
    EXPECT_EQ(String(Date::FromCivil(c.year, c.month, c.day)).value(), c.text) << c.text;
}

TEST(Date, EpochIsDayZeroAThursday) {
  const Date epoch = Date::FromCivil(1970, 1, 1);
  EXPECT_EQ(epoch.days(), 0);
  EXPECT_EQ(Date::FromDays(0), epoch);
  EXPECT_EQ(Dow(epoch), "Thu");
  EXPECT_EQ(DowOrd(epoch), 5);
}

// Why day z breaks the calendar or its text round trip, or "" when it does not. `previous`
// holds the civil date and weekday of day z - 1.
std::string DayFault(int z, civil::YearMonthDay &previous, unsigned &previousWeekday) {
  const civil::YearMonthDay ymd = civil::CivilFromDays(z);
  const bool nextInMonth =
      ymd.year == previous.year && ymd.month == previous.month && ymd.day == previous.day + 1;
  const bool firstOfNextMonth =
      ymd.day == 1 && previous.day == civil::LastDayOfMonth(previous.year, previous.month) &&
      (ymd.month == previous.month + 1
           ? ymd.year == previous.year
           : ymd.month == 1 && previous.month == 12 && ymd.year == previous.year + 1);
  if (!nextInMonth && !firstOfNextMonth) return "does not follow the day before";
  if (civil::DaysFromCivil(ymd.year, ymd.month, ymd.day) != z) return "does not map back";
  const unsigned weekday = civil::WeekdayFromDays(z);
  if (weekday != (previousWeekday + 1) % 7) return "breaks the weekday cycle";
  const Date d = Date::FromDays(z);
  const String text(d);
  if (DateVal(text).days() != z) return "reads back wrong from " + text.value();
  if (Year(d) != ymd.year || Month(d) != static_cast<int>(ymd.month) ||
      Day(d) != static_cast<int>(ymd.day))
    return "has the wrong parts";
  previous = ymd;
  previousWeekday = weekday;
  return {};
}

// Every day of the supported years, once through the civil arithmetic and once through the
// text the routines build and read back.
TEST(Date, EveryDayOfTheSupportedYearsRoundTrips) {
  civil::YearMonthDay previous = civil::CivilFromDays(Date::kMinDays - 1);
  ASSERT_EQ(previous, (civil::YearMonthDay{0, 12, 31}));
  unsigned previousWeekday = civil::WeekdayFromDays(Date::kMinDays - 1);
  for (int z = Date::kMinDays; z <= Date::kMaxDays; ++z)
    if (const std::string fault = DayFault(z, previous, previousWeekday); !fault.empty())
      FAIL() << "day " << z << " " << fault;
  EXPECT_EQ(previous, (civil::YearMonthDay{32767, 12, 31}));
}

TEST(Date, PartsOfKnownDates) {
  struct Case {
    int year, month, day;
    int doy, dowOrd;
    const char *dow;
    int daysInMonth;
  };
  const Case cases[] = {
      {1995, 6, 18, 169, 1, "Sun", 30},  {1995, 12, 31, 365, 1, "Sun", 31},
      {1996, 12, 31, 366, 3, "Tue", 31}, {2000, 2, 29, 60, 3, "Tue", 29},
      {1900, 2, 1, 32, 5, "Thu", 28},    {1, 1, 1, 1, 2, "Mon", 31},
      {1995, 7, 1, 182, 7, "Sat", 31},
  };
  for (const Case &c : cases) {
    const Date d = Date::FromCivil(c.year, c.month, c.day);
    const std::string at = String(d).value();
    EXPECT_EQ(Doy(d), c.doy) << at;
    EXPECT_EQ(DowOrd(d), c.dowOrd) << at;
    EXPECT_EQ(Dow(d), c.dow) << at;
    EXPECT_EQ(DaysInMonth(d), c.daysInMonth) << at;
  }
}

TEST(Date, ArithmeticInWholeDays) {
  const Date d = Date::FromCivil(1995, 12, 31);
  EXPECT_EQ(d + 1, Date::FromCivil(1996, 1, 1));
  EXPECT_EQ(d - 365, Date::FromCivil(1994, 12, 31));
  EXPECT_EQ(d + -31, Date::FromCivil(1995, 11, 30));
  EXPECT_EQ(Date::FromCivil(1996, 3, 1) - Date::FromCivil(1996, 2, 1), 29);
  EXPECT_EQ(Date::FromCivil(1996, 2, 1) - Date::FromCivil(1996, 3, 1), -29);
  EXPECT_LT(Date::FromCivil(1995, 1, 1), Date::FromCivil(1995, 1, 2));
}

TEST(Date, LeavingTheSupportedYearsFailsNamingTheYear) {
  const Date last = Date::FromCivil(32767, 12, 31), first = Date::FromCivil(1, 1, 1);
  struct Case {
    Refused refused;
    std::function<void()> action;
  };
  const Case cases[] = {
      {{"last + 1", "year 32768 is outside the supported years 1 to 32767", true},
       [&] { (void)(last + 1); }},
      {{"first - 1", "year 0 is outside the supported years 1 to 32767", true},
       [&] { (void)(first - 1); }},
      {{"first + LLONG_MIN", "outside the supported years 1 to 32767"},
       [&] { (void)(first + LLONG_MIN); }},
      {{"last - LLONG_MIN", "outside the supported years 1 to 32767"},
       [&] { (void)(last - LLONG_MIN); }},
      {{"last + LLONG_MAX", "outside the supported years 1 to 32767"},
       [&] { (void)(last + LLONG_MAX); }},
      {{"FromDays(LLONG_MIN)", "outside the supported years 1 to 32767"},
       [] { Date::FromDays(LLONG_MIN); }},
      {{"FromCivil(32768, 1, 1)", "year 32768 is outside the supported years 1 to 32767", true},
       [] { Date::FromCivil(32768, 1, 1); }},
      {{"FromCivil(1995, 2, 29)", "February 1995 has no day 29", true},
       [] { Date::FromCivil(1995, 2, 29); }},
      {{"FromCivil(1995, 0, 1)", "there is no month 0", true}, [] { Date::FromCivil(1995, 0, 1); }},
      {{"FromCivil(LLONG_MAX, 1, 1)", "is outside the supported years"},
       [] { Date::FromCivil(LLONG_MAX, 1, 1); }},
  };
  for (const Case &c : cases) ExpectRefused(c.refused, c.action);
}

}  // namespace
}  // namespace host
