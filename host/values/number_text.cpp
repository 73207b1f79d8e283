// Numbers read from text and written as text, the whole-number conversions, and rounding.
//
// Text is read by the grammar and written with <charconv>: no locale, no allocation for
// short texts, and the shortest text that reads back to the same double.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "host/values/ascii.h"
#include "host/values/grammar.h"
#include "host/values/numbers.h"
#include "host/values/round_binary.h"

namespace host {

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view why) {
  throw Failure("\"" + std::string(text) + "\" " + std::string(why));
}

// The significant digits of the shortest text that reads back to v (finite, not 0), into
// `digits`, and the power of ten of the first one: 1234.5 gives "12345" and 3.
struct Shortest {
  char digits[20];
  std::size_t count = 0;
  int exponent = 0;
  explicit Shortest(double v) {
    char buf[32];  // "-d.dddddddddddddddde-308"
    const char *end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
    const char *c = buf + (v < 0);
    for (; *c != 'e'; ++c)
      if (*c != '.') digits[count++] = *c;
    std::from_chars(c + 1 + (c[1] == '+'), end, exponent);
  }
};

template <typename Int>
Int WholeFromText(const String &text, const char *kind) {
  const std::string_view s = text.view();
  if (s.empty()) Refuse(s, "is not a whole number: the text is empty");
  const grammar::WholeReading r = grammar::ReadWhole(s, Int::kMin, Int::kMax);
  if (r.fault == grammar::WholeFault::kShape) Refuse(s, "is not a whole number");
  if (r.fault == grammar::WholeFault::kOutOfRange)
    Refuse(s, std::string("is outside the range of ") + kind + ", " + std::to_string(Int::kMin) +
                  " to " + std::to_string(Int::kMax));
  return Int(r.value);
}

template <typename Int>
Int WholeFromNumber(const Number &n, const char *kind) {
  const double v = std::trunc(n.value());
  if (std::isnan(v)) throw Failure(std::string("NaN (not a number) cannot be made ") + kind);
  if (std::isinf(v)) throw Failure(std::string("an infinite number cannot be made ") + kind);
  if (v < static_cast<double>(Int::kMin) || v > static_cast<double>(Int::kMax))
    throw Failure(String(n).value() + " is outside the range of " + kind + ", " +
                  std::to_string(Int::kMin) + " to " + std::to_string(Int::kMax));
  return Int(static_cast<long long>(v));
}

}  // namespace

Outcome<Number> ReadNumber(std::string_view s) {
  if (s.empty()) return Refusal("\"", s, "\" is not a number: the text is empty");
  // A short run of digits, the usual piece of a time, is a whole number that a double holds
  // exactly, as <charconv> would read it.
  if (s.size() <= 15 && ascii::AllDigits(s)) {
    long long whole = 0;
    for (char c : s) whole = whole * 10 + (c - '0');
    return Number(static_cast<double>(whole));
  }
  const grammar::NumberReading r = grammar::ReadNumber(s, grammar::kDecimal);
  if (r.fault == grammar::NumberFault::kShape) return Refusal("\"", s, "\" is not a number");
  if (r.fault == grammar::NumberFault::kTooLarge)
    return Refusal("\"", s, "\" is too large for a number");
  return Number(r.value);  // a magnitude below the least double reads as 0
}

Number::Number(const String &text) : Number(ReadNumber(text.view()).value()) {}

SmallInt::SmallInt(const String &text)
    : SmallInt(WholeFromText<SmallInt>(text, "a small integer")) {}
LongInt::LongInt(const String &text) : LongInt(WholeFromText<LongInt>(text, "a long integer")) {}
SmallInt::SmallInt(Number n) : SmallInt(WholeFromNumber<SmallInt>(n, "a small integer")) {}
LongInt::LongInt(Number n) : LongInt(WholeFromNumber<LongInt>(n, "a long integer")) {}

String::String(Number v) : assigned_(true) {
  const double d = v.value();
  if (!std::isfinite(d) || d == 0) {
    s_ = std::isnan(d) ? "nan" : d == 0 ? "0" : d < 0 ? "-inf" : "inf";
    return;
  }
  // Fixed notation of the shortest digits, so that 1e23 is written with zeros rather than
  // the exact binary value 99999999999999991611392.
  const Shortest shortest(d);
  const std::size_t count = shortest.count;
  const int exponent = shortest.exponent;
  if (d < 0) s_ += '-';
  if (exponent < 0) {
    s_ += "0.";
    s_.append(static_cast<std::size_t>(-exponent - 1), '0');
    s_.append(shortest.digits, count);
    return;
  }
  const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
  s_.append(shortest.digits, std::min(count, whole));
  if (count > whole) {
    s_ += '.';
    s_.append(shortest.digits + whole, count - whole);
  } else {
    s_.append(whole - count, '0');
  }
}

Number Int(const Number &n) {
  return Number(std::trunc(n.value()));
}

Number Fraction(const Number &n) {
  double whole;
  return Number(std::modf(n.value(), &whole));
}

long long Mod(long long a, long long b) {
  if (b == 0) throw Failure("Mod by 0: the divisor must not be 0");
  return b == -1 ? 0 : a % b;  // LLONG_MIN % -1 overflows
}

Number Mod(const Number &a, const Number &b) {
  if (b.value() == 0) throw Failure("Mod by 0: the divisor must not be 0");
  return Number(std::fmod(a.value(), b.value()));
}

Number Round(const Number &n, const SmallInt &places) {
  if (!places.IsAssigned()) throw Failure("the number of places to round to is blank");
  return Round(n, places.value());
}

// Rounds the shortest decimal text of the double, digit by digit, and reads the result back;
// detail::RoundInBinary gives the same answer faster where it can.
Number Round(const Number &n, int places) {
  const double v = n.value();
  if (!std::isfinite(v) || v == 0) return n;
  if (std::optional<double> rounded = detail::RoundInBinary(v, places)) return Number(*rounded);
  Shortest shortest(v);
  char *digits = shortest.digits;
  const std::size_t count = shortest.count;
  const int exponent = shortest.exponent;
  // The digit at index i stands for 10^(exponent - i); keep those down to 10^-places.
  const long long keep = static_cast<long long>(exponent) + places + 1;
  if (keep >= static_cast<long long>(count)) return n;
  bool up = keep >= 0 && digits[keep] >= '5';
  if (keep < 0 || (keep == 0 && !up)) return Number(0.0);
  for (long long i = keep - 1; up && i >= 0; --i) {
    up = digits[i] == '9';
    digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
  }
  char out[48];
  char *p = out;
  if (v < 0) *p++ = '-';
  if (up) *p++ = '1';  // the carry ran past the first digit
  for (long long i = 0; i < keep; ++i) *p++ = digits[i];
  *p++ = 'e';
  p = std::to_chars(p, out + sizeof out, -places).ptr;
  double rounded = 0;
  // Out of range means past the largest double for tens and hundreds, else below the least.
  if (std::from_chars(out, p, rounded).ec == std::errc::result_out_of_range)
    rounded = places < 0 ? std::copysign(HUGE_VAL, v) : 0.0;
  return Number(rounded == 0 ? 0.0 : rounded);
}

}  // namespace host
