// Orthodox Easter, as a day of the (proleptic) Gregorian calendar like every Date: Easter
// Sunday by the Julian reckoning that the Orthodox churches keep, the computus of Meeus's
// "Julian algorithm", moved from the Julian calendar's date to the Gregorian one.
//
// It is given from 326, the first Easter after the Council of Nicaea (325), to the last year
// a SmallInt holds; other years fail. By 32767 the Julian calendar lags 244 days, so Easter
// still falls on a Gregorian date of its own year.
#include <string>

#include "host/values/civil.h"
#include "host/values/failure.h"
#include "routines/extras/extras.h"

namespace routines {

namespace {

constexpr int kFirstYear = 326;

// Days the Julian calendar lags the Gregorian from 1 March of year y on, until the end of
// February after it. JulianLag(1995) == 13, JulianLag(2100) == 14.
constexpr int JulianLag(int y) {
  return y / 100 - y / 400 - 2;
}
static_assert(JulianLag(1582) == 10 && JulianLag(2099) == 13 && JulianLag(2100) == 14);

}  // namespace

Date atEasterOrthodox(SmallInt siYear) {
  const int year = siYear.value();
  if (year < kFirstYear)
    throw host::Failure("siYear " + std::to_string(year) +
                        " is before 326: Orthodox Easter is given for the years 326 to 32767");
  const int a = year % 4;
  const int b = year % 7;
  const int c = year % 19;
  const int d = (19 * c + 15) % 30;            // [0, 29] days from 21 March to the full moon
  const int e = (2 * a + 4 * b - d + 34) % 7;  // [0, 6] days from it to the Sunday after it
  const unsigned month = static_cast<unsigned>((d + e + 114) / 31);  // 3 or 4, Julian
  const unsigned day = static_cast<unsigned>((d + e + 114) % 31 + 1);
  return Date::FromDays(host::civil::DaysFromCivil(year, month, day) + JulianLag(year));
}

}  // namespace routines
