// Why it is exact. Take v > 0 (the sign comes back at the end), p = places in [0, 22], D the
// shortest decimal text of v, scaled = v·10^p as a double and W = trunc(scaled). Round gives
// the double nearest N·10^-p, N the whole number nearest D·10^p with halves away from zero.
//
// D lies in v's rounding interval, within half an ulp of v, so D·10^p is within
// ulp(scaled)/2 + ulp(v)·10^p/2 < 3/16 of scaled when scaled < 2^50: N is W or W + 1, and
// W + 1 exactly when D reaches h = (W + 1/2)·10^-p. When h lies outside the interval, D is on
// the same side of h as v, and v against h is a comparison of whole numbers: with v = M·2^-s,
//
//   v - h = (2·10^p·M - (2W + 1)·2^s) / (2·10^p·2^s),
//
// and |v - h| passes the half ulp 2^-(s+1) exactly when |2·10^p·M - (2W + 1)·2^s| > 10^p.
// Most values are far from the halfway point: D·10^p and scaled differ by less than
// scaled·2^-51 + 2^-1000 (half an ulp of v, scaled, and half an ulp of scaled), so when
// scaled's fraction is further than twice that from 1/2, it alone tells which of W and W + 1
// is N.
//
// N and 10^p are exact doubles, so N / 10^p is the double nearest N·10^-p, as reading the
// text "Ne-p" gives. Where h may lie in the interval, or a product would pass 128 bits, the
// text decides.
#include "host/values/round_binary.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace host::detail {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr auto kPowersOfTen = [] {
  std::array<Wide, std::size(kPowersOfTenAsDoubles)> powers{};
  Wide power = 1;
  for (Wide &p : powers) p = power, power *= 10;
  return powers;
}();

}  // namespace

std::optional<double> RoundNearHalfway(double v, int places, std::int64_t whole) {
  const double magnitude = std::fabs(v);
  const double scale = kPowersOfTenAsDoubles[places];
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);  // [0, 1072]: magnitude < 2^50
  const std::uint64_t fractionBits = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa =
      biased ? fractionBits | std::uint64_t{1} << 52 : fractionBits;    // M
  const int shift = biased ? 1075 - biased : 1074;                      // s, [3, 1074]
  const std::uint64_t odd = 2 * static_cast<std::uint64_t>(whole) + 1;  // [1, 2^51)
  if (std::bit_width(odd) + shift > 127) return std::nullopt;
  const Wide twiceScaledMantissa = 2 * kPowersOfTen[places] * mantissa;  // < 2^128
  const Wide halfway = Wide{odd} << shift;                               // < 2^127
  const bool above = twiceScaledMantissa > halfway;
  const Wide distance = above ? twiceScaledMantissa - halfway : halfway - twiceScaledMantissa;
  if (distance <= kPowersOfTen[places]) return std::nullopt;
  const std::int64_t rounded = whole + above;  // N
  return rounded == 0 ? 0.0 : std::copysign(static_cast<double>(rounded) / scale, v);
}

}  // namespace host::detail
