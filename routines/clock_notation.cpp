// Clock notation: a time of day as a Time value (12-hour text with AM or PM), as decimal
// time, and as 24-hour text ("14:30 Hrs").
//
// Each result is computed on hours and minutes. The 12-hour text that the Part builds and
// reads back ("2:45:00 PM") names the same time of day as its hour and minutes: the hour
// 0 to 23 goes to the 12-hour clock and back unchanged, and the seconds are 0.
#include <cmath>
#include <string_view>

#include "host/values/ascii.h"
#include "host/values/numbers.h"
#include "host/values/round_binary.h"
#include "host/values/times.h"
#include "routines/military_text.h"
#include "routines/routines.h"
#include "routines/time_units.h"

namespace routines {

namespace {

using host::Failure;
using host::Outcome;

// Minutes and seconds per hour, for decimal times given in those units; any other is hours.
constexpr UnitSize kClockUnits[] = {{'M', 60}, {'S', 3600}};

struct HoursMinutes {
  int hours;    // [0, 23]
  int minutes;  // [0, 59]
};

// The time of day of a decimal time, to the nearest minute. Only the part within one day
// counts; a negative time counts back from midnight (-1.5 hours is 22:30), and minutes that
// round to 60 carry into the hour (9.999 hours is 10:00, 23.999 is 0:00).
HoursMinutes ClockOfDay(const Number &decimal, StringView stHMS) {
  const double value = decimal.value();
  if (std::isnan(value)) throw Failure("the decimal time is not a number (NaN)");
  if (std::isinf(value)) throw Failure("the decimal time is infinite");
  const double hours = value / SizeOf(UnitLetter(stHMS), kClockUnits, 1);
  // fmod is exact, so even 1e300 hours reduce to a true remainder in (-24, 24); within a day
  // it is the hours themselves, which spares the call.
  double reduced = hours >= 0 && hours < 24 ? hours : std::fmod(hours, 24);
  if (reduced < 0) reduced += 24;  // [0, 24]
  // Int and Fraction, exact on [0, 24] without the calls of trunc and modf.
  int siHours = static_cast<int>(reduced);                                          // [0, 24]
  const double minutes = (reduced - siHours) * 60;                                  // [0, 60)
  int siMinutes = static_cast<int>(host::RoundInline(Number(minutes), 0).value());  // [0, 60]
  if (siMinutes == 60) siMinutes = 0, ++siHours;
  return {siHours % 24, siMinutes};
}

// "h:m Hrs" for hours in [0, 23] and minutes in [0, 59], as plain digits, the minutes in two
// digits when asked: 9 and 5 give "9:5 Hrs" or "9:05 Hrs".
String MilitaryText(int hours, int minutes, bool twoDigitMinutes) {
  char text[16];  // "23:59 Hrs"
  char *p = text;
  const auto digits = [&p](int v, bool two) {
    if (two || v >= 10) *p++ = static_cast<char>('0' + v / 10);
    *p++ = static_cast<char>('0' + v % 10);
  };
  digits(hours, false);
  *p++ = ':';
  digits(minutes, twoDigitMinutes);
  for (char c : std::string_view(" Hrs")) *p++ = c;
  return std::string_view(text, static_cast<std::size_t>(p - text));
}

template <typename... Why>
Outcome<Time> NotMilitaryTime(std::string_view text, const Why &...why) {
  return Outcome<Time>::Refused("\"", text, "\" is not a 24-hour time: ", why...);
}

}  // namespace

String stCTtoMT(Time tmCivTime) {
  return MilitaryText(host::Hour(tmCivTime), host::Minute(tmCivTime), true);
}

String stDTtoMT(Number nuDecTime, StringView stHMS) {
  const HoursMinutes clock = ClockOfDay(nuDecTime, stHMS);
  return MilitaryText(clock.hours, clock.minutes, false);
}

Time tmDTtoCT(Number nuDecimalTime, StringView stHMS) {
  const HoursMinutes clock = ClockOfDay(nuDecimalTime, stHMS);
  return Time::FromMilliseconds((clock.hours * 60LL + clock.minutes) * 60'000);
}

Outcome<Time> tmMTtoCT(StringView stMilTime) {
  const std::string_view text = stMilTime.view();
  const MilitaryPieces pieces = SplitMilitary(text, ": -.");
  if (!pieces.split)
    return NotMilitaryTime(
        text, "it needs an hour and minutes separated by \":\", \" \", \"-\" or \".\"");
  const std::string_view hour = pieces.hour, minutes = pieces.minutes;
  // "-" separates, so a leading minus leaves the hour empty: "-5:30" has no hour.
  if (hour.empty()) return NotMilitaryTime(text, "it does not start with an hour");
  if (!host::ascii::AllDigits(hour))
    return NotMilitaryTime(text, "the hour \"", hour, "\" is not a whole number");
  // SmallInt's range, without the Failure that SmallInt(text) throws past it.
  int siHour = 0;
  for (char c : hour)
    if ((siHour = siHour * 10 + (c - '0')) > host::SmallInt::kMax)
      return NotMilitaryTime(text, "the hour ", hour, " is too large");
  // The minutes of a time of day, as the 12-hour text of the algorithm would take them.
  if (minutes.size() > 2 || !host::ascii::AllDigits(minutes) ||
      (minutes.size() == 2 && minutes > "59"))
    return NotMilitaryTime(text, "the minutes must be one or two digits from 0 to 59, not \"",
                           minutes, "\"");
  int minute = 0;
  for (char c : minutes) minute = minute * 10 + (c - '0');
  return Time::FromMilliseconds((siHour % 24 * 60LL + minute) * 60'000);
}

}  // namespace routines
