// The date readers, the date writer and the parts of a date. The readers are the grammar's
// date reader with the host's forms and words.
#include <array>

#include "host/values/calendar_names.h"
#include "host/values/dates.h"
#include "host/values/digits.h"
#include "host/values/grammar.h"

namespace host {

namespace {

using grammar::DateFault;
using grammar::DateReading;

constexpr grammar::DateForm kDateValForms[] = {grammar::kMonthDayYear};

[[noreturn]] void NotADate(std::string_view text, std::string_view why,
                           std::string_view format = {}) {
  throw Failure("\"" + std::string(text) + "\" is not a date: " + std::string(why) +
                std::string(format));
}

// The Failure that words a reading's fault; `shape` says what the text should look like.
[[noreturn, gnu::cold]] void Refuse(std::string_view text, const DateReading &r,
                                    std::string_view shape, std::string_view format = {}) {
  if (r.fault != DateFault::kShape) NotADate(text, grammar::DateProblem(r));
  if (text.empty()) NotADate(text, "the text is empty");
  NotADate(text, shape, format);
}

// The inside of "DO(...)", checked to hold each field once, no unknown field, and something
// between two fields: digits alone cannot tell where one field ends.
std::string_view FormatPattern(std::string_view format) {
  auto bad = [&](const std::string &why) -> std::string_view {
    throw Failure("\"" + std::string(format) + "\" is not a date format: " + why);
  };
  constexpr std::string_view open = "DO(";
  constexpr std::string_view kLetters = "MDY";
  if (format.size() < open.size() + 1 || !format.starts_with(open) || !format.ends_with(')'))
    return bad("it must read DO(...) with the fields %M, %D and %Y inside");
  const std::string_view pattern = format.substr(open.size(), format.size() - open.size() - 1);
  bool seen[kLetters.size()] = {};
  auto isField = [&](char c) { return kLetters.find(c) != std::string_view::npos; };
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] != '%') continue;
    if (++p == pattern.size()) return bad("it ends in a lone %");
    if (pattern[p] == '%') continue;
    if (!isField(pattern[p]))
      return bad(std::string("%") + pattern[p] + " is not a field (the fields are %M, %D, %Y)");
    bool &once = seen[kLetters.find(pattern[p])];
    if (once) return bad(std::string("%") + pattern[p] + " appears more than once");
    if (p + 2 < pattern.size() && pattern[p + 1] == '%' && isField(pattern[p + 2]))
      return bad(std::string("%") + pattern[p] + " needs a character between it and %" +
                 pattern[p + 2]);
    once = true;
  }
  for (std::size_t i = 0; i < kLetters.size(); ++i)
    if (!seen[i]) return bad(std::string("it has no field %") + kLetters[i]);
  return pattern;
}

civil::YearMonthDay Civil(const Date &d) {
  return civil::CivilFromDays(d.days());
}

}  // namespace

std::optional<Date> TryDateVal(std::string_view text) {
  const DateReading r = grammar::ReadDate(text, kDateValForms);
  if (r.fault != DateFault::kNone) return std::nullopt;
  return Date::FromDays(r.days);
}

Date DateVal(const String &text) {
  const std::string_view source = text.view();
  const DateReading r = grammar::ReadDate(source, kDateValForms);
  if (r.fault != DateFault::kNone) Refuse(source, r, "expected month/day/year, as in 6/18/1995");
  return Date::FromDays(r.days);
}

Date FormatStringToDate(const String &text, std::string_view format) {
  const std::string_view source = text.view();
  grammar::DateForm form = grammar::kMonthDayYear;
  form.pattern = FormatPattern(format);
  const DateReading r = grammar::ReadDate(source, std::array{form});
  if (r.fault != DateFault::kNone) Refuse(source, r, "it does not match the format ", format);
  return Date::FromDays(r.days);
}

String::String(Date v) : assigned_(true) {
  const civil::YearMonthDay ymd = Civil(v);
  char buf[16];  // "12/31/32767"
  char *p = WriteDigits(buf, ymd.month);
  *p++ = '/';
  p = WriteDigits(p, ymd.day);
  *p++ = '/';
  p = WriteDigits(p, static_cast<unsigned>(ymd.year));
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
  return std::string_view(kDayNames[civil::WeekdayFromDays(d.days())], 3);
}

}  // namespace host
