#include <gtest/gtest.h>

#include "host/values/dates.h"
#include "host/values/numbers.h"
#include "host/values/texts.h"
#include "host/values/times.h"
#include "tests/values/failure_of.h"

namespace host {
namespace {

using values_test::ExpectRefused;

TEST(Blank, DefaultAndBlankValuesAreUnassignedAndCopiesStaySo) {
  EXPECT_FALSE(Date().IsAssigned());
  EXPECT_FALSE(Time::Blank().IsAssigned());
  EXPECT_FALSE(Number::Blank().IsAssigned());
  EXPECT_FALSE(SmallInt::Blank().IsAssigned());
  EXPECT_FALSE(LongInt::Blank().IsAssigned());
  EXPECT_FALSE(Logical::Blank().IsAssigned());
  EXPECT_FALSE(String::Blank().IsAssigned());
  Date d = Date::FromCivil(1995, 6, 18);
  d = Date::Blank();
  const Date copy = d;
  EXPECT_FALSE(copy.IsAssigned());
  EXPECT_TRUE(String("").IsAssigned()) << "the empty text is a value, not a blank";
  EXPECT_TRUE(Number(0.0).IsAssigned());
}

// Every operation that needs the value of a blank fails and names what is blank.
TEST(Blank, OperationsThatNeedTheValueFail) {
  const Date date = Date::FromCivil(1995, 6, 18), blankDate;
  const Time time = Time::FromParts(9, 0, 0), blankTime;
  const String text("x"), blankText;
  struct Case {
    const char *operation;
    std::function<void()> action;
    const char *message;
  };
  const Case cases[] = {
      {"Date::days", [&] { (void)blankDate.days(); }, "the date is blank"},
      {"date == blank", [&] { (void)(date == blankDate); }, "the date is blank"},
      {"blank < date", [&] { (void)(blankDate < date); }, "the date is blank"},
      {"blank + 1", [&] { (void)(blankDate + 1); }, "the date is blank"},
      {"date - blank", [&] { (void)(date - blankDate); }, "the date is blank"},
      {"Day", [&] { Day(blankDate); }, "the date is blank"},
      {"Month", [&] { Month(blankDate); }, "the date is blank"},
      {"Year", [&] { Year(blankDate); }, "the date is blank"},
      {"Doy", [&] { Doy(blankDate); }, "the date is blank"},
      {"DowOrd", [&] { DowOrd(blankDate); }, "the date is blank"},
      {"Dow", [&] { Dow(blankDate); }, "the date is blank"},
      {"DaysInMonth", [&] { DaysInMonth(blankDate); }, "the date is blank"},
      {"String(date)", [&] { String{blankDate}; }, "the date is blank"},
      {"Time::milliseconds", [&] { (void)blankTime.milliseconds(); }, "the time is blank"},
      {"time - blank", [&] { (void)(time - blankTime); }, "the time is blank"},
      {"blank == time", [&] { (void)(blankTime == time); }, "the time is blank"},
      {"Hour", [&] { Hour(blankTime); }, "the time is blank"},
      {"Minute", [&] { Minute(blankTime); }, "the time is blank"},
      {"Second", [&] { Second(blankTime); }, "the time is blank"},
      {"String(time)", [&] { String{blankTime}; }, "the time is blank"},
      {"Number::value", [] { (void)Number().value(); }, "the number is blank"},
      {"String(number)", [] { String{Number()}; }, "the number is blank"},
      {"Int", [] { Int(Number()); }, "the number is blank"},
      {"Fraction", [] { Fraction(Number()); }, "the number is blank"},
      {"Mod(blank, 2)", [] { Mod(Number(), Number(2)); }, "the number is blank"},
      {"Mod(2, blank)", [] { Mod(Number(2), Number()); }, "the number is blank"},
      {"SmallInt(blank number)", [] { SmallInt{Number()}; }, "the number is blank"},
      {"LongInt(blank number)", [] { LongInt{Number()}; }, "the number is blank"},
      {"SmallInt::value", [] { (void)SmallInt().value(); }, "the small integer is blank"},
      {"String(small)", [] { String{SmallInt()}; }, "the small integer is blank"},
      {"LongInt::value", [] { (void)LongInt().value(); }, "the long integer is blank"},
      {"String(long)", [] { String{LongInt()}; }, "the long integer is blank"},
      {"Logical::value", [] { (void)Logical().value(); }, "the logical value is blank"},
      {"String(logical)", [] { String{Logical()}; }, "the logical value is blank"},
      {"String::value", [&] { (void)blankText.value(); }, "the text is blank"},
      {"text + blank", [&] { (void)(text + blankText); }, "the text is blank"},
      {"blank == text", [&] { (void)(blankText == text); }, "the text is blank"},
      {"Upper", [&] { Upper(blankText); }, "the text is blank"},
      {"Size", [&] { Size(blankText); }, "the text is blank"},
      {"SubStr", [&] { SubStr(blankText, 1, 1); }, "the text is blank"},
      {"BreakApart", [&] { BreakApart(blankText, ":"); }, "the text is blank"},
      {"DateVal", [&] { DateVal(blankText); }, "the text is blank"},
      {"FormatStringToDate", [&] { FormatStringToDate(blankText, "DO(%M-%D-%Y)"); },
       "the text is blank"},
      {"Time(text)", [&] { Time{blankText}; }, "the text is blank"},
      {"Number(text)", [&] { Number{blankText}; }, "the text is blank"},
      {"SmallInt(text)", [&] { SmallInt{blankText}; }, "the text is blank"},
      {"LongInt(text)", [&] { LongInt{blankText}; }, "the text is blank"},
  };
  for (const Case &c : cases) ExpectRefused({c.operation, c.message, true}, c.action);
}

TEST(Blank, AssignedValuesWriteAsText) {
  EXPECT_EQ(String(Logical(true)).value(), "True");
  EXPECT_EQ(String(Logical(false)).value(), "False");
  EXPECT_EQ(String(SmallInt(-12)).value(), "-12");
  EXPECT_EQ(String(LongInt(1995)).value(), "1995");
  EXPECT_EQ(String(LLONG_MIN).value(), "-9223372036854775808");
  EXPECT_EQ((String("6/") + String(18LL) + "/" + String(1995LL)).value(), "6/18/1995");
}

}  // namespace
}  // namespace host
