// Whole numbers written as decimal digits into a caller's buffer, allocating nothing: the
// one digit writer of the date and time writers, the command line's results and the
// routines that spell numbers out.
#pragma once

#include <cstddef>

namespace host {

// The most digits an unsigned of 32 bits has.
inline constexpr std::size_t kMaxDigits = 10;

// Writes v at out in at least `width` digits, leading zeros filling up to it, and returns the
// end; width is in [1, kMaxDigits].  WriteDigits(p, 1995) writes "1995"; WriteDigits(p, 5, 2)
// writes "05"; WriteDigits(p, 32767, 4) writes "32767".
inline char *WriteDigits(char *out, unsigned v, std::size_t width = 1) {
  char reversed[kMaxDigits];
  std::size_t n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0 || n < width);
  while (n > 0) *out++ = reversed[--n];
  return out;
}

}  // namespace host
