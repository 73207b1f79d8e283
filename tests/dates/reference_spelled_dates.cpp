// The reference for the spelled-out dates: the algorithm as the routine was first written, kept to
// prove the day-number routine equal to it.
//
// A date in words: "18th", "June 18th, 1995", or "Sunday, \nJune 18th, 1995".
//
// The month and weekday names are the opening's tables, filled together on the first call
// and reused until the library closes.
#include <iterator>
#include <string>
#include <string_view>

#include "host/values/dates.h"
#include "host/values/texts.h"
#include "tests/dates/reference_dates.h"

namespace reference {

using routines::Opening;

namespace {

constexpr const char *kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr const char *kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
static_assert(std::size(kMonthNames) == decltype(Opening::ayFullMth)::Size());
static_assert(std::size(kDayNames) == decltype(Opening::ayFullDay)::Size());

void FillNames(Opening &lib) {
  for (std::size_t i = 1; i <= std::size(kMonthNames); ++i) lib.ayFullMth[i] = kMonthNames[i - 1];
  for (std::size_t i = 1; i <= std::size(kDayNames); ++i) lib.ayFullDay[i] = kDayNames[i - 1];
}

// The English ordinal suffix of a day of the month; 11, 12 and 13 take "th".
const char *Suffix(int siDay) {
  switch (siDay) {
    case 1:
    case 21:
    case 31:
      return "st";
    case 2:
    case 22:
      return "nd";
    case 3:
    case 23:
      return "rd";
    default:
      return "th";
  }
}

enum class Layout { kDay, kMonth, kAll };

// "DAY" and "MTH" in any case; every other choice, blank and empty included, is "ALL".
Layout LayoutOf(const String &stOutput) {
  if (!stOutput.IsAssigned()) return Layout::kAll;
  const String stString = host::Upper(stOutput);
  if (stString.view() == "DAY") return Layout::kDay;
  if (stString.view() == "MTH") return Layout::kMonth;
  return Layout::kAll;
}

}  // namespace

String stAbrDOM(Opening &lib, Date daDate, const String &stOutput) {
  if (!lib.ayFullMth[1].IsAssigned()) FillNames(lib);

  const Layout layout = LayoutOf(stOutput);
  const int siDay = host::Day(daDate);
  std::string stDay = std::to_string(siDay) + Suffix(siDay);
  if (layout == Layout::kDay) return String(std::move(stDay));

  std::string result;
  result.reserve(40);  // "Wednesday, \nSeptember 23rd, 32767" fits
  if (layout == Layout::kAll)
    result.append(lib.ayFullDay[host::DowOrd(daDate)].view()).append(", \n");
  result.append(lib.ayFullMth[host::Month(daDate)].view())
      .append(" ")
      .append(stDay)
      .append(", ")
      .append(std::to_string(host::Year(daDate)));
  return String(std::move(result));
}

}  // namespace reference
