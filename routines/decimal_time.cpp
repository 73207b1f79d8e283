// Decimal time: a time of day, a 24-hour text or the gap between two times as a number of
// hours, minutes, seconds or milliseconds, rounded to a count of places.
#include <array>
#include <cmath>
#include <string_view>

#include "host/values/numbers.h"
#include "host/values/round_binary.h"
#include "host/values/times.h"
#include "routines/military_text.h"
#include "routines/routines.h"
#include "routines/time_units.h"

namespace routines {

namespace {

// The count of places that nuCTtoDT, nuMTtoDT and nuTimeDiff keep when given none.
constexpr int kDefaultPlaces = 13;

Number RoundOrDefault(const Number &n, const SmallInt &siDecimals) {
  return host::RoundInline(n, siDecimals.IsAssigned() ? siDecimals.value() : kDefaultPlaces);
}

// nuTimeToNum has no default count: a blank one keeps the full value.
Number RoundIfGiven(const Number &n, const SmallInt &siDecimals) {
  return siDecimals.IsAssigned() ? host::RoundInline(n, siDecimals.value()) : n;
}

// n / 60 and n / 3600 for n in [0, 59], divided once when the library is built: the very
// doubles that dividing at each call gives, without waiting on two divisions.
template <int divisor>
constexpr std::array<double, 60> kFractions = [] {
  std::array<double, 60> fractions{};
  for (int n = 0; n < 60; ++n) fractions[n] = n / static_cast<double>(divisor);
  return fractions;
}();
constexpr const std::array<double, 60> &kSixtieths = kFractions<60>;
constexpr const std::array<double, 60> &kThirtySixHundredths = kFractions<3600>;

// Milliseconds per unit of nuTimeDiff; any other unit is milliseconds.
constexpr UnitSize kDiffUnits[] = {{'H', 3'600'000}, {'M', 60'000}, {'S', 1'000}};

// A piece of a 24-hour text that is not a number, quoting the whole text so that the user
// sees what was typed.
host::Outcome<Number> NotANumber(std::string_view text, const char *what, std::string_view piece) {
  return host::Outcome<Number>::Refused("\"", text, "\" is not a 24-hour time: the ", what, " \"",
                                        piece, "\" are not a number");
}

}  // namespace

Number nuTimeToNum(Time tmTime, StringView stOutput, SmallInt siDecimals) {
  const int h = host::Hour(tmTime), m = host::Minute(tmTime), s = host::Second(tmTime);
  switch (UnitLetter(stOutput)) {
    case 'S':
      // Places do not apply: the seconds are whole, which rounding to 0 places leaves as
      // they are.
      return Number(h * 3600 + m * 60 + s);
    case 'M':
      return RoundIfGiven(Number(h * 60 + m + kSixtieths[s]), siDecimals);
    default:
      return RoundIfGiven(Number(h + kSixtieths[m] + kThirtySixHundredths[s]), siDecimals);
  }
}

Number nuCTtoDT(Time tmTime, SmallInt siDecimals) {
  const int h = host::Hour(tmTime), m = host::Minute(tmTime), s = host::Second(tmTime);
  return RoundOrDefault(Number(h + kSixtieths[m] + kThirtySixHundredths[s]), siDecimals);
}

host::Outcome<Number> nuMTtoDT(StringView stMilTime, SmallInt siDecimals) {
  const std::string_view text = stMilTime.view();
  const MilitaryPieces pieces = SplitMilitary(text, ":");
  if (!pieces.split)
    return host::Outcome<Number>::Refused(
        "\"", text, "\" is not a 24-hour time: it needs hours and minutes separated by \":\"");
  // Whole hours and a whole minute, the usual text, need neither the reader nor a division.
  const int hour = ShortDigits(pieces.hour), minute = ShortDigits(pieces.minutes);
  if (hour >= 0 && minute >= 0 && minute < 60)
    return RoundOrDefault(Number(hour + kSixtieths[minute]), siDecimals);
  const host::Outcome<Number> hours = host::ReadNumber(pieces.hour);
  if (!hours) return NotANumber(text, "hours", pieces.hour);
  const host::Outcome<Number> minutes = host::ReadNumber(pieces.minutes);
  if (!minutes) return NotANumber(text, "minutes", pieces.minutes);
  const double m = minutes.value().value();
  // -0 minutes stay -0 hours, as dividing gives.
  const bool wholeMinute = m < 60 && !std::signbit(m) && m == static_cast<int>(m);
  const double hoursOfMinutes = wholeMinute ? kSixtieths[static_cast<int>(m)] : m / 60;
  return RoundOrDefault(Number(hours.value().value() + hoursOfMinutes), siDecimals);
}

Number nuTimeDiff(Time tmTime1, Time tmTime2, StringView stOutput, SmallInt siDecimals) {
  const double r = static_cast<double>(tmTime2 - tmTime1);  // signed milliseconds
  return RoundOrDefault(Number(r / SizeOf(UnitLetter(stOutput), kDiffUnits, 1)), siDecimals);
}

}  // namespace routines
