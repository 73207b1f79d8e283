// Round's answer found in binary, where that is exact and cheap. Round (number_text.cpp)
// rounds the shortest decimal text of a double; RoundInBinary gives the same double, or
// nothing where the text must decide. Why it is exact: round_binary.cpp. Inline, because
// the common case is a few instructions beside Round's own.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "host/values/numbers.h"

namespace host::detail {

inline constexpr int kMaxPlaces = 22;  // 10^22 is the largest power of ten that a double holds
inline constexpr double kPowersOfTenAsDoubles[kMaxPlaces + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decision near the halfway point, in whole numbers; whole is the whole part of
// |v|·10^places.
std::optional<double> RoundNearHalfway(double v, int places, std::int64_t whole);

// RoundInBinary's answer as a plain double, NaN where the text must decide: a rounded finite
// value is never NaN. The optional's flag, passed on through a Number, costs a store and a
// wider load that cannot be forwarded, which is more than the rounding itself.
inline double RoundInBinaryOrNaN(double v, int places) {
  constexpr double kTextDecides = std::numeric_limits<double>::quiet_NaN();
  if (places < 0 || places > kMaxPlaces) return kTextDecides;
  const double scale = kPowersOfTenAsDoubles[places];
  const double scaled = std::fabs(v) * scale;
  if (!(scaled < 0x1p50)) return kTextDecides;
  // Signed conversions: a single instruction each, where unsigned ones branch.
  const std::int64_t whole = static_cast<std::int64_t>(scaled);  // W
  // Clear of the halfway point by more than D·10^p can be from scaled, the fraction decides.
  const double fraction = scaled - static_cast<double>(whole);  // exact
  if (!(std::fabs(fraction - 0.5) > scaled * 0x1p-50 + 0x1p-60))
    return RoundNearHalfway(v, places, whole).value_or(kTextDecides);
  const std::int64_t rounded = whole + (fraction > 0.5);
  if (rounded == 0) return 0.0;
  // Whole numbers need no division, whose latency is most of the cost here.
  return std::copysign(places == 0 ? static_cast<double>(rounded) : rounded / scale, v);
}

inline std::optional<double> RoundInBinary(double v, int places) {
  const double rounded = RoundInBinaryOrNaN(v, places);
  if (std::isnan(rounded)) return std::nullopt;
  return rounded;
}

}  // namespace host::detail

namespace host {

// Round(n, places) with the binary decision made inline, for the routines whose whole work
// is a rounding: the same Number, and the call only where the text must decide.
inline Number RoundInline(const Number &n, int places) {
  const double v = n.value();
  if (v == 0) return n;  // as Round, which keeps the sign of -0 where RoundInBinary gives +0
  const double rounded = detail::RoundInBinaryOrNaN(v, places);
  return std::isnan(rounded) ? Round(n, places) : Number(rounded);
}

}  // namespace host
