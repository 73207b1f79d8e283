// Round as the host defines it, on text alone: the shortest decimal text of the double,
// rounded digit by digit with halves away from zero, and read back. The oracle for Round's
// faster ways; header-only so that any test can use it.
#pragma once

#include <charconv>
#include <cmath>

namespace testing_support {

inline double ReferenceRound(double v, int places) {
  if (!std::isfinite(v) || v == 0) return v;
  char text[40];  // "-d.dddddddddddddddde-308"
  const char *end = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific).ptr;
  char digits[20];
  long long count = 0;
  const char *c = text + (v < 0);
  for (; *c != 'e'; ++c)
    if (*c != '.') digits[count++] = *c;
  int exponent = 0;  // of the first digit
  std::from_chars(c + 1 + (c[1] == '+'), end, exponent);
  const long long keep = static_cast<long long>(exponent) + places + 1;
  if (keep >= count) return v;
  bool up = keep >= 0 && digits[keep] >= '5';
  if (keep < 0 || (keep == 0 && !up)) return 0.0;
  for (long long i = keep - 1; up && i >= 0; --i) {
    up = digits[i] == '9';
    digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
  }
  char rounded[48];  // "-1ddddddddddddddddde-32768"
  char *p = rounded;
  if (v < 0) *p++ = '-';
  if (up) *p++ = '1';  // the carry ran past the first digit
  for (long long i = 0; i < keep; ++i) *p++ = digits[i];
  *p++ = 'e';
  p = std::to_chars(p, rounded + sizeof rounded, -places).ptr;
  double back = 0;
  if (std::from_chars(rounded, p, back).ec == std::errc::result_out_of_range)
    back = places < 0 ? std::copysign(HUGE_VAL, v) : 0.0;
  return back == 0 ? 0.0 : back;
}

}  // namespace testing_support
