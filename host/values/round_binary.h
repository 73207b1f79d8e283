// Round's answer found in binary, where that is exact and cheap. Round (number_text.cpp)
// rounds the shortest decimal text of a double; RoundInBinary gives the same double, or
// nothing where the text must decide. Why it is exact: round_binary.cpp. Inline, because
// the common case is a few instructions beside Round's own.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace host::detail {

inline constexpr int kMaxPlaces = 22;  // 10^22 is the largest power of ten that a double holds
inline constexpr double kPowersOfTenAsDoubles[kMaxPlaces + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decision near the halfway point, in whole numbers; whole is the whole part of
// |v|·10^places.
std::optional<double> RoundNearHalfway(double v, int places, std::int64_t whole);

inline std::optional<double> RoundInBinary(double v, int places) {
  if (places < 0 || places > kMaxPlaces) return std::nullopt;
  const double scale = kPowersOfTenAsDoubles[places];
  const double scaled = std::fabs(v) * scale;
  if (!(scaled < 0x1p50)) return std::nullopt;
  // Signed conversions: a single instruction each, where unsigned ones branch.
  const std::int64_t whole = static_cast<std::int64_t>(scaled);  // W
  // Clear of the halfway point by more than D·10^p can be from scaled, the fraction decides.
  const double fraction = scaled - static_cast<double>(whole);  // exact
  if (!(std::fabs(fraction - 0.5) > scaled * 0x1p-50 + 0x1p-60))
    return RoundNearHalfway(v, places, whole);
  const std::int64_t rounded = whole + (fraction > 0.5);
  if (rounded == 0) return 0.0;
  // Whole numbers need no division, whose latency is most of the cost here.
  return std::copysign(places == 0 ? static_cast<double>(rounded) : rounded / scale, v);
}

}  // namespace host::detail
