// The date reader. It sits on the routines' hot path (each calendar routine builds a date
// text and reads it back), so a reading allocates nothing and walks text and pattern once.
#include <iterator>

#include "host/values/ascii.h"
#include "host/values/date_check.h"
#include "host/values/grammar.h"

namespace host::grammar {

namespace {

struct DateField {
  char letter;
  const char *name;
  DigitCount DateForm::*digits;
};

// In the order in which a form's fields are checked.
constexpr DateField kFields[] = {
    {'M', "month", &DateForm::month}, {'D', "day", &DateForm::day}, {'Y', "year", &DateForm::year}};
constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// The index of a pattern's field letter in kFields.
constexpr int FieldOf(char letter) {
  return letter == 'M' ? 0 : letter == 'D' ? 1 : 2;
}

// Matches `text` against one form's pattern in one pass over both, into `r`; a fit or
// kNoSuchDay leaves the date's parts. The reading is filled in place rather than returned
// from here: copying it whole right after its parts are stored one by one stalls the loads.
void Fit(std::string_view text, const DateForm &form, DateReading &r) {
  r.fault = DateFault::kShape;
  // A field's value is gathered up to this many digits; any more are only counted.
  constexpr std::size_t kMostGathered = 6;
  const char *t = text.data();
  const char *const tEnd = t + text.size();
  const char *p = form.pattern.data();
  const char *const pEnd = p + form.pattern.size();
  std::size_t length[kFieldCount] = {};
  long long value[kFieldCount] = {};
  for (; p != pEnd; ++p) {
    if (*p == '%' && p[1] != '%') {
      const int field = FieldOf(*++p);
      const char *const start = t;
      long long v = 0;
      for (; t != tEnd && ascii::IsDigit(*t); ++t)
        if (static_cast<std::size_t>(t - start) < kMostGathered) v = v * 10 + (*t - '0');
      value[field] = v;
      length[field] = static_cast<std::size_t>(t - start);
      continue;
    }
    p += *p == '%';  // "%%" matches one '%'
    if (t == tEnd || *t != *p) return;
    ++t;
  }
  if (t != tEnd) return;
  for (int i = 0; i < kFieldCount; ++i) {
    const DigitCount count = form.*kFields[i].digits;
    if (length[i] < count.least) return;
    if (length[i] > count.most) {
      r.fault = DateFault::kTooManyDigits;
      r.field = kFields[i].letter;
      r.most = count.most;
      return;
    }
  }
  if (form.centuryWindow && length[2] == 2) value[2] += value[2] < 50 ? 2000 : 1900;
  r.month = static_cast<int>(value[0]), r.day = static_cast<int>(value[1]),
  r.year = static_cast<int>(value[2]);  // six digits at most
  if (!host::detail::IsDate(r.year, r.month, r.day)) {
    r.fault = DateFault::kNoSuchDay;
    return;
  }
  r.fault = DateFault::kNone;
  r.date = Date::FromDays(
      civil::DaysFromCivil(r.year, static_cast<unsigned>(r.month), static_cast<unsigned>(r.day)));
}

}  // namespace

DateReading ReadDate(std::string_view text, std::span<const DateForm> forms) {
  DateReading r;
  char misfitField = 0;
  unsigned char misfitMost = 0;
  for (const DateForm &form : forms) {
    Fit(text, form, r);
    if (r.fault == DateFault::kNone || r.fault == DateFault::kNoSuchDay) return r;
    if (r.fault == DateFault::kTooManyDigits && misfitField == 0)
      misfitField = r.field, misfitMost = r.most;
  }
  r = DateReading{};
  if (misfitField != 0) {
    r.fault = DateFault::kTooManyDigits;
    r.field = misfitField;
    r.most = misfitMost;
  }
  return r;
}

std::string DateProblem(const DateReading &reading) {
  if (reading.fault == DateFault::kTooManyDigits) {
    static constexpr const char *kCounts[] = {"zero", "one", "two", "three", "four", "five"};
    const std::string most =
        reading.most < std::size(kCounts) ? kCounts[reading.most] : std::to_string(reading.most);
    return std::string("the ") + kFields[FieldOf(reading.field)].name + " has more than " + most +
           " digits";
  }
  if (reading.fault == DateFault::kNoSuchDay)
    return host::detail::DateProblem(reading.year, reading.month, reading.day);
  return {};
}

}  // namespace host::grammar
