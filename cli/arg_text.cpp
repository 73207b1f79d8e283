#include "cli/arg_text.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "host/values/civil.h"

namespace cli {

namespace {

constexpr const char *kNeitherForm = "it is in neither of the forms";
constexpr const char *kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cursor over the text being read.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : s_(text) {}

  bool AtEnd() const { return i_ == s_.size(); }

  // Reads minCount to maxCount digits; false when fewer than minCount are there.
  bool Digits(int minCount, int maxCount, long long &value, int &count) {
    value = 0;
    count = 0;
    while (count < maxCount && i_ < s_.size() && IsDigit(s_[i_])) {
      value = value * 10 + (s_[i_++] - '0');
      ++count;
    }
    return count >= minCount;
  }
  bool Digits(int minCount, int maxCount, long long &value) {
    int count;
    return Digits(minCount, maxCount, value, count);
  }

  bool Take(char c) {
    if (i_ == s_.size() || s_[i_] != c) return false;
    ++i_;
    return true;
  }

  // Takes `word` compared without regard to case.
  bool TakeWord(std::string_view word) {
    if (s_.size() - i_ < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
      if (Lower(s_[i_ + k]) != word[k]) return false;
    i_ += word.size();
    return true;
  }

  void SkipBlanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

std::string NoSuch(const char *what, long long n) {
  return std::string("there is no ") + what + " " + std::to_string(n);
}

// Empty when y-m-d is a day of the supported years, else what is wrong with it.
std::string CheckDate(long long y, long long m, long long d) {
  if (m < 1 || m > 12) return NoSuch("month", m);
  if (y < 1 || y > 32767)
    return "year " + std::to_string(y) + " is outside the supported years 1 to 32767";
  const unsigned last =
      host::civil::LastDayOfMonth(static_cast<int>(y), static_cast<unsigned>(m));  // [28, 31]
  if (d < 1 || d > last)
    return std::string(kMonthNames[m - 1]) + " " + std::to_string(y) + " has no day " +
           std::to_string(d);
  return {};
}

}  // namespace

std::string ReadDate(std::string_view text, int32_t &days) {
  Scanner in(text);
  long long first, m, d, y;
  int firstDigits;
  if (!in.Digits(1, 5, first, firstDigits)) return kNeitherForm;
  if (in.Take('-')) {
    y = first;
    if (!in.Digits(1, 2, m) || !in.Take('-') || !in.Digits(1, 2, d) || !in.AtEnd())
      return kNeitherForm;
  } else {
    m = first;
    if (firstDigits > 2 || !in.Take('/') || !in.Digits(1, 2, d) || !in.Take('/') ||
        !in.Digits(1, 5, y) || !in.AtEnd())
      return kNeitherForm;
  }
  if (std::string problem = CheckDate(y, m, d); !problem.empty()) return problem;
  days = host::civil::DaysFromCivil(static_cast<int>(y), static_cast<unsigned>(m),
                                    static_cast<unsigned>(d));
  return {};
}

std::string ReadTime(std::string_view text, int32_t &milliseconds) {
  Scanner in(text);
  long long h, m, s = 0, fraction = 0;
  int fractionDigits = 3;
  if (!in.Digits(1, 2, h) || !in.Take(':') || !in.Digits(2, 2, m)) return kNeitherForm;
  if (in.Take(':')) {
    if (!in.Digits(2, 2, s)) return kNeitherForm;
    if (in.Take('.') && !in.Digits(1, 3, fraction, fractionDigits)) return kNeitherForm;
  }
  if (!in.AtEnd()) {
    in.SkipBlanks();
    const bool pm = in.TakeWord("pm");
    if ((!pm && !in.TakeWord("am")) || !in.AtEnd()) return kNeitherForm;
    if (h > 12 || (h == 0 && pm)) return NoSuch("hour", h) + " on a 12-hour clock";
    h = h % 12 + (pm ? 12 : 0);  // 12 AM is midnight, 12 PM noon
  }
  if (h > 23) return NoSuch("hour", h);
  if (m > 59) return NoSuch("minute", m);
  if (s > 59) return NoSuch("second", s);
  for (; fractionDigits < 3; ++fractionDigits) fraction *= 10;
  milliseconds = static_cast<int32_t>(((h * 60 + m) * 60 + s) * 1000 + fraction);
  return {};
}

std::string ReadNumber(std::string_view text, double &number) {
  constexpr const char *kNotNumber = "it is not a decimal number";
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t mantissaStart = i;
  std::size_t mantissaDigits = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += digits();
  }
  if (mantissaDigits == 0) return kNotNumber;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return kNotNumber;
  }
  if (i != text.size()) return kNotNumber;
  // from_chars takes a minus sign but no plus sign.
  const char *begin = text.data() + (text[0] == '+' ? mantissaStart : 0);
  double value;
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) return "it is outside the range of a Number";
  if (ec != std::errc() || end != text.data() + text.size()) return kNotNumber;
  number = value;
  return {};
}

std::string ReadWholeNumber(std::string_view text, long long lo, long long hi, long long &n) {
  // Digits stop counting past kCap, far beyond every range read here, before they overflow.
  constexpr long long kCap = 100'000'000'000'000'000;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return "it is not a whole number";
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return "it is not a whole number";
    if (value < kCap) value = value * 10 + (text[i] - '0');  // < 10 * kCap
  }
  if (negative) value = -value;
  if (value < lo || value > hi)
    return "it is outside " + std::to_string(lo) + " to " + std::to_string(hi);
  n = value;
  return {};
}

std::string ReadLogical(std::string_view text, bool &logical) {
  Scanner in(text);
  if (in.TakeWord("true") && in.AtEnd()) {
    logical = true;
    return {};
  }
  Scanner again(text);
  if (again.TakeWord("false") && again.AtEnd()) {
    logical = false;
    return {};
  }
  return "it is neither true nor false";
}

std::string ReadArgument(int type, const char *text, std::size_t size, pelmira_value &value) {
  value = pelmira_value{};
  value.type = type;
  if (size == 0) {
    value.blank = 1;
    return {};
  }
  const std::string_view t(text, size);
  std::string why;
  long long whole = 0;
  bool logical = false;
  switch (type) {
    case PELMIRA_DATE:
      return ReadDate(t, value.as.date);
    case PELMIRA_TIME:
      return ReadTime(t, value.as.time);
    case PELMIRA_NUMBER:
      return ReadNumber(t, value.as.number);
    case PELMIRA_SMALLINT:
      why = ReadWholeNumber(t, INT16_MIN, INT16_MAX, whole);
      value.as.smallint = static_cast<int16_t>(whole);
      return why;
    case PELMIRA_LONGINT:
      why = ReadWholeNumber(t, INT32_MIN, INT32_MAX, whole);
      value.as.longint = static_cast<int32_t>(whole);
      return why;
    case PELMIRA_LOGICAL:
      why = ReadLogical(t, logical);
      value.as.logical = logical ? 1 : 0;
      return why;
    case PELMIRA_STRING:
      value.as.string = text;
      return {};
    default:
      return "the command line cannot give a value of this type";
  }
}

const char *TypeName(int type) {
  static constexpr const char *kNames[] = {"None",     "Date",    "Time",    "Number",
                                           "SmallInt", "LongInt", "Logical", "String"};
  return type >= PELMIRA_NONE && type <= PELMIRA_STRING ? kNames[type] : "unknown type";
}

const char *HowWritten(int type) {
  switch (type) {
    case PELMIRA_DATE:
      return "YYYY-MM-DD or M/D/YYYY, the year as written, e.g. 1995-05-31";
    case PELMIRA_TIME:
      return "HH:MM[:SS[.mmm]] or h:mm[:ss] AM|PM, e.g. 14:30:15 or 2:30 PM";
    case PELMIRA_NUMBER:
      return "a decimal number, e.g. -12.5";
    case PELMIRA_SMALLINT:
      return "a whole number from -32768 to 32767, e.g. -1";
    case PELMIRA_LONGINT:
      return "a whole number from -2147483648 to 2147483647, e.g. 100000";
    case PELMIRA_LOGICAL:
      return "true or false";
    case PELMIRA_STRING:
      return "any text";
    default:
      return "nothing the command line can write";
  }
}

}  // namespace cli
