// The date readers, the date writer and the parts of a date.
//
// The readers sit on the routines' hot path (each calendar routine builds a date text and
// reads it back), so a successful read allocates nothing and DateVal's "M/D/Y" is matched
// by hand; FormatStringToDate matches a pattern of literal characters and %M, %D, %Y fields.
#include "host/values/date_check.h"
#include "host/values/dates.h"

namespace host {

namespace {

enum FieldIndex { kMonth, kDay, kYear, kFieldCount };

struct FieldSpec {
  char letter;
  std::size_t width;  // digits at most
  const char *name;
  const char *widthWords;
};

constexpr FieldSpec kFields[kFieldCount] = {
    {'M', 2, "month", "two"}, {'D', 2, "day", "two"}, {'Y', 5, "year", "five"}};

using FieldDigits = std::string_view[kFieldCount];

int FieldOf(char letter) {
  for (int i = 0; i < kFieldCount; ++i)
    if (kFields[i].letter == letter) return i;
  return -1;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The run of digits at text[i], which i then passes.
std::string_view DigitRun(std::string_view text, std::size_t &i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return text.substr(start, i - start);
}

// Matches "M/D/Y", the fields in the order of FieldIndex.
bool MatchSlashed(std::string_view text, FieldDigits &digits) {
  std::size_t i = 0;
  for (int field = 0; field < kFieldCount; ++field) {
    digits[field] = DigitRun(text, i);
    if (digits[field].empty()) return false;
    if (field != kYear && (i == text.size() || text[i++] != '/')) return false;
  }
  return i == text.size();
}

// Matches `text` against `pattern` and leaves each field's digits in `digits`; a field takes
// every digit in front of it. The pattern has been checked.
bool MatchPattern(std::string_view text, std::string_view pattern, FieldDigits &digits) {
  std::size_t t = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] == '%' && pattern[p + 1] != '%') {
      const std::string_view run = DigitRun(text, t);
      if (run.empty()) return false;
      digits[FieldOf(pattern[++p])] = run;
      continue;
    }
    p += pattern[p] == '%';  // "%%" matches one '%'
    if (t == text.size() || text[t] != pattern[p]) return false;
    ++t;
  }
  return t == text.size();
}

[[noreturn]] void NotADate(std::string_view text, std::string_view why,
                           std::string_view format = {}) {
  throw Failure("\"" + std::string(text) + "\" is not a date: " + std::string(why) +
                std::string(format));
}

// The date that matched `text` has in its fields.
Date FromFields(std::string_view text, const FieldDigits &digits) {
  long long value[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) {
    if (digits[i].size() > kFields[i].width)
      NotADate(text, std::string("the ") + kFields[i].name + " has more than " +
                         kFields[i].widthWords + " digits");
    value[i] = 0;
    for (char c : digits[i]) value[i] = value[i] * 10 + (c - '0');
  }
  if (!detail::IsDate(value[kYear], value[kMonth], value[kDay]))
    NotADate(text, detail::DateProblem(value[kYear], value[kMonth], value[kDay]));
  return Date::FromCivil(value[kYear], value[kMonth], value[kDay]);
}

// The inside of "DO(...)", checked to hold each field once, no unknown field, and something
// between two fields: digits alone cannot tell where one field ends.
std::string_view FormatPattern(std::string_view format) {
  auto bad = [&](const std::string &why) -> std::string_view {
    throw Failure("\"" + std::string(format) + "\" is not a date format: " + why);
  };
  constexpr std::string_view open = "DO(";
  if (format.size() < open.size() + 1 || !format.starts_with(open) || !format.ends_with(')'))
    return bad("it must read DO(...) with the fields %M, %D and %Y inside");
  const std::string_view pattern = format.substr(open.size(), format.size() - open.size() - 1);
  bool seen[kFieldCount] = {};
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] != '%') continue;
    if (++p == pattern.size()) return bad("it ends in a lone %");
    if (pattern[p] == '%') continue;
    const int field = FieldOf(pattern[p]);
    if (field < 0)
      return bad(std::string("%") + pattern[p] + " is not a field (the fields are %M, %D, %Y)");
    if (seen[field]) return bad(std::string("%") + pattern[p] + " appears more than once");
    if (p + 2 < pattern.size() && pattern[p + 1] == '%' && FieldOf(pattern[p + 2]) >= 0)
      return bad(std::string("%") + pattern[p] + " needs a character between it and %" +
                 pattern[p + 2]);
    seen[field] = true;
  }
  for (int i = 0; i < kFieldCount; ++i)
    if (!seen[i]) return bad(std::string("it has no field %") + kFields[i].letter);
  return pattern;
}

civil::YearMonthDay Civil(const Date &d) {
  return civil::CivilFromDays(d.days());
}

}  // namespace

std::optional<Date> TryDateVal(std::string_view text) {
  // One pass that gathers each field's value as it scans; DateVal gives the reasons.
  const char *p = text.data();
  const char *const end = p + text.size();
  // Reads at most `width` digits into v; false when there are none or more follow.
  auto field = [&](std::size_t width, int &v) {
    const char *const start = p;
    v = 0;
    for (; p != end && IsDigit(*p); ++p) {
      if (static_cast<std::size_t>(p - start) == width) return false;
      v = v * 10 + (*p - '0');
    }
    return p != start;
  };
  auto slash = [&] { return p != end && *p++ == '/'; };
  int month, day, year;
  if (!field(kFields[kMonth].width, month) || !slash() || !field(kFields[kDay].width, day) ||
      !slash() || !field(kFields[kYear].width, year) || p != end ||
      !detail::IsDate(year, month, day))
    return std::nullopt;
  return Date::FromDays(
      civil::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
}

Date DateVal(const String &text) {
  const std::string_view source = text.view();
  if (std::optional<Date> date = TryDateVal(source)) return *date;
  FieldDigits digits;
  if (!MatchSlashed(source, digits))
    NotADate(source,
             source.empty() ? "the text is empty" : "expected month/day/year, as in 6/18/1995");
  return FromFields(source, digits);
}

Date FormatStringToDate(const String &text, std::string_view format) {
  const std::string_view source = text.view();
  const std::string_view pattern = FormatPattern(format);
  FieldDigits digits;
  if (!MatchPattern(source, pattern, digits)) {
    if (source.empty()) NotADate(source, "the text is empty");
    NotADate(source, "it does not match the format ", format);
  }
  return FromFields(source, digits);
}

namespace {

// Writes v in decimal at p and gives the end; v has at most 5 digits.
char *PutDigits(char *p, unsigned v) {
  char reversed[5];
  int n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 && n < 5);
  while (n > 0) *p++ = reversed[--n];
  return p;
}

}  // namespace

String::String(Date v) : assigned_(true) {
  const civil::YearMonthDay ymd = Civil(v);
  char buf[16];  // "12/31/32767"
  char *p = PutDigits(buf, ymd.month);
  *p++ = '/';
  p = PutDigits(p, ymd.day);
  *p++ = '/';
  p = PutDigits(p, static_cast<unsigned>(ymd.year));
  s_.assign(buf, p);
}

int Doy(const Date &d) {
  const civil::YearMonthDay ymd = Civil(d);
  return static_cast<int>(civil::DayOfYear(ymd.year, ymd.month, ymd.day));
}

int DowOrd(const Date &d) {
  return static_cast<int>(civil::WeekdayFromDays(d.days())) + 1;
}

std::string_view Dow(const Date &d) {
  static constexpr std::string_view names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return names[civil::WeekdayFromDays(d.days())];
}

}  // namespace host
