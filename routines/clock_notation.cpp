// Clock notation: a time of day as a Time value (12-hour text with AM or PM), as decimal
// time, and as 24-hour text ("14:30 Hrs").
#include <cmath>
#include <string>
#include <string_view>

#include "host/values/ascii.h"
#include "host/values/numbers.h"
#include "host/values/texts.h"
#include "routines/routines.h"
#include "routines/time_units.h"

namespace routines {

namespace {

using host::Failure;

// A 24-hour hour on the 12-hour clock, as tmDTtoCT and tmMTtoCT build their text: the
// rows cover 0 to 23, and hour 0 stays 0 because Time reads "0:30:00 AM" as after midnight.
struct TwelveHourRow {
  int first, last;  // 24-hour hours, [0, 23]
  int subtract;
  const char *marker;
};
constexpr TwelveHourRow kTwelveHour[] = {
    {0, 0, 0, "AM"},
    {1, 11, 0, "AM"},
    {12, 12, 0, "PM"},
    {13, 23, 12, "PM"},
};

// "h:m:00 AM" for a 24-hour hour in [0, 23] and the minutes as text.
String CivilText(int hour, std::string_view minutes) {
  for (const TwelveHourRow &row : kTwelveHour)
    if (hour >= row.first && hour <= row.last) {
      std::string text = String(static_cast<long long>(hour - row.subtract)).value();
      text += ':';
      text += minutes;
      text += ":00 ";
      text += row.marker;
      return text;
    }
  throw Failure("there is no hour " + std::to_string(hour) + " in a day");
}

// Minutes and seconds per hour, for decimal times given in those units; any other is hours.
constexpr UnitSize kClockUnits[] = {{'M', 60}, {'S', 3600}};

struct HoursMinutes {
  SmallInt siHours;    // [0, 23]
  SmallInt siMinutes;  // [0, 59]
};

// The time of day of a decimal time, to the nearest minute. Only the part within one day
// counts; a negative time counts back from midnight (-1.5 hours is 22:30), and minutes that
// round to 60 carry into the hour (9.999 hours is 10:00, 23.999 is 0:00).
HoursMinutes ClockOfDay(const Number &decimal, const String &stHMS) {
  const double value = decimal.value();
  if (std::isnan(value)) throw Failure("the decimal time is not a number (NaN)");
  if (std::isinf(value)) throw Failure("the decimal time is infinite");
  const double hours = value / SizeOf(UnitLetter(stHMS), kClockUnits, 1);
  // fmod is exact, so even 1e300 hours reduce to a true remainder in (-24, 24).
  Number reduced = host::Mod(Number(hours), Number(24));
  if (reduced.value() < 0) reduced = Number(reduced.value() + 24);                // [0, 24]
  long long siHours = static_cast<long long>(host::Int(reduced).value());         // [0, 24]
  const Number minutes(host::Fraction(reduced).value() * 60);                     // [0, 60)
  long long siMinutes = static_cast<long long>(host::Round(minutes, 0).value());  // [0, 60]
  if (siMinutes == 60) siMinutes = 0, ++siHours;
  return {SmallInt(host::Mod(siHours, 24)), SmallInt(siMinutes)};
}

[[noreturn]] void NotMilitaryTime(const String &text, const std::string &why) {
  throw Failure("\"" + text.value() + "\" is not a 24-hour time: " + why);
}

}  // namespace

String stCTtoMT(Time tmCivTime) {
  const String stCivTime = String(tmCivTime);
  const host::Pieces pieces = host::BreakApart(stCivTime, ": ");
  const String hour = pieces[1], minutes = pieces[2], marker = pieces[4];
  std::string text;
  if (host::Upper(marker).view() == "AM")
    text = hour.view() == "12" ? "0" : hour.view();
  else
    text = hour.view() == "12" ? hour.view() : String(SmallInt(hour).value() + 12LL).view();
  text += ':';
  text += minutes.view();
  text += " Hrs";
  return text;
}

String stDTtoMT(Number nuDecTime, const String &stHMS) {
  const HoursMinutes clock = ClockOfDay(nuDecTime, stHMS);
  std::string text = String(clock.siHours).value();
  text += ':';
  text += String(clock.siMinutes).view();
  text += " Hrs";
  return text;
}

Time tmDTtoCT(Number nuDecimalTime, const String &stHMS) {
  const HoursMinutes clock = ClockOfDay(nuDecimalTime, stHMS);
  return Time(CivilText(clock.siHours.value(), String(clock.siMinutes).view()));
}

Time tmMTtoCT(const String &stMilTime) {
  const host::Pieces pieces = host::BreakApart(stMilTime, ": -.");
  if (pieces.Size() < 2)
    NotMilitaryTime(stMilTime,
                    "it needs an hour and minutes separated by \":\", \" \", \"-\" or \".\"");
  const String hour = pieces[1], minutes = pieces[2];
  // "-" separates, so a leading minus leaves the hour empty: "-5:30" has no hour.
  if (hour.view().empty()) NotMilitaryTime(stMilTime, "it does not start with an hour");
  if (!host::ascii::AllDigits(hour.view()))
    NotMilitaryTime(stMilTime, "the hour \"" + hour.value() + "\" is not a whole number");
  SmallInt siHour;
  try {
    siHour = SmallInt(hour);
  } catch (const Failure &) {
    NotMilitaryTime(stMilTime, "the hour " + hour.value() + " is too large");
  }
  const long long hour24 = siHour.value() > 23 ? host::Mod(siHour.value(), 24) : siHour.value();
  // Checked here rather than left to Time, whose message would quote the built text.
  const std::string_view m = minutes.view();
  if (m.size() > 2 || !host::ascii::AllDigits(m) || (m.size() == 2 && m > "59"))
    NotMilitaryTime(stMilTime, "the minutes must be one or two digits from 0 to 59, not \"" +
                                   minutes.value() + "\"");
  return Time(CivilText(static_cast<int>(hour24), m));
}

}  // namespace routines
