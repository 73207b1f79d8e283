// The reference for Easter Sunday: the algorithm as the routine was first written, kept to
// prove the day-number routine equal to it.
//
// Easter Sunday of a Gregorian year, by the anonymous Gregorian computus on floating point.
//
// Each remainder is taken as Int((x / q - Int(x / q)) * q + .001): the division can leave the
// product a hair below the whole number it stands for, and the 0.001 lifts it back over before
// the fraction is dropped. For every year 1584 to 32767 this gives the integer algorithm's
// values exactly. The month and day are then written as "M-D-Y" text and read back.
#include <charconv>
#include <string_view>

#include "host/values/dates.h"
#include "tests/dates/reference_dates.h"

namespace reference {

using routines::Opening;

namespace {

// Drops the fraction toward zero.  Int(4.97) is 4. Every working value lies in [0, 2^31),
// where the conversion to a whole number truncates exactly and costs less than std::trunc.
double Int(double x) {
  return static_cast<double>(static_cast<long long>(x));
}

// x mod q for a whole number x >= 0 and q > 0, from the real quotient x / q.
double GuardedRemainder(double quotient, double q) {
  return Int((quotient - Int(quotient)) * q + .001);
}

// Writes the digits of a SmallInt's value at out and returns the end of them.
constexpr std::size_t kWholeDigits = 6;  // "-32768"
char *WriteWhole(char *out, int v) {
  return std::to_chars(out, out + kWholeDigits, v).ptr;
}

}  // namespace

Date atEaster(Opening &lib, SmallInt siYear) {
  if (siYear.value() < 1584) {
    lib.MsgInfo("Error",
                "You have entered an incorrect value.\nplease enter a year later than 1583");
    return Date::Blank();
  }
  const double nuYear = siYear.value();

  const double y1 = nuYear / 19;
  const double a = GuardedRemainder(y1, 19);  // [0, 18]
  const double b1 = nuYear / 100;
  const double b = Int(b1);                    // [15, 327]
  const double c = GuardedRemainder(b1, 100);  // [0, 99]
  const double d1 = b / 4;
  const double d = Int(d1);
  const double e = GuardedRemainder(d1, 4);  // [0, 3]
  const double f = Int((b + 8) / 25 + .001);
  const double g = Int((b - f + 1) / 3);
  const double h1 = (19 * a + b - d - g + 15) / 30;
  const double h = GuardedRemainder(h1, 30);  // [0, 29]
  const double c1 = c / 4;
  const double i = Int(c1);
  const double k = GuardedRemainder(c1, 4);  // [0, 3]
  const double l1 = (32 + 2 * e + 2 * i - h - k) / 7;
  const double l = GuardedRemainder(l1, 7);  // [0, 6]
  const double m = Int((a + 11 * h + 22 * l) / 451);
  const double n1 = (h + l - 7 * m + 114) / 31;
  const double n = Int(n1);                   // the month, 3 or 4
  const double p = GuardedRemainder(n1, 31);  // the day of the month less one

  // Month and day are whole numbers, written without a fraction: 4-16-1995.
  char text[3 * kWholeDigits + 2];
  char *end = WriteWhole(text, static_cast<int>(n));
  *end++ = '-';
  end = WriteWhole(end, static_cast<int>(p + 1));
  *end++ = '-';
  end = WriteWhole(end, siYear.value());
  const String stEaster(std::string_view(text, end));
  return host::FormatStringToDate(stEaster, "DO(%M-%D-%Y)");
}

}  // namespace reference
