// The date reader. It sits on the routines' hot path (each calendar routine builds a date
// text and reads it back), so a reading allocates nothing and walks text and pattern once.
#include <cstring>
#include <iterator>

#include "host/values/ascii.h"
#include "host/values/date_check.h"
#include "host/values/grammar.h"

namespace host::grammar {

namespace {

struct DateField {
  char letter;
  const char *name;
};

// By field index; a form with fields too wide reports the first of them in this order.
constexpr DateField kFields[] = {{'M', "month"}, {'D', "day"}, {'Y', "year"}};
constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// The index of a pattern's field letter in kFields.
constexpr int FieldOf(char letter) {
  return letter == 'M' ? 0 : letter == 'D' ? 1 : 2;
}

constexpr DigitCount DigitsOf(const DateForm &form, int field) {
  return field == 0 ? form.month : field == 1 ? form.day : form.year;
}

// Matches `text` against one form's pattern in one pass over both, into `r`; a fit or
// kNoSuchDay leaves the date's parts. The reading is filled in place rather than returned
// from here: copying it whole right after its parts are stored one by one stalls the loads.
void Fit(std::string_view text, const DateForm &form, DateReading &r) {
  r.fault = DateFault::kShape;
  const char *t = text.data();
  const char *const tEnd = t + text.size();
  const char *p = form.pattern.data();
  const char *const pEnd = p + form.pattern.size();
  int value[kFieldCount] = {};
  int tooWide = kFieldCount;  // none
  std::ptrdiff_t yearDigits = 0;
  for (; p != pEnd; ++p) {
    if (*p == '%' && p[1] != '%') {
      const int field = FieldOf(*++p);
      const DigitCount count = DigitsOf(form, field);
      const char *const start = t;
      int v = 0;  // of the first `most` digits, at most 9; the rest are only counted
      for (; t != tEnd && ascii::IsDigit(*t); ++t)
        if (t - start < count.most) v = v * 10 + (*t - '0');
      const std::ptrdiff_t digits = t - start;
      if (digits < count.least) return;
      if (digits > count.most && field < tooWide) tooWide = field;
      value[field] = v;
      if (field == 2) yearDigits = digits;
      continue;
    }
    p += *p == '%';  // "%%" matches one '%'
    if (t == tEnd || *t != *p) return;
    ++t;
  }
  if (t != tEnd) return;
  if (tooWide < kFieldCount) {
    r.fault = DateFault::kTooManyDigits;
    r.field = kFields[tooWide].letter;
    r.most = DigitsOf(form, tooWide).most;
    return;
  }
  r.month = value[0], r.day = value[1], r.year = value[2];
  if (form.centuryWindow && yearDigits == 2) r.year += r.year < 50 ? 2000 : 1900;
  if (!host::detail::IsDate(r.year, r.month, r.day)) {
    r.fault = DateFault::kNoSuchDay;
    return;
  }
  r.fault = DateFault::kNone;
  r.days =
      civil::DaysFromCivil(r.year, static_cast<unsigned>(r.month), static_cast<unsigned>(r.day));
}

// Whether Fit by `form` takes every text of the shape "1995-05-31": the pattern %Y-%M-%D with
// four year digits, two month and two day digits among those it allows. The window applies to
// two-digit years only.
bool TakesIsoShape(const DateForm &form) {
  const auto allows = [](DigitCount count, unsigned char n) {
    return count.least <= n && n <= count.most;
  };
  // Compared as eight bytes, which the compiler does in one step.
  return form.pattern.size() == 8 && std::memcmp(form.pattern.data(), "%Y-%M-%D", 8) == 0 &&
         allows(form.year, 4) && allows(form.month, 2) && allows(form.day, 2);
}

// Reads a text of exactly that shape as Fit would, without walking the pattern: most date
// texts have it. False, with `r` untouched, for any other text.
bool ReadIsoShape(std::string_view text, DateReading &r) {
  if (text.size() != 10) return false;
  // A digit's value, or above 9 for any other character.
  const auto digit = [&](int i) { return static_cast<unsigned char>(text[i]) - unsigned{'0'}; };
  const unsigned y1 = digit(0), y2 = digit(1), y3 = digit(2), y4 = digit(3);
  const unsigned m1 = digit(5), m2 = digit(6), d1 = digit(8), d2 = digit(9);
  if (text[4] != '-' || text[7] != '-' || y1 > 9 || y2 > 9 || y3 > 9 || y4 > 9 || m1 > 9 ||
      m2 > 9 || d1 > 9 || d2 > 9)
    return false;
  r.year = static_cast<int>(y1 * 1000 + y2 * 100 + y3 * 10 + y4);
  r.month = static_cast<int>(m1 * 10 + m2);
  r.day = static_cast<int>(d1 * 10 + d2);
  if (!host::detail::IsDate(r.year, r.month, r.day)) {
    r.fault = DateFault::kNoSuchDay;
    return true;
  }
  r.fault = DateFault::kNone;
  r.days =
      civil::DaysFromCivil(r.year, static_cast<unsigned>(r.month), static_cast<unsigned>(r.day));
  return true;
}

}  // namespace

DateReading ReadDate(std::string_view text, std::span<const DateForm> forms) {
  DateReading r;
  // The first form would fit such a text, with a day or without, and end the search.
  if (!forms.empty() && TakesIsoShape(forms.front()) && ReadIsoShape(text, r)) return r;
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
