// A date in words: "18th", "June 18th, 1995", or "Sunday, \nJune 18th, 1995".
//
// The month and weekday names are the opening's tables, filled together on the first call
// and reused until the library closes. The parts of the date come from its day number once,
// and the text is written into one buffer.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "host/values/calendar_names.h"
#include "host/values/civil.h"
#include "host/values/digits.h"
#include "routines/routines.h"

namespace routines {

namespace {

using host::kDayNames;
using host::kMonthNames;
static_assert(std::size(kMonthNames) == decltype(Opening::ayFullMth)::Size());
static_assert(std::size(kDayNames) == decltype(Opening::ayFullDay)::Size());

void FillNames(Opening &lib) {
  for (std::size_t i = 1; i <= std::size(kMonthNames); ++i) lib.ayFullMth[i] = kMonthNames[i - 1];
  for (std::size_t i = 1; i <= std::size(kDayNames); ++i) lib.ayFullDay[i] = kDayNames[i - 1];
}

// The English ordinal suffix of each day of the month, by the day; 11, 12 and 13 take "th".
// Every one is two letters, so its length is known without a strlen.
constexpr char kSuffixes[32][3] = {
    "th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th",   // 0 (no day) to 10
    "th", "th", "th", "th", "th", "th", "th", "th", "th", "th",         // 11 to 20
    "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "st"};  // 21 to 31

std::string_view Suffix(unsigned siDay) {
  return {kSuffixes[siDay], 2};
}

enum class Layout { kDay, kMonth, kAll };

// True when `text` is `upper` after Upper(): ASCII letters compared without their case.
bool IsUpperOf(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
    if (c != upper[i]) return false;
  }
  return true;
}

// "DAY" and "MTH" in any case; every other choice, blank and empty included, is "ALL".
Layout LayoutOf(StringView stOutput) {
  if (!stOutput.IsAssigned()) return Layout::kAll;
  if (IsUpperOf(stOutput.view(), "DAY")) return Layout::kDay;
  if (IsUpperOf(stOutput.view(), "MTH")) return Layout::kMonth;
  return Layout::kAll;
}

// Appends `piece` at out and returns the end. The pieces are a few bytes, which a loop
// copies in less time than a call of memmove takes to start.
char *Put(char *out, std::string_view piece) {
  for (char c : piece) *out++ = c;
  return out;
}

}  // namespace

String stAbrDOM(Opening &lib, Date daDate, StringView stOutput) {
  if (!lib.ayFullMth[1].IsAssigned()) FillNames(lib);

  const Layout layout = LayoutOf(stOutput);
  const host::civil::YearMonthDay date = host::civil::FastCivilFromDays(daDate.days());
  const std::string_view dayName =
      layout == Layout::kAll ? lib.ayFullDay[host::civil::WeekdayFromDays(daDate.days()) + 1].view()
                             : std::string_view();
  const std::string_view monthName =
      layout == Layout::kDay ? std::string_view() : lib.ayFullMth[date.month].view();

  // The names are the opening's and may be of any length; the rest is at most
  // ", \n" " " "31st" ", " "32767". The text is written on the stack when it fits, so that a
  // short result ("18th") is made without a heap allocation.
  const std::size_t most = dayName.size() + monthName.size() + 16;
  char onStack[64];
  std::string large;
  if (most > sizeof onStack) large.resize(most);
  char *const start = most > sizeof onStack ? large.data() : onStack;
  char *out = start;
  if (layout == Layout::kAll) out = Put(Put(out, dayName), ", \n");
  if (layout != Layout::kDay) out = Put(Put(out, monthName), " ");
  out = Put(host::WriteDigits(out, date.day), Suffix(date.day));
  if (layout != Layout::kDay)
    out = host::WriteDigits(Put(out, ", "), static_cast<unsigned>(date.year));
  return String(std::string_view(start, static_cast<std::size_t>(out - start)));
}

}  // namespace routines
