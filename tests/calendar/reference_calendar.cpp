// The reference for the calendar routines: the text-built algorithm as the routines were
// first written, kept to prove the day-number routines equal to it.
//
// Every result is built as "M/D/Y" text from the parts of the given date and read back with
// DateVal, never reached by adding days; a failed read is how the shift routines learn that
// the target month lacks the day. The working values keep their usual names (siNewMth ...)
// but are long long: a date's part plus a SmallInt shift, or a shift plus 1, can leave the
// SmallInt range, and there it must neither wrap nor give a wrong date. A result outside the
// supported years fails with a message that names the year.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/values/dates.h"
#include "host/values/numbers.h"
#include "host/values/texts.h"
#include "tests/calendar/reference_calendar.h"

namespace reference {

namespace {

using host::DateVal;
using host::Failure;

// Joins the pieces of a date text, numbers written as String writes them: plain digits, a
// minus sign for a negative. Every call builds one or two texts, and joining Strings piece
// by piece cost a third of a call, so the text is built in place.
void Append(char *&end, char *last, std::string_view piece) {
  end = std::copy_n(piece.data(), std::min<std::ptrdiff_t>(piece.size(), last - end), end);
}
void Append(char *&end, char *last, long long n) {
  end = std::to_chars(end, last, n).ptr;
}

template <typename... Piece>
String Text(const Piece &...pieces) {
  char text[64];  // three numbers of 20 characters at most and two short pieces
  char *end = text;
  (Append(end, text + sizeof text, pieces), ...);
  return String(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Fails unless a result in `year` can be a Date.
void RequireSupportedYear(long long year) {
  if (year >= Date::kMinYear && year <= Date::kMaxYear) return;
  throw Failure("the result falls in the year " + std::to_string(year) +
                ", outside the supported years " + std::to_string(Date::kMinYear) + " to " +
                std::to_string(Date::kMaxYear));
}

// Reads siNewMth/siCurrDay/siNewYear. When that month lacks the day the read fails; the
// first of the month then gives its last day, and the read is made once more with it.
// siNewYear must be a supported year, so the second read cannot fail. The missing day is
// the expected failure of the first read, so that read builds no message.
Date ReadDayOrMonthEnd(long long siNewMth, long long siCurrDay, long long siNewYear) {
  const String first = Text(siNewMth, "/", siCurrDay, "/", siNewYear);
  if (std::optional<Date> date = host::TryDateVal(first.view())) return *date;
  siCurrDay = host::DaysInMonth(DateVal(Text(siNewMth, "/01/", siNewYear)));
  return DateVal(Text(siNewMth, "/", siCurrDay, "/", siNewYear));
}

struct Quarter {
  long long siNewQuarter;  // [0, 4]; 0 and 4 both stand for the fourth quarter
  long long year;
};

// The quarter siShift quarters away from daDate's; daLastDOQ asks for one beyond SmallInt.
Quarter ShiftQuarter(const Date &daDate, long long siShift) {
  const int month = Month(daDate);
  const long long siCurrQuarter = month <= 3 ? 1 : month <= 6 ? 2 : month <= 9 ? 3 : 4;
  const long long siQuarterShift = siCurrQuarter + siShift;
  // Integer division truncates toward zero, as Int of the exact quotient does.
  if (siQuarterShift > 0) {
    return {host::Mod(siQuarterShift, 4),  // [0, 3]
            Year(daDate) + (siQuarterShift - 1) / 4};
  }
  // Mod gives [-3, 0] here, always 0 or less: move it up into the year before.
  return {host::Mod(siQuarterShift, 4) + 4,  // [1, 4]
          Year(daDate) + siQuarterShift / 4 - 1};
}

// The month and day that open each quarter, by siNewQuarter.
constexpr const char *kQuarterStart[] = {"10/01/", "01/01/", "04/01/", "07/01/", "10/01/"};

Date FirstDayOf(const Quarter &q) {
  RequireSupportedYear(q.year);
  return DateVal(Text(kQuarterStart[q.siNewQuarter], q.year));
}

}  // namespace

Date daFirstDOM(Date daDate) {
  return DateVal(Text(Month(daDate), "/01/", Year(daDate)));
}

Date daLastDOM(Date daDate) {
  return DateVal(Text(Month(daDate), "/", host::DaysInMonth(daDate), "/", Year(daDate)));
}

Date daFirstDOY(Date daDate) {
  return DateVal(Text("01/01/", Year(daDate)));
}

Date daLastDOY(Date daDate) {
  return DateVal(Text("12/31/", Year(daDate)));
}

Date daFirstDOQ(Date daDate, SmallInt siShift) {
  return FirstDayOf(ShiftQuarter(daDate, siShift.value()));
}

Date daLastDOQ(Date daDate, SmallInt siShift) {
  const long long siNewShift = siShift.value() + 1;  // 32768 for the largest shift
  const Quarter next = ShiftQuarter(daDate, siNewShift);
  // The day before a first quarter starts lies in the year before, the result's year: check
  // that one. The quarter after the last supported year starts in a year no Date holds, so
  // its day before, 31 December, is read directly.
  if (next.siNewQuarter == 1) {
    RequireSupportedYear(next.year - 1);
    if (next.year - 1 == Date::kMaxYear) return DateVal(Text("12/31/", next.year - 1));
  }
  return FirstDayOf(next) - 1;
}

Date daNewMonth(Date daDate, SmallInt siShift) {
  const long long shift = siShift.value();
  const long long siCurrDay = Day(daDate);
  const long long siCurrMth = Month(daDate);
  const long long siCurrYear = Year(daDate);
  const long long siTempMth = siCurrMth + shift;
  long long siNewMth, siNewYear;
  if (siTempMth > 0) {
    siNewMth = host::Mod(siTempMth, 12);  // [0, 11]
    siNewYear = siCurrYear + (siTempMth - 1) / 12;
    if (siNewMth == 0) siNewMth = 12;
  } else {
    // Mod gives [-11, 0] here, always 0 or less: move it up into the year before.
    siNewMth = host::Mod(siTempMth, 12) + 12;  // [1, 12]
    siNewYear = siCurrYear + siTempMth / 12 - 1;
  }
  RequireSupportedYear(siNewYear);
  return ReadDayOrMonthEnd(siNewMth, siCurrDay, siNewYear);
}

Date daNewYear(Date daDate, SmallInt siShift) {
  const long long shift = siShift.value();
  const long long siCurrDay = Day(daDate);
  const long long siCurrMth = Month(daDate);
  const long long siCurrYear = Year(daDate);
  const long long siNewYear = siCurrYear + shift;
  RequireSupportedYear(siNewYear);
  return ReadDayOrMonthEnd(siCurrMth, siCurrDay, siNewYear);
}

SmallInt siDaysRem(Date daDate) {
  return SmallInt(daLastDOY(daDate) - daDate);
}

String stAbrYear(Date daDate) {
  String year(static_cast<long long>(Year(daDate)));
  // Years 1 to 9 get a leading zero, so the result is always two characters: year 5 gives
  // "05", as 2005 does.
  if (host::Size(year) < 2) year = "0" + year;
  return host::SubStr(year, host::Size(year) - 1, 2);
}

}  // namespace reference
