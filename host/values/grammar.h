// The text grammar of dates, times, numbers and whole numbers: one reader for each, shared
// by the library, the command line, the holiday tool and the workbench.
//
// The programs differ only in which written forms they accept, and those forms are named
// here: a reader takes the forms a program accepts and tries them in order. A reader never
// trims or allocates; it gives either the value or a fault that says what is wrong, and each
// program puts a fault of shape into its own words ("it is in neither of the forms"), while
// the words for a day, hour or minute that does not exist are shared (DateProblem, TimeProblem).
// Empty text is a fault of shape; a program that gives it a meaning (a blank) tests first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host::grammar {

// How many digits a field of a form may have; `most` is at most 9.
struct DigitCount {
  unsigned char least, most;
};

// Dates -------------------------------------------------------------------------------------

// A written form of a date: a pattern of the fields %M, %D and %Y (month, day, year) and of
// literal characters ("%%" is a literal %), the digits each field may have, and whether a
// two-digit year is read in a century window (00 to 49 are 2000 to 2049, 50 to 99 are 1950
// to 1999). Without the window a year is read as written: "95" is the year 95. A field takes
// every digit in front of it, so two fields need a character between them.
struct DateForm {
  std::string_view pattern;
  DigitCount month, day, year;
  bool centuryWindow = false;
};

// "6/18/1995", "06/18/01995"; "5/31/95" is the year 95. Refuses "1995-06-18".
inline constexpr DateForm kMonthDayYear{
    .pattern = "%M/%D/%Y", .month = {1, 2}, .day = {1, 2}, .year = {1, 5}};
// "1995-06-18", "95-1-1" (the year 95). Refuses "6/18/1995".
inline constexpr DateForm kYearMonthDay{
    .pattern = "%Y-%M-%D", .month = {1, 2}, .day = {1, 2}, .year = {1, 5}};
// "12/25/2024". Refuses "12/25/24".
inline constexpr DateForm kMonthDayFourDigitYear{
    .pattern = "%M/%D/%Y", .month = {1, 2}, .day = {1, 2}, .year = {4, 4}};
// "2024-12-25", "2024-1-5". Refuses "24-12-25".
inline constexpr DateForm kFourDigitYearMonthDay{
    .pattern = "%Y-%M-%D", .month = {1, 2}, .day = {1, 2}, .year = {4, 4}};
// ISO 8601: "1995-06-18". Refuses "1995-6-18".
inline constexpr DateForm kIsoDate{
    .pattern = "%Y-%M-%D", .month = {2, 2}, .day = {2, 2}, .year = {4, 4}};
// ISO 8601 with the five-digit years the library supports: "1995-06-18", "10000-01-01".
// Refuses "1995-6-18", "95-06-18".
inline constexpr DateForm kIsoDateWideYear{
    .pattern = "%Y-%M-%D", .month = {2, 2}, .day = {2, 2}, .year = {4, 5}};
// "6/18/95" is 18 June 1995, "1/1/49" 1 January 2049. Refuses "6/18/1995".
inline constexpr DateForm kMonthDayWindowedYear{
    .pattern = "%M/%D/%Y", .month = {1, 2}, .day = {1, 2}, .year = {2, 2}, .centuryWindow = true};

// The forms of each program. The command line takes the year as written, so that every
// supported year can be given; the holiday file insists on four digits, so that "1/1/24" is
// not quietly the year 24 and the table's text order is its date order; the workbench takes
// the short years people type. SQL takes the ISO text that SQLite's own date functions write.
inline constexpr DateForm kCommandLineDates[] = {kYearMonthDay, kMonthDayYear};
inline constexpr DateForm kHolidayFileDates[] = {kFourDigitYearMonthDay, kMonthDayFourDigitYear};
inline constexpr DateForm kWorkbenchDates[] = {kMonthDayWindowedYear, kMonthDayFourDigitYear,
                                               kIsoDate};
inline constexpr DateForm kSqlDates[] = {kIsoDateWideYear};

enum class DateFault {
  kNone,
  kShape,          // no form fits
  kTooManyDigits,  // a form fits but for a field with more digits than it allows
  kNoSuchDay,      // a form fits, but the day does not exist in its month or year
};

struct DateReading {
  DateFault fault = DateFault::kShape;
  char field = 0;                    // with kTooManyDigits: 'M', 'D' or 'Y' ...
  unsigned char most = 0;            // ... and the most digits it may have
  int year = 0, month = 0, day = 0;  // with kNone and kNoSuchDay, the window applied
  int32_t days = 0;                  // with kNone: days since 1970-01-01
};

// Reads `text` by the first of `forms` that fits it. With kMonthDayYear, "2/29/1996" is 29
// February 1996; "2/29/1995" is kNoSuchDay, "001/1/1995" kTooManyDigits ('M') and "5/31"
// kShape. Forms are tried in order; when none fits, the fault is kTooManyDigits if some form
// fits but for that, else kShape.
DateReading ReadDate(std::string_view text, std::span<const DateForm> forms);

// The words for kTooManyDigits and kNoSuchDay: "the month has more than two digits",
// "February 1995 has no day 30", "there is no month 13", "year 0 is outside the supported
// years 1 to 32767".
std::string DateProblem(const DateReading &reading);

// Times -------------------------------------------------------------------------------------

enum class Clock : unsigned char {
  kTwentyFourHour,  // no marker; hour 0 to 23
  kTwelveHour,      // AM or PM in any case; hour 1 to 12, or 0 with AM for the hour after midnight
};

// A written form of a time of day: hour of one or two digits, ":", minutes, and optionally
// ":" and seconds, with the digits of minutes and seconds and whether the seconds may carry a
// decimal fraction of 1 to 3 digits (".5" is 500 ms). A twelve-hour form ends in its marker,
// after blanks that it needs or that it allows.
struct TimeForm {
  Clock clock;
  DigitCount minutes;  // and seconds
  bool fraction;
  bool blankBeforeMarker;  // at least one blank before AM|PM; else any number of them
};

// The host's 12-hour text: "2:05:09 PM", "9:5 am", "2:05:09.250 PM". Refuses "2:05PM", "14:30".
inline constexpr TimeForm kTwelveHourText{Clock::kTwelveHour, {1, 2}, true, true};
// "14:30", "23:59:59.999". Refuses "14:3", "2:30 PM".
inline constexpr TimeForm kTwentyFourHourTime{Clock::kTwentyFourHour, {2, 2}, true, false};
// "2:30PM", "2:30:15 pm", "11:59:59.250 PM". Refuses "2:3 PM".
inline constexpr TimeForm kTwelveHourTime{Clock::kTwelveHour, {2, 2}, true, false};
// "14:30", "14:30:15". Refuses "14:30:15.5".
inline constexpr TimeForm kTwentyFourHourEntry{Clock::kTwentyFourHour, {2, 2}, false, false};
// "9:5 am", "2:30:15 PM". Refuses "2:30PM", "2:30:15.5 PM".
inline constexpr TimeForm kTwelveHourEntry{Clock::kTwelveHour, {1, 2}, false, true};

// The forms of each program; the host's own Time(text) reads kTwelveHourText alone.
inline constexpr TimeForm kCommandLineTimes[] = {kTwentyFourHourTime, kTwelveHourTime};
inline constexpr TimeForm kWorkbenchTimes[] = {kTwentyFourHourEntry, kTwelveHourEntry};
// SQLite's own times: "14:30", "14:30:15", "14:30:15.250".
inline constexpr TimeForm kSqlTimes[] = {kTwentyFourHourTime};

enum class TimeFault { kNone, kShape, kNoSuchHour, kNoSuchMinute, kNoSuchSecond };

struct TimeReading {
  TimeFault fault = TimeFault::kShape;
  Clock clock = Clock::kTwentyFourHour;  // of the form that fits
  long long value = 0;                   // the hour, minute or second that does not exist
  int32_t milliseconds = 0;              // since midnight, with kNone
};

// Reads `text` by the first of `forms` that fits it. With kCommandLineTimes, "2:30 pm" is
// 14:30 and "12:00 AM" midnight; "24:00" is kNoSuchHour and "2:30 XM" kShape.
TimeReading ReadTime(std::string_view text, std::span<const TimeForm> forms);

// The words for a time that does not exist: "there is no hour 24", "there is no hour 13 on
// a 12-hour clock", "there is no minute 60".
std::string TimeProblem(const TimeReading &reading);

// Numbers -----------------------------------------------------------------------------------

// Decimal text: an optional sign, digits with an optional fraction (or a fraction alone),
// and, where the form allows it, an exponent.
struct NumberForm {
  bool exponent;
};

// "-12.5", "+3", ".5", "5.", "1e3", "1.5E-3". Refuses "1,5", "0x10", "inf", "nan", " 1".
inline constexpr NumberForm kDecimal{true};
// "12.5", "-.25". Refuses "1e3".
inline constexpr NumberForm kPlainDecimal{false};

enum class NumberFault {
  kNone,
  kShape,
  kTooLarge,  // beyond the largest double
  kTooSmall,  // nearer 0 than the least double; the value is 0 with the text's sign
};

struct NumberReading {
  NumberFault fault = NumberFault::kShape;
  double value = 0;
};

// "1e400" is kTooLarge, "1e-400" kTooSmall, "1e" kShape.
NumberReading ReadNumber(std::string_view text, NumberForm form);

// Whole numbers -----------------------------------------------------------------------------

enum class WholeFault { kNone, kShape, kOutOfRange };

struct WholeReading {
  WholeFault fault = WholeFault::kShape;
  long long value = 0;
};

// An optional sign and digits, within [least, most]; however many digits there are, the
// reading never overflows. "-12", "+7" and "007" read; "1.5", "12a" and "" are kShape, and
// "40000" is kOutOfRange for [-32768, 32767].
WholeReading ReadWhole(std::string_view text, long long least, long long most);

}  // namespace host::grammar
