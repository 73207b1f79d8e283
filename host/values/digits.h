// Whole numbers written as decimal digits into a caller's buffer, allocating nothing: the
// one digit writer of the date and time writers and of the routines that spell numbers out.
#pragma once

#include <cstddef>

namespace host {

// The most digits an unsigned of 32 bits has.
inline constexpr std::size_t kMaxDigits = 10;

// Writes v at out without leading zeros and returns the end.  WriteDigits(p, 1995) writes
// "1995"; WriteDigits(p, 0) writes "0".
inline char *WriteDigits(char *out, unsigned v) {
  char reversed[kMaxDigits];
  std::size_t n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) *out++ = reversed[--n];
  return out;
}

// Writes the last `width` digits of v, leading zeros kept, and returns the end; width is in
// [1, kMaxDigits].  WritePadded(p, 5, 2) writes "05"; WritePadded(p, 1995, 2) writes "95".
inline char *WritePadded(char *out, unsigned v, std::size_t width) {
  for (std::size_t i = width; i > 0; --i) {
    out[i - 1] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return out + width;
}

}  // namespace host
