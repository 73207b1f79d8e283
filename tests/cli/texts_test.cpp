// The readers of argument texts and the writers of result texts: which texts are taken and
// what they give, which are refused and why, and that every written result reads back.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arg_text.h"
#include "cli/control_text.h"
#include "cli/result_text.h"
#include "host/values/civil.h"
#include "support/pelmira_args.h"

namespace {

using host::civil::DaysFromCivil;
using testing_support::BlankArg;
using testing_support::DateArg;
using testing_support::DayArg;
using testing_support::LogicalArg;
using testing_support::LongIntArg;
using testing_support::NumberArg;
using testing_support::SmallIntArg;
using testing_support::TimeArg;

std::string Written(const pelmira_value &v) {
  char buffer[cli::kMaxScalarText];
  return std::string(buffer, cli::WriteScalar(v, buffer));
}

TEST(ReadDate, TakesBothFormsWithTheYearAsWritten) {
  struct Case {
    const char *text;
    int y;
    unsigned m, d;
  };
  const Case cases[] = {
      {"1995-05-31", 1995, 5, 31},    {"5/31/1995", 1995, 5, 31},
      {"05/31/1995", 1995, 5, 31},    {"1995-5-3", 1995, 5, 3},
      {"5/31/95", 95, 5, 31},         {"95-01-01", 95, 1, 1},
      {"0095-01-01", 95, 1, 1},       {"1/1/1", 1, 1, 1},
      {"0001-01-01", 1, 1, 1},        {"2/29/2000", 2000, 2, 29},
      {"32767-12-31", 32767, 12, 31}, {"12/31/32767", 32767, 12, 31},
      {"1970-01-01", 1970, 1, 1},
  };
  for (const Case &c : cases) {
    int32_t days = -1;
    EXPECT_EQ(cli::ReadDate(c.text, days), "") << c.text;
    EXPECT_EQ(days, DaysFromCivil(c.y, c.m, c.d)) << c.text;
  }
}

TEST(ReadDate, RefusesTextsThatAreNoDaySayingWhy) {
  struct Case {
    const char *text;
    const char *why;
  };
  const char *neither = "it is in neither of the forms";
  const Case cases[] = {
      {"1995-02-29", "February 1995 has no day 29"},
      {"2/30/2000", "February 2000 has no day 30"},
      {"1900-02-29", "February 1900 has no day 29"},
      {"1995-04-31", "April 1995 has no day 31"},
      {"1995-05-00", "May 1995 has no day 0"},
      {"1995-13-01", "there is no month 13"},
      {"0/1/1995", "there is no month 0"},
      {"0-01-01", "year 0 is outside the supported years 1 to 32767"},
      {"32768-01-01", "year 32768 is outside the supported years 1 to 32767"},
      {"1/1/99999", "year 99999 is outside the supported years 1 to 32767"},
      {"", neither},
      {"31.5.1995", neither},
      {" 1995-05-31", neither},
      {"1995-05-31 ", neither},
      {"1995-05", neither},
      {"5/31", neither},
      {"-1995-05-31", neither},
      {"123456-01-01", neither},
      {"123/1/1995", neither},
      {"1995-005-01", neither},
      {"5/31/1995/1", neither},
      {"1995/05/31", neither},
      {"May 31, 1995", neither},
  };
  for (const Case &c : cases) {
    int32_t days = 12345;
    EXPECT_EQ(cli::ReadDate(c.text, days), c.why) << c.text;
    EXPECT_EQ(days, 12345) << c.text << " changed the result although refused";
  }
}

TEST(ReadTime, TakesTwentyFourAndTwelveHourForms) {
  struct Case {
    const char *text;
    int32_t ms;
  };
  const Case cases[] = {
      {"00:00", 0},
      {"14:30", 52'200'000},
      {"9:05", 32'700'000},
      {"23:59:59", 86'399'000},
      {"23:59:59.999", 86'399'999},
      {"10:00:00.5", 36'000'500},
      {"10:00:00.05", 36'000'050},
      {"10:00:00.005", 36'000'005},
      {"2:30 PM", 52'200'000},
      {"2:30:15 pm", 52'215'000},
      {"2:30PM", 52'200'000},
      {"2:30   Am", 9'000'000},
      {"12:00 AM", 0},
      {"12:00:00 PM", 43'200'000},
      {"12:59:59 am", 3'599'000},
      {"0:30 AM", 1'800'000},
      {"11:59:59.250 PM", 86'399'250},
  };
  for (const Case &c : cases) {
    int32_t ms = -1;
    EXPECT_EQ(cli::ReadTime(c.text, ms), "") << c.text;
    EXPECT_EQ(ms, c.ms) << c.text;
  }
}

TEST(ReadTime, RefusesTextsThatAreNoTimeOfDaySayingWhy) {
  struct Case {
    const char *text;
    const char *why;
  };
  const char *neither = "it is in neither of the forms";
  const Case cases[] = {
      {"24:00", "there is no hour 24"},
      {"12:60", "there is no minute 60"},
      {"12:00:60", "there is no second 60"},
      {"13:00 PM", "there is no hour 13 on a 12-hour clock"},
      {"0:30 PM", "there is no hour 0 on a 12-hour clock"},
      {"", neither},
      {"14", neither},
      {"14:3", neither},
      {"14:300", neither},
      {"123:00", neither},
      {"14:30:5", neither},
      {"14:30:00.", neither},
      {"14:30:00.1234", neither},
      {"14:30.5", neither},
      {"2:30 XM", neither},
      {"2:30 P", neither},
      {"2:30 PM ", neither},
      {" 14:30", neither},
      {"14:30 ", neither},
      {"-1:30", neither},
      {"14h30", neither},
  };
  for (const Case &c : cases) {
    int32_t ms = 777;
    EXPECT_EQ(cli::ReadTime(c.text, ms), c.why) << c.text;
    EXPECT_EQ(ms, 777) << c.text << " changed the result although refused";
  }
}

TEST(ReadNumber, TakesDecimalsAndRefusesTheRest) {
  struct Accepted {
    const char *text;
    double n;
  };
  const Accepted accepted[] = {
      {"0", 0},        {"-12.5", -12.5}, {"+3", 3},        {".5", 0.5},
      {"5.", 5},       {"007", 7},       {"1e3", 1000},    {"1.5E-3", 0.0015},
      {"1e+20", 1e20}, {"-0.1", -0.1},   {"2.675", 2.675},
  };
  for (const Accepted &c : accepted) {
    double n = -1;
    EXPECT_EQ(cli::ReadNumber(c.text, n), "") << c.text;
    EXPECT_EQ(n, c.n) << c.text;
  }
  const char *refused[] = {"",   "-",   "+",  ".",  "1,5", "0x10",  "inf", "nan", "-inf",
                           "1e", "1e+", "e5", " 1", "1 ",  "1.2.3", "+-1", "12a", "1_000"};
  for (const char *text : refused) {
    double n = 42;
    EXPECT_EQ(cli::ReadNumber(text, n), "it is not a decimal number") << text;
    EXPECT_EQ(n, 42) << text;
  }
  double n = 42;
  EXPECT_EQ(cli::ReadNumber("1e400", n), "it is outside the range of a Number");
}

TEST(ReadWholeNumber, KeepsToItsRange) {
  struct Case {
    const char *text;
    long long lo, hi;
    const char *why;
    long long n;
  };
  const Case cases[] = {
      {"-1", -32768, 32767, "", -1},
      {"+7", -32768, 32767, "", 7},
      {"007", -32768, 32767, "", 7},
      {"-32768", -32768, 32767, "", -32768},
      {"32767", -32768, 32767, "", 32767},
      {"-0", -32768, 32767, "", 0},
      {"32768", -32768, 32767, "it is outside -32768 to 32767", 0},
      {"-32769", -32768, 32767, "it is outside -32768 to 32767", 0},
      {"99999999999999999999999", -32768, 32767, "it is outside -32768 to 32767", 0},
      {"-99999999999999999999999", INT32_MIN, INT32_MAX, "it is outside -2147483648 to 2147483647",
       0},
      {"2147483647", INT32_MIN, INT32_MAX, "", INT32_MAX},
      {"1.5", -32768, 32767, "it is not a whole number", 0},
      {"1e3", -32768, 32767, "it is not a whole number", 0},
      {"12a", -32768, 32767, "it is not a whole number", 0},
      {"", -32768, 32767, "it is not a whole number", 0},
      {"-", -32768, 32767, "it is not a whole number", 0},
      {" 1", -32768, 32767, "it is not a whole number", 0},
  };
  for (const Case &c : cases) {
    long long n = 0;
    EXPECT_EQ(cli::ReadWholeNumber(c.text, c.lo, c.hi, n), c.why) << c.text;
    EXPECT_EQ(n, c.n) << c.text;
  }
}

TEST(ReadLogical, TakesTrueAndFalseInAnyCase) {
  struct Case {
    const char *text;
    bool ok, value;
  };
  const Case cases[] = {{"true", true, true},    {"FALSE", true, false}, {"True", true, true},
                        {"yes", false, false},   {"1", false, false},    {"t", false, false},
                        {"truex", false, false}, {"", false, false},     {"false ", false, false}};
  for (const Case &c : cases) {
    bool value = !c.value;
    const std::string why = cli::ReadLogical(c.text, value);
    EXPECT_EQ(why.empty(), c.ok) << c.text << ": " << why;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(ReadArgument, GivesTheDeclaredTypeAndABlankForEmptyText) {
  for (int type = PELMIRA_DATE; type <= PELMIRA_STRING; ++type) {
    pelmira_value v;
    EXPECT_EQ(cli::ReadArgument(type, "", 0, v), "") << cli::TypeName(type);
    EXPECT_EQ(v.type, type);
    EXPECT_NE(v.blank, 0) << cli::TypeName(type);
  }
  pelmira_value v;
  ASSERT_EQ(cli::ReadArgument(PELMIRA_SMALLINT, "-1", 2, v), "");
  EXPECT_EQ(v.type, PELMIRA_SMALLINT);
  EXPECT_EQ(v.blank, 0);
  EXPECT_EQ(v.as.smallint, -1);
  ASSERT_EQ(cli::ReadArgument(PELMIRA_LONGINT, "100000", 6, v), "");
  EXPECT_EQ(v.as.longint, 100000);
  ASSERT_EQ(cli::ReadArgument(PELMIRA_LOGICAL, "true", 4, v), "");
  EXPECT_EQ(v.as.logical, 1);
  const char *text = "  as given\t";
  ASSERT_EQ(cli::ReadArgument(PELMIRA_STRING, text, 11, v), "");
  EXPECT_EQ(v.as.string, text);
  EXPECT_EQ(cli::ReadArgument(PELMIRA_SMALLINT, "40000", 5, v), "it is outside -32768 to 32767");
}

TEST(WriteScalar, WritesEachTypeInItsForm) {
  struct Case {
    pelmira_value v;
    const char *text;
  };
  const Case cases[] = {
      {DateArg(1995, 4, 30), "1995-04-30"},
      {DateArg(95, 1, 1), "0095-01-01"},
      {DateArg(1, 1, 1), "0001-01-01"},
      {DateArg(32767, 12, 31), "32767-12-31"},
      {DateArg(10000, 1, 1), "10000-01-01"},
      {DateArg(1970, 1, 1), "1970-01-01"},
      {TimeArg(0, 0), "00:00:00"},
      {TimeArg(14, 30, 15), "14:30:15"},
      {TimeArg(9, 5, 0, 250), "09:05:00.250"},
      {TimeArg(23, 59, 59, 999), "23:59:59.999"},
      {TimeArg(0, 0, 0, 1), "00:00:00.001"},
      {NumberArg(0.1), "0.1"},
      {NumberArg(3), "3"},
      {NumberArg(-12.5), "-12.5"},
      {NumberArg(1e20), "1e+20"},
      {NumberArg(1.0 / 3), "0.3333333333333333"},
      {SmallIntArg(-32768), "-32768"},
      {LongIntArg(2147483647), "2147483647"},
      {LogicalArg(true), "true"},
      {LogicalArg(false), "false"},
      {BlankArg(PELMIRA_DATE), ""},
      {pelmira_value{}, ""},  // zeroed: PELMIRA_NONE, not blank
  };
  for (const Case &c : cases) EXPECT_EQ(Written(c.v), c.text) << c.text;
}

TEST(WriteScalar, EveryDateReadsBack) {
  // A whole 400-year cycle from year 1, the change from four to five digits, and the last
  // 400 years: every leap rule and every width of year.
  const int spans[][2] = {{1, 2400}, {9990, 10010}, {32367, 32767}};
  pelmira_value v = DayArg(0);
  char buffer[cli::kMaxScalarText];
  for (const auto &span : spans) {
    const int last = DaysFromCivil(span[1], 12, 31);
    for (int days = DaysFromCivil(span[0], 1, 1); days <= last; ++days) {
      v.as.date = days;
      const std::string_view text(buffer, cli::WriteScalar(v, buffer) - buffer);
      int32_t back = 0;
      // One plain check a day: the assertion macros would make a million days slow.
      if (!cli::ReadDate(text, back).empty() || back != days) {
        ADD_FAILURE() << "day " << days << " written " << text << " reads back as " << back;
        return;
      }
    }
  }
}

TEST(WriteScalar, EveryTimeOfDayReadsBack) {
  pelmira_value v = TimeArg(0, 0);
  for (int32_t ms = 0; ms < 86'400'000; ms += 997) {  // a stride that visits every ms digit
    v.as.time = ms;
    const std::string text = Written(v);
    int32_t back = -1;
    ASSERT_EQ(cli::ReadTime(text, back), "") << text;
    ASSERT_EQ(back, ms) << text;
  }
}

TEST(WriteScalar, NumbersReadBackToTheSameDouble) {
  std::vector<double> numbers = {0.0,   -0.0,    0.1,  1e-300, 5e-324,       1.7976931348623157e308,
                                 2.675, -1234.5, 1e15, 1e16,   123456789.125};
  uint64_t bits = 0x9E3779B97F4A7C15u;  // a fixed walk over bit patterns
  while (numbers.size() < 10'000) {
    bits = bits * 6364136223846793005u + 1442695040888963407u;
    const double d = std::bit_cast<double>(bits);
    if (std::isfinite(d)) numbers.push_back(d);
  }
  pelmira_value v = NumberArg(0);
  for (double n : numbers) {
    v.as.number = n;
    const std::string text = Written(v);
    double back = 0;
    ASSERT_EQ(cli::ReadNumber(text, back), "") << text;
    EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(n)) << text;
  }
}

TEST(ControlText, ShowsEveryControlCharacterAndReadsItBack) {
  using namespace std::string_literals;
  struct Case {
    std::string text, shown;
  };
  const Case cases[] = {
      {"plain text, \"quoted\", C:\\dir", "plain text, \"quoted\", C:\\dir"},
      {"a\0b"s, "a\\x00b"},
      {"\x1B[31mred", "\\x1B[31mred"},
      {"tab\tcr\rlf\n", "tab\\x09cr\\x0Dlf\\x0A"},
      {"\x7F\x1F", "\\x7F\\x1F"},
      {"\\x41 is not A", "\\x5Cx41 is not A"},  // a backslash that would read as a form
      {"\\x4 and \\xZZ", "\\x4 and \\xZZ"},
      {"\xC3\x9C", "\xC3\x9C"},  // text beyond ASCII stays
  };
  for (const Case &c : cases) {
    EXPECT_EQ(cli::ShowControls(c.text), c.shown);
    EXPECT_EQ(cli::ReadControls(c.shown), c.text) << c.shown;
  }
  EXPECT_EQ(cli::ShowControls("two\nlines\r\n", true), "two\nlines\\x0D\n");
  EXPECT_EQ(cli::ReadControls("\\x0d\\x0A"), "\r\n") << "either case of hex digit";
  std::string every;
  for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
  EXPECT_EQ(cli::ReadControls(cli::ShowControls(every)), every);
}

}  // namespace
