// Decimal time: a time of day, a 24-hour text or the gap between two times as a number of
// hours, minutes, seconds or milliseconds, rounded to a count of places.
#include <string>

#include "host/values/numbers.h"
#include "host/values/texts.h"
#include "host/values/times.h"
#include "routines/routines.h"
#include "routines/time_units.h"

namespace routines {

namespace {

using host::Failure;

// The count of places that nuCTtoDT, nuMTtoDT and nuTimeDiff keep when given none.
constexpr int kDefaultPlaces = 13;

Number RoundOrDefault(const Number &n, const SmallInt &siDecimals) {
  return siDecimals.IsAssigned() ? host::Round(n, siDecimals) : host::Round(n, kDefaultPlaces);
}

// nuTimeToNum has no default count: a blank one keeps the full value.
Number RoundIfGiven(const Number &n, const SmallInt &siDecimals) {
  return siDecimals.IsAssigned() ? host::Round(n, siDecimals) : n;
}

// Milliseconds per unit of nuTimeDiff; any other unit is milliseconds.
constexpr UnitSize kDiffUnits[] = {{'H', 3'600'000}, {'M', 60'000}, {'S', 1'000}};

// A piece of a 24-hour text read as a number; a piece that is not one fails, quoting the
// whole text so that the user sees what was typed.
Number NumberPiece(const String &stMilTime, const String &piece, const char *what) {
  try {
    return Number(piece);
  } catch (const Failure &) {
    throw Failure("\"" + stMilTime.value() + "\" is not a 24-hour time: the " + what + " \"" +
                  piece.value() + "\" are not a number");
  }
}

}  // namespace

Number nuTimeToNum(Time tmTime, const String &stOutput, SmallInt siDecimals) {
  const double h = host::Hour(tmTime), m = host::Minute(tmTime), s = host::Second(tmTime);
  switch (UnitLetter(stOutput)) {
    case 'S':
      return host::Round(Number(h * 3600 + m * 60 + s), 0);  // places do not apply
    case 'M':
      return RoundIfGiven(Number(h * 60 + m + s / 60), siDecimals);
    default:
      return RoundIfGiven(Number(h + m / 60 + s / 3600), siDecimals);
  }
}

Number nuCTtoDT(Time tmTime, SmallInt siDecimals) {
  const double h = host::Hour(tmTime), m = host::Minute(tmTime), s = host::Second(tmTime);
  return RoundOrDefault(Number(h + m / 60 + s / 3600), siDecimals);
}

Number nuMTtoDT(const String &stMilTime, SmallInt siDecimals) {
  const host::Pieces pieces = host::BreakApart(stMilTime, ":");
  if (pieces.Size() < 2)
    throw Failure("\"" + stMilTime.value() +
                  "\" is not a 24-hour time: it needs hours and minutes separated by \":\"");
  const Number hours = NumberPiece(stMilTime, pieces[1], "hours");
  const Number minutes = NumberPiece(stMilTime, pieces[2], "minutes");
  return RoundOrDefault(Number(hours.value() + minutes.value() / 60), siDecimals);
}

Number nuTimeDiff(Time tmTime1, Time tmTime2, const String &stOutput, SmallInt siDecimals) {
  const double r = static_cast<double>(tmTime2 - tmTime1);  // signed milliseconds
  return RoundOrDefault(Number(r / SizeOf(UnitLetter(stOutput), kDiffUnits, 1)), siDecimals);
}

}  // namespace routines
