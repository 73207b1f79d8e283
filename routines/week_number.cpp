// The week of the year for weeks that end on a weekday the caller chooses.
//
// Week 1 runs from 1 January to the first week-ending day on or after it; each later week
// holds the seven days up to the next week-ending day. The factor table turns this into one
// division: Int((Doy + factor) / 7). Days after the last week-ending day of December belong to
// week 1 of the next year, except 31 December of a leap year whose 1 January is itself a
// week-ending day, which is week 54. Day of the year and weekdays come from day numbers; the
// factor is still read from the opening's table, which the first call fills.
#include <string>
#include <string_view>

#include "host/values/civil.h"
#include "routines/routines.h"

namespace routines {

namespace {

namespace civil = host::civil;

// Stores the 49 factors of dyFactor, keyed by the weekday of 1 January (DowOrd, one digit)
// followed by the week-ending day: 12 less the days from 1 January to the first week-ending
// day on or after it, so "17" holds 6 and "11" holds 12. Grouped by value, 6 first; entries
// already present are overwritten with the same value. Returns True.
Logical ynSetupArray(Opening &lib) {
  for (int untilWeekend = 6; untilWeekend >= 0; --untilWeekend) {
    for (int jan1 = 1; jan1 <= 7; ++jan1) {
      const int weekend = (jan1 - 1 + untilWeekend) % 7 + 1;  // [1, 7]
      lib.dyFactor.Set(std::to_string(jan1) + std::to_string(weekend), Number(12 - untilWeekend));
    }
  }
  return Logical(true);
}

[[noreturn]] void NotAWeekend(const String &stWeekend) {
  throw host::Failure("stWeekend \"" + stWeekend.value() +
                      "\" is not a week-ending day: expected \"1\" (Sunday) to \"7\" (Saturday)");
}

// True when the week-ending day siWeekend (1 Sunday .. 7 Saturday) that closes the week of
// day number `days`, day `doy` of year `year`, falls in the next year.
bool WeekEndsInNextYear(int days, int doy, int year, int siWeekend) {
  const int dowOrd = static_cast<int>(civil::WeekdayFromDays(days)) + 1;
  const int untilWeekend = ((siWeekend - dowOrd) % 7 + 7) % 7;  // [0, 6]
  return doy + untilWeekend > (civil::IsLeap(year) ? 366 : 365);
}

// dyFactor's entry for the key of a week-ending text other than "1" to "7". Out of line, as
// such a text is rare and its key is built.
[[gnu::noinline]] const Number *OtherFactor(Opening &lib, unsigned jan1,
                                            std::string_view stWeekend) {
  std::string stElement(1, static_cast<char>('1' + jan1));
  stElement += stWeekend;
  return lib.dyFactor.find(stElement);
}

// dyFactor's entry for the key stElement: the digit of 1 January's weekday jan1 + 1, then
// stWeekend as passed; null when there is none. The entries of the week-ending days "1" to
// "7" are found where the last search left them, while the table is unchanged.
const Number *Factor(Opening &lib, unsigned jan1, std::string_view stWeekend) {
  const unsigned weekend =
      stWeekend.size() == 1 ? static_cast<unsigned char>(stWeekend[0]) - '1' : 7;
  if (weekend > 6) return OtherFactor(lib, jan1, stWeekend);
  if (lib.factors_version != lib.dyFactor.version()) {
    for (auto &row : lib.factors)
      for (const Number *&f : row) f = nullptr;
    lib.factors_version = lib.dyFactor.version();
  }
  const Number *&factor = lib.factors[jan1][weekend];
  if (!factor) factor = lib.dyFactor.find({static_cast<char>('1' + jan1), stWeekend[0]});
  return factor;
}

// Int((doy + factor) / 7). The table's factors are whole numbers, and the quotient of a whole
// sum by 7 lies at least 1/7 from any other whole number, so the division of doubles truncates
// to the integer quotient: a whole factor is divided in integers, sparing the slow division.
long long WeekOf(int doy, double factor) {
  constexpr double kWhole = 1e9;  // well inside int, with room for doy
  if (factor >= -kWhole && factor <= kWhole) {
    const int whole = static_cast<int>(factor);
    if (whole == factor) return (doy + whole) / 7;
  }
  return static_cast<long long>((doy + factor) / 7);
}

}  // namespace

SmallInt siWeekNum(Opening &lib, Date daDate, const String &stWeekend) {
  const int days = daDate.days();
  const int year = civil::FastCivilFromDays(days).year;
  const int daJan1Date = civil::FastDaysFromCivil(year, 1, 1);
  const unsigned jan1 = civil::WeekdayFromDays(daJan1Date);  // [0, 6]

  // An empty table is the first call's signal to fill it. The entry the probe finds is the
  // one the week is computed with; after a fill the key is looked up again.
  const Number *factor = Factor(lib, jan1, stWeekend.view());
  if (!factor) {
    ynSetupArray(lib);
    // The table is full now, so a key still missing means a week-ending text that is no day.
    factor = Factor(lib, jan1, stWeekend.view());
    if (!factor) NotAWeekend(stWeekend);
  }
  const int doy = days - daJan1Date + 1;
  SmallInt siWeekNum(WeekOf(doy, factor->value()));  // [1, 54] with the table's factors

  // Only 53 rolls over: week 54 ends on 31 December itself.
  if (siWeekNum.value() == 53 && WeekEndsInNextYear(days, doy, year, SmallInt(stWeekend).value()))
    siWeekNum = SmallInt(1);
  return siWeekNum;
}

}  // namespace routines
