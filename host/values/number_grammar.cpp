// The readers of decimal and whole-number texts, with <charconv>: no locale, no allocation.
#include <charconv>
#include <system_error>

#include "host/values/grammar.h"
#include "host/values/scanner.h"

namespace host::grammar {

namespace {

// True when the whole text is [+-] (D+ [. D*] | . D+), then [(e|E) [+-] D+] if `exponent`.
bool IsDecimal(std::string_view text, bool exponent) {
  Scanner in(text);
  in.TakeSign();
  std::size_t digits = in.TakeDigits().size();
  if (in.Take('.')) digits += in.TakeDigits().size();
  if (digits == 0) return false;
  if (exponent && (in.Take('e') || in.Take('E'))) {
    in.TakeSign();
    if (in.TakeDigits().empty()) return false;
  }
  return in.AtEnd();
}

// The power of ten of the leading significant digit of a decimal text that IsDecimal
// accepts and whose digits are not all 0, saturated; it tells an overflow from an
// underflow when <charconv> refuses the magnitude.
long long LeadingPower(std::string_view s) {
  std::size_t i = s.starts_with('+') || s.starts_with('-');
  // The power of the first digit, then one less for each leading zero.
  long long power = static_cast<long long>(Scanner(s.substr(i)).TakeDigits().size()) - 1;
  for (; i < s.size() && (s[i] == '0' || s[i] == '.'); ++i) power -= s[i] == '0';
  const std::size_t e = s.find_first_of("eE");
  long long exponent = 0;
  if (e != std::string_view::npos) {
    for (std::size_t j = e + 1 + (s[e + 1] == '+' || s[e + 1] == '-');
         j < s.size() && exponent < 100'000; ++j)
      exponent = exponent * 10 + (s[j] - '0');
    if (s[e + 1] == '-') exponent = -exponent;
  }
  return power + exponent;
}

}  // namespace

NumberReading ReadNumber(std::string_view text, NumberForm form) {
  NumberReading r;
  if (!IsDecimal(text, form.exponent)) return r;
  // from_chars takes a minus sign but no plus sign.
  const char *first = text.data() + (text[0] == '+');
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), r.value);
  if (ec == std::errc::result_out_of_range) {
    if (LeadingPower(text) > 0) {
      r.fault = NumberFault::kTooLarge;
      return r;
    }
    r.fault = NumberFault::kTooSmall;
    r.value = text[0] == '-' ? -0.0 : 0.0;
    return r;
  }
  r.fault = NumberFault::kNone;
  return r;
}

WholeReading ReadWhole(std::string_view text, long long least, long long most) {
  Scanner in(text);
  const bool negative = !in.Take('+') && in.Take('-');
  const std::string_view digits = in.TakeDigits();
  WholeReading r;
  if (digits.empty() || !in.AtEnd()) return r;
  // The magnitude stops growing once it passes every long long, before it overflows, so
  // that any number of digits reads and the full range of a long long reads exactly.
  constexpr unsigned long long kLeastMagnitude = 1ULL << 63;  // of LLONG_MIN
  unsigned long long magnitude = 0;
  bool beyond = false;
  for (char c : digits) {
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (magnitude > (kLeastMagnitude - digit) / 10) {
      beyond = true;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (beyond || (!negative && magnitude == kLeastMagnitude)) {
    r.fault = WholeFault::kOutOfRange;
    return r;
  }
  r.value = static_cast<long long>(negative ? 0 - magnitude : magnitude);
  r.fault = r.value < least || r.value > most ? WholeFault::kOutOfRange : WholeFault::kNone;
  return r;
}

}  // namespace host::grammar
