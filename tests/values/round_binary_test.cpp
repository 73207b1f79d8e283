// Round's binary way against Round on the text alone (ReferenceRound), to the bit: random
// values of every magnitude, and values at and around the halfway points where the two
// ways part if either is wrong. A million of each in the normal run, 300 million with
// MERIDANE_FULL=1.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "host/values/numbers.h"
#include "tests/support/reference_round.h"
#include "tests/support/sweep.h"

namespace {

using host::Number;
using testing_support::ExpectNone;
using testing_support::ForEachStep;
using testing_support::FullSweep;
using testing_support::ReferenceRound;

// A well-mixed 64 bits from a point of the sweep, so that every thread draws its own.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  return x ^ (x >> 31);
}

std::string Check(double v, int places) {
  const double got = host::Round(Number(v), places).value();
  const double want = ReferenceRound(v, places);
  if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)) return {};
  char text[160];
  std::snprintf(text, sizeof text, "Round(%.17g, %d) is %.17g, on the text %.17g", v, places, got,
                want);
  return text;
}

constexpr long long kPoints = 300'000'000;
const long long kStride = FullSweep() ? 1 : 300;

TEST(RoundInBinary, AgreesWithTheTextOnValuesOfEveryMagnitude) {
  ExpectNone(ForEachStep(0, kPoints, kStride, [](long long i) {
    const std::uint64_t bits = Mix(static_cast<std::uint64_t>(i));
    const double mantissa = static_cast<double>(bits >> 11) * 0x1p-53 * 20 - 10;  // [-10, 10)
    const double v = std::ldexp(mantissa, static_cast<int>(bits % 160) - 100);
    return Check(v, static_cast<int>((bits >> 8) % 32) - 4);
  }));
}

// The double nearest (W + 1/2)·10^-p and its neighbours a few ulps away, for whole numbers
// W of every size below 2^50: where the shortest text ends in the 5 of a halfway case, or
// just misses it.
TEST(RoundInBinary, AgreesWithTheTextAtAndAroundHalfwayPoints) {
  ExpectNone(ForEachStep(0, kPoints, kStride, [](long long i) {
    const std::uint64_t bits = Mix(static_cast<std::uint64_t>(i) ^ 0x5bd1e995);
    const int places = static_cast<int>(bits % 23);
    const int size = static_cast<int>((bits >> 5) % 51);  // of W, in bits
    const std::uint64_t whole = (bits >> 11) & ((std::uint64_t{1} << size) - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%llu5e-%d", static_cast<unsigned long long>(whole),
                  places + 1);
    double v = std::strtod(text, nullptr);
    const int ulps = static_cast<int>((bits >> 61) % 8) - 4;  // [-4, 3]
    for (int k = 0; k < std::abs(ulps); ++k) v = std::nextafter(v, ulps < 0 ? 0.0 : 1e300);
    return Check(bits & 1 << 4 ? -v : v, places);
  }));
}

}  // namespace
