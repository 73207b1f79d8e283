// Reading, writing and taking apart dates.
//
// The readers take the year as written: "5/31/95" is the year 95, never 1995. Routines build
// full years; reading a two-digit year as a recent century would move their dates by 1900
// years, so that convenience belongs to the workbench's entry reader alone.
#pragma once

#include <optional>
#include <string_view>

#include "host/values/values.h"

namespace host {

// Reads "M/D/Y": month, day and year as digits separated by "/", leading zeros allowed, the
// year of 1 to 5 digits within 1 to 32767. Fails when the day does not exist in its month.
// DateVal("2/29/1996") is 29 February 1996; DateVal("2/29/1995") and DateVal("5/31") fail.
Date DateVal(const String &text);

// DateVal without the Failure: empty where DateVal fails. For a guarded read on a hot path,
// where a missing day is the expected signal and the words of a message would go unread.
// TryDateVal("2/29/1995") is empty.
std::optional<Date> TryDateVal(std::string_view text);

// Reads text by a format "DO(...)" whose fields %M, %D and %Y stand for month, day and year
// and whose other characters must match exactly, with DateVal's ranges and checks.
// FormatStringToDate("4-16-1995", "DO(%M-%D-%Y)") is 16 April 1995; "4/16/1995" fails there.
Date FormatStringToDate(const String &text, std::string_view format);

// Inline, so that a routine taking day, month and year of one date converts it once.
inline int Day(const Date &d) {
  return static_cast<int>(civil::CivilFromDays(d.days()).day);
}
inline int Month(const Date &d) {
  return static_cast<int>(civil::CivilFromDays(d.days()).month);
}
inline int Year(const Date &d) {
  return civil::CivilFromDays(d.days()).year;
}
// Days of the month that holds d.
inline int DaysInMonth(const Date &d) {
  const civil::YearMonthDay ymd = civil::CivilFromDays(d.days());
  return static_cast<int>(civil::LastDayOfMonth(ymd.year, ymd.month));
}
int Doy(const Date &d);               // 1 for 1 January
int DowOrd(const Date &d);            // 1 Sunday .. 7 Saturday
std::string_view Dow(const Date &d);  // "Sun" .. "Sat"

}  // namespace host
