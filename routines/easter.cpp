// Easter Sunday of a Gregorian year, by the anonymous Gregorian computus.
//
// The steps are the integer algorithm's, on whole numbers: for every year 1584 to 32767
// the guarded floating-point remainders (Int((x / q - Int(x / q)) * q + .001)) give exactly
// these values, no numerator is negative, and so truncation and floor agree throughout. The
// month and day are put together as a day number; no date text is written or read.
#include "host/values/civil.h"
#include "routines/routines.h"

namespace routines {

Date atEaster(Opening &lib, SmallInt siYear) {
  if (siYear.value() < 1584) {
    lib.MsgInfo("Error",
                "You have entered an incorrect value.\nplease enter a year later than 1583");
    return Date::Blank();
  }
  const int year = siYear.value();  // [1584, 32767]

  const int a = year % 19;   // [0, 18]
  const int b = year / 100;  // [15, 327]
  const int c = year % 100;  // [0, 99]
  const int d = b / 4;
  const int e = b % 4;  // [0, 3]
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;  // [0, 29]
  const int i = c / 4;
  const int k = c % 4;                             // [0, 3]
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;  // [0, 6]
  const int m = (a + 11 * h + 22 * l) / 451;       // [0, 1]
  const int n1 = h + l - 7 * m + 114;
  const unsigned n = static_cast<unsigned>(n1 / 31);  // the month, 3 or 4
  const unsigned p = static_cast<unsigned>(n1 % 31);  // the day of the month less one
  return Date::FromDays(host::civil::DaysFromCivil(year, n, p + 1));
}

}  // namespace routines
