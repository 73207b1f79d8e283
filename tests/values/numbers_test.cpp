#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "host/values/numbers.h"
#include "tests/values/failure_of.h"

namespace host {
namespace {

using values_test::ExpectRefused;
using values_test::Refused;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberText, ReadsDecimalText) {
  struct Case {
    const char *text;
    double value;
  };
  const Case cases[] = {
      {"-12.5", -12.5}, {"+3", 3},       {".5", 0.5},
      {"5.", 5},        {"1e3", 1000},   {"1E-3", 0.001},
      {"0.1", 0.1},     {"007", 7},      {"-0", 0},
      {"2.675", 2.675}, {"1e-400", 0},   {"-1e-400", 0},
      {"0e999999", 0},  {"1.5e+2", 150}, {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const Case &c : cases) EXPECT_EQ(Number(String(c.text)).value(), c.value) << c.text;
}

TEST(NumberText, RefusesTextThatIsNotADecimal) {
  const char *const notNumbers[] = {" 1",    "1 ",  "1,5", "inf",   "nan", "-inf",  "1e",
                                    "e3",    ".",   "+",   "--1",   "+-1", "1.2.3", "0x10",
                                    "1_000", "1e+", "١",   "1e3.5", "- 1"};
  for (const char *text : notNumbers)
    ExpectRefused({text, "\"" + std::string(text) + "\" is not a number", true},
                  [&] { Number{String(text)}; });
  ExpectRefused({"", "\"\" is not a number: the text is empty", true}, [] { Number{String("")}; });
  ExpectRefused({"1e400", "\"1e400\" is too large for a number", true},
                [] { Number{String("1e400")}; });
  ExpectRefused({"-0.001e312", "is too large"}, [] { Number{String("-0.001e312")}; });
  EXPECT_EQ(Number(String("-0.001e310")).value(), -1e307);
}

TEST(NumberText, WritesPlainDigitsOfTheShortestDecimal) {
  struct Case {
    double value;
    const char *text;
  };
  const Case cases[] = {
      {14.5, "14.5"},
      {1e20, "100000000000000000000"},
      {1e23, "100000000000000000000000"},  // the double is 99999999999999991611392
      {3.0, "3"},
      {-0.0, "0"},
      {0.0, "0"},
      {-12, "-12"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.001234, "-0.001234"},
      {1e-7, "0.0000001"},
      {123456789.125, "123456789.125"},
      {2.675, "2.675"},
      {kNaN, "nan"},
      {kInf, "inf"},
      {-kInf, "-inf"},
  };
  for (const Case &c : cases) EXPECT_EQ(String(Number(c.value)).value(), c.text) << c.text;
  EXPECT_EQ(String(Number(5e-324)).value(), "0." + std::string(323, '0') + "5");
}

TEST(NumberText, WrittenTextReadsBackToTheSameDouble) {
  std::mt19937_64 bits(1995);
  for (int i = 0; i < 200'000; ++i) {
    const double d = std::bit_cast<double>(bits());
    if (!std::isfinite(d)) continue;
    const String text{Number(d)};
    ASSERT_EQ(text.view().find_first_of("eE"), std::string_view::npos) << text.value();
    const double back = Number(text).value();
    ASSERT_TRUE(back == d) << text.value();
  }
}

TEST(Round, HalfwayAwayFromZeroOnTheDecimalAPersonReads) {
  struct Case {
    double value;
    int places;
    double rounded;
  };
  const Case cases[] = {
      {2.675, 2, 2.68},
      {-2.675, 2, -2.68},
      {1.005, 2, 1.01},
      {0.5, 0, 1},
      {-0.5, 0, -1},
      {1.5, 0, 2},
      {2.5, 0, 3},
      {0.4999999999999999, 0, 0},
      {-0.4, 0, 0},
      {9.995, 2, 10},
      {99.5, 0, 100},
      {14.33333, 2, 14.33},
      {18.758333, 4, 18.7583},
      {18.758333, 0, 19},
      {1.0 / 3, 13, 0.3333333333333},
      {0.0004, 3, 0},
      {0.0005, 3, 0.001},
      {2.675, 3, 2.675},
      {14.5125, 4, 14.5125},
      {0.1 + 0.2, 1, 0.3},
      {0.1 + 0.2, 16, 0.3},
      {1.0000000000000002, 3, 1},
      {-8.5, 2, -8.5},
      {2.675, 20, 2.675},
      {2.675, 32767, 2.675},
      {1e300, 2, 1e300},
      {5e-324, 400, 5e-324},
      {5e-324, 2, 0},
      {0, 2, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Round(Number(c.value), c.places).value(), c.rounded)
        << "Round(" << String(Number(c.value)).value() << ", " << c.places << ")";
}

// Away from halfway cases, rounding the decimal a person reads is rounding the double itself,
// which printf does exactly: a wide random sweep pins both of Round's ways of working.
TEST(Round, AgreesWithExactDecimalRoundingAwayFromHalfwayCases) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-8, 12), places(0, 15);
  for (int i = 0; i < 200000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const int n = places(random);
    // A shortest text that ends in a 5 just past the places is a halfway case to a person.
    const std::string shortest = String(Number(value)).value();
    const std::size_t point = shortest.find('.');
    if (point != std::string::npos && shortest.size() - point - 1 == std::size_t(n) + 1 &&
        shortest.back() == '5')
      continue;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", n, value);
    const double expected = std::strtod(text, nullptr);
    ASSERT_EQ(Round(Number(value), n).value(), expected == 0 ? 0.0 : expected)
        << "Round(" << String(Number(value)).value() << ", " << n << ")";
  }
}

TEST(Round, NegativePlacesRoundToTensAndHundreds) {
  struct Case {
    double value;
    int places;
    double rounded;
  };
  const Case cases[] = {
      {1234.5, -2, 1200}, {1250, -2, 1300},  {-1250, -2, -1300},  {49, -2, 0},
      {50, -2, 100},      {-50, -2, -100},   {95, -1, 100},       {4e20, -21, 0},
      {5e20, -21, 1e21},  {1e20, -20, 1e20}, {1234.5, -32768, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Round(Number(c.value), c.places).value(), c.rounded)
        << "Round(" << String(Number(c.value)).value() << ", " << c.places << ")";
}

TEST(Round, NonFiniteValuesAndOverflowStayNumbers) {
  EXPECT_TRUE(std::isnan(Round(Number(kNaN), 2).value()));
  EXPECT_EQ(Round(Number(kInf), 2).value(), kInf);
  EXPECT_EQ(Round(Number(-kInf), -3).value(), -kInf);
  const double max = std::numeric_limits<double>::max();
  EXPECT_EQ(Round(Number(max), -308).value(), kInf);
  EXPECT_EQ(Round(Number(-max), -308).value(), -kInf);
}

TEST(Round, TakesPlacesAsSmallIntAndRefusesBlanks) {
  EXPECT_EQ(Round(Number(2.675), SmallInt(2)).value(), 2.68);
  ExpectRefused({"blank places", "the number of places to round to is blank", true},
                [] { Round(Number(2.5), SmallInt::Blank()); });
  ExpectRefused({"blank number", "the number is blank", true},
                [] { Round(Number::Blank(), SmallInt(2)); });
}

TEST(Numbers, IntAndFractionSplitTowardZero) {
  struct Case {
    double value, whole, fraction;
  };
  const Case cases[] = {
      {-2.7, -2, -2.7 + 2}, {2.7, 2, 2.7 - 2}, {-1.25, -1, -0.25}, {3, 3, 0}, {0, 0, 0},
      {1e300, 1e300, 0},    {kInf, kInf, 0},   {-kInf, -kInf, 0}};
  for (const Case &c : cases) {
    const std::string at = String(Number(c.value)).value();
    EXPECT_EQ(Int(Number(c.value)).value(), c.whole) << at;
    EXPECT_EQ(Fraction(Number(c.value)).value(), c.fraction) << at;
  }
  EXPECT_TRUE(std::isnan(Int(Number(kNaN)).value()));
}

TEST(Numbers, ModTakesTheSignOfTheDividend) {
  struct Case {
    long long a, b, remainder;
  };
  const Case cases[] = {{-7, 4, -3},
                        {7, -4, 3},
                        {7, 4, 3},
                        {-8, 4, 0},
                        {0, 5, 0},
                        {LLONG_MIN, -1, 0},
                        {LLONG_MIN, LLONG_MAX, -1}};
  for (const Case &c : cases)
    EXPECT_EQ(Mod(c.a, c.b), c.remainder) << "Mod(" << c.a << ", " << c.b << ")";
  EXPECT_EQ(Mod(Number(25.5), Number(24)).value(), 1.5);
  EXPECT_EQ(Mod(Number(-25.5), Number(24)).value(), -1.5);
  EXPECT_EQ(Mod(Number(7), Number(-4)).value(), 3);
  for (const auto &action : {std::function<void()>([] { Mod(5, 0); }),
                             std::function<void()>([] { Mod(Number(5), Number(0)); })})
    ExpectRefused({"Mod by 0", "Mod by 0: the divisor must not be 0", true}, action);
}

TEST(WholeNumbers, ReadWholeNumberTextWithinTheirRange) {
  struct Case {
    const char *text;
    long long value;
  };
  const Case small[] = {{"-12", -12},
                        {"+7", 7},
                        {"007", 7},
                        {"-0", 0},
                        {"-32768", -32768},
                        {"32767", 32767},
                        {"0000000000000000000000032767", 32767}};
  for (const Case &c : small) EXPECT_EQ(SmallInt(String(c.text)).value(), c.value) << c.text;
  const Case long_[] = {{"2147483647", 2147483647}, {"-2147483648", -2147483648LL}};
  for (const Case &c : long_) EXPECT_EQ(LongInt(String(c.text)).value(), c.value) << c.text;
}

TEST(WholeNumbers, RefuseOtherTextAndNumbersOutOfRange) {
  for (const char *text : {"1.5", "12a", " 1", "1 ", "+", "--1", "1e3", "0x7", "- 1"})
    ExpectRefused({text, "\"" + std::string(text) + "\" is not a whole number", true},
                  [&] { SmallInt{String(text)}; });
  ExpectRefused({"", "\"\" is not a whole number: the text is empty", true},
                [] { SmallInt{String("")}; });
  const Refused outOfRange[] = {
      {"32768", "\"32768\" is outside the range of a small integer, -32768 to 32767", true},
      {"-32769", "is outside the range of a small integer"},
      {"99999999999999999999999", "is outside the range of a small integer"},
      {"-9223372036854775808", "is outside the range of a small integer"},
  };
  for (const Refused &c : outOfRange) ExpectRefused(c, [&] { SmallInt{String(c.input)}; });
  ExpectRefused({"2147483648", "is outside the range of a long integer, -2147483648 to 2147483647"},
                [] { LongInt{String("2147483648")}; });
  ExpectRefused({"40000", "40000 is outside the range of a small integer, -32768 to 32767", true},
                [] { SmallInt(40'000); });
  ExpectRefused({"-2147483649", "is outside the range of a long integer"},
                [] { LongInt(-2'147'483'649LL); });
}

TEST(WholeNumbers, DropTheFractionOfANumberAndRefuseNonFiniteOnes) {
  struct Case {
    double value;
    long long whole;
  };
  const Case cases[] = {{-2.7, -2}, {2.7, 2}, {32767.9, 32767}, {-32768.9, -32768}, {-0.5, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(SmallInt(Number(c.value)).value(), c.whole) << String(Number(c.value)).value();
  EXPECT_EQ(LongInt(Number(-2147483648.5)).value(), INT32_MIN);
  struct Bad {
    double value;
    std::string message;
  };
  const Bad bad[] = {
      {32768, "32768 is outside the range of a small integer, -32768 to 32767"},
      {-32769, "-32769 is outside the range of a small integer, -32768 to 32767"},
      {1e300,
       "1" + std::string(300, '0') + " is outside the range of a small integer, -32768 to 32767"},
      {kNaN, "NaN (not a number) cannot be made a small integer"},
      {kInf, "an infinite number cannot be made a small integer"},
      {-kInf, "an infinite number cannot be made a small integer"},
  };
  for (const Bad &c : bad)
    ExpectRefused({String(Number(c.value)).value(), c.message, true},
                  [&] { SmallInt{Number(c.value)}; });
  ExpectRefused({"nan", "NaN (not a number) cannot be made a long integer", true},
                [] { LongInt{Number(kNaN)}; });
  ExpectRefused({"2^31", "2147483648 is outside the range of a long integer"},
                [] { LongInt{Number(2147483648.0)}; });
}

}  // namespace
}  // namespace host
