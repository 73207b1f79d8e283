// The algorithms of the decimal time and clock notation routines, step by step on text.
#include "tests/time/reference_time.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/values/numbers.h"
#include "host/values/texts.h"
#include "host/values/times.h"
#include "tests/support/reference_round.h"

namespace reference_time {

namespace {

using host::Failure;

Number TextRound(const Number &n, int places) {
  return Number(testing_support::ReferenceRound(n.value(), places));
}
Number TextRound(const Number &n, const SmallInt &places) {
  if (!places.IsAssigned()) throw Failure("the number of places to round to is blank");
  return TextRound(n, places.value());
}

char UnitLetter(const String &unit) {
  if (!unit.IsAssigned() || unit.view().size() != 1) return 0;
  return host::Upper(unit).view()[0];
}

struct UnitSize {
  char letter;
  double size;
};

template <std::size_t N>
double SizeOf(char letter, const UnitSize (&units)[N], double otherwise) {
  for (const UnitSize &u : units)
    if (u.letter == letter) return u.size;
  return otherwise;
}

}  // namespace

namespace {

using host::Failure;

// The count of places that nuCTtoDT, nuMTtoDT and nuTimeDiff keep when given none.
constexpr int kDefaultPlaces = 13;

Number RoundOrDefault(const Number &n, const SmallInt &siDecimals) {
  return siDecimals.IsAssigned() ? TextRound(n, siDecimals) : TextRound(n, kDefaultPlaces);
}

// nuTimeToNum has no default count: a blank one keeps the full value.
Number RoundIfGiven(const Number &n, const SmallInt &siDecimals) {
  return siDecimals.IsAssigned() ? TextRound(n, siDecimals) : n;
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
      return TextRound(Number(h * 3600 + m * 60 + s), 0);  // places do not apply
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
  if (reduced.value() < 0) reduced = Number(reduced.value() + 24);              // [0, 24]
  long long siHours = static_cast<long long>(host::Int(reduced).value());       // [0, 24]
  const Number minutes(host::Fraction(reduced).value() * 60);                   // [0, 60)
  long long siMinutes = static_cast<long long>(TextRound(minutes, 0).value());  // [0, 60]
  if (siMinutes == 60) siMinutes = 0, ++siHours;
  return {SmallInt(host::Mod(siHours, 24)), SmallInt(siMinutes)};
}

[[noreturn]] void NotMilitaryTime(const String &text, const std::string &why) {
  throw Failure("\"" + text.value() + "\" is not a 24-hour time: " + why);
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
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
  if (!AllDigits(hour.view()))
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
  if (m.size() > 2 || !AllDigits(m) || (m.size() == 2 && m > "59"))
    NotMilitaryTime(stMilTime, "the minutes must be one or two digits from 0 to 59, not \"" +
                                   minutes.value() + "\"");
  return Time(CivilText(static_cast<int>(hour24), m));
}

}  // namespace reference_time
