// Arithmetic helpers on numbers.
#pragma once

#include <string_view>

#include "host/values/values.h"

namespace host {

// What Number(text) reads, with its refusal as a value: ReadNumber("-12.5") is -12.5,
// ReadNumber("1,5") refuses with "\"1,5\" is not a number". The refusal views `text`.
Outcome<Number> ReadNumber(std::string_view text);

// Drops the fraction toward zero.  Int(Number(-2.7)) is -2.
Number Int(const Number &n);

// The fraction left after Int, with the sign of n.  Fraction(Number(-1.25)) is -0.25.
Number Fraction(const Number &n);

// The remainder of a / b with the sign of the dividend.  Mod(-7, 4) is -3; b must not be 0.
long long Mod(long long a, long long b);
Number Mod(const Number &a, const Number &b);

// Rounds n to `places` decimal places, halfway cases away from zero, on the decimal value a
// person reads: Round(2.675, 2) is 2.68 although the double nearest 2.675 lies below it.
// Negative places round to tens, hundreds ...: Round(1234.5, -2) is 1200. Places beyond what
// the value has leave it unchanged. Fails on a blank n or blank places.
Number Round(const Number &n, const SmallInt &places);
Number Round(const Number &n, int places);

}  // namespace host
