// The time routines against their algorithms built on text (reference_time.cpp): the same
// result to the bit, or the same failure with the same message, over every millisecond of
// the day, every difference of two times, every 24-hour text of an hour and minutes, a
// large table of malformed ones, and the places that make a difference. The exhaustive
// sweeps run with MERIDANE_FULL=1; the normal run takes a sample of each.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "routines/routines.h"
#include "tests/support/sweep.h"
#include "tests/time/reference_time.h"

namespace {

using host::Number;
using host::SmallInt;
using host::String;
using host::Time;
using testing_support::ExpectNone;
using testing_support::ForEachStep;
using testing_support::FullSweep;

constexpr long long kMsPerDay = Time::kMillisecondsPerDay;

// A result as the sweeps compare it: the value's bits or text, or the failure's message.
struct Got {
  std::uint64_t bits = 0;
  std::string text;
  bool failed = false;
  bool time = false;  // bits are milliseconds
  friend bool operator==(const Got &, const Got &) = default;
};

Got Of(const Number &n) {
  return {std::bit_cast<std::uint64_t>(n.value()), {}, false};
}
Got Of(const Time &t) {
  return {static_cast<std::uint64_t>(t.milliseconds()), {}, false, true};
}
Got Of(const String &s) {
  return {0, s.value(), false};
}

// The direct routine's refusal is read as a value, as the catalogue reads it.
template <typename T>
Got Of(const host::Outcome<T> &o) {
  return o ? Of(o.value()) : Got{0, o.refusal().Message(), true};
}

template <typename F>
Got Result(const F &f) {
  try {
    return Of(f());
  } catch (const host::Failure &e) {
    return {0, e.what(), true};
  }
}

std::string Shown(const Got &g) {
  if (g.failed) return "failure \"" + g.text + "\"";
  if (!g.text.empty()) return "\"" + g.text + "\"";
  if (g.time) return std::to_string(g.bits) + " ms";
  char text[64];
  std::snprintf(text, sizeof text, "%.17g [%016llx]", std::bit_cast<double>(g.bits),
                static_cast<unsigned long long>(g.bits));
  return text;
}

// "" when the two agree, else what `call` (built only then) gave each way.
template <typename Call>
std::string Compare(const Call &call, const Got &direct, const Got &reference) {
  if (direct == reference) return {};
  return call() + ": direct " + Shown(direct) + ", algorithm " + Shown(reference);
}

// Every `full`th point of a sweep with MERIDANE_FULL=1, every `sampled`th otherwise.
long long Stride(long long full, long long sampled) {
  return FullSweep() ? full : sampled;
}

std::string PlacesText(const SmallInt &p) {
  return p.IsAssigned() ? std::to_string(p.value()) : "blank";
}

// Places beyond these give what their neighbours give for every time value here: the
// values lie between 1/3600000 and 86400000, so their shortest texts carry at most 17 digits
// between 10^-7 and 10^7. The extremes and a few between are swept all the same.
std::vector<SmallInt> PlacesToSweep() {
  std::vector<SmallInt> places{SmallInt::Blank()};
  for (long long p : {-32768LL, -1000LL, -30LL, 30LL, 1000LL, 32767LL}) places.emplace_back(p);
  if (!FullSweep()) {
    for (long long p : {-2, -1, 0, 1, 2, 3, 4, 7, 10, 13, 14, 15, 16, 17}) places.emplace_back(p);
    return places;
  }
  for (long long p = -9; p <= 25; ++p) places.emplace_back(p);
  return places;
}

// The routines that take a time's hour, minute and second: their algorithm reads those and
// nothing more, so it is computed once per second, and the direct routine at the first, a
// middle and the last millisecond of that second, and at every millisecond for the places
// that the workbench passes most (blank, 0 and 2) when the sweep is full.
TEST(DirectSweep, SecondsOfTheDayGiveWhatTheAlgorithmGives) {
  const std::vector<SmallInt> places = PlacesToSweep();
  const String units[] = {String("H"), String("m"), String("S"), String("X"), String()};
  const auto msStep = [&](const SmallInt &p) {
    const bool common = !p.IsAssigned() || p.value() == 0 || p.value() == 2;
    return FullSweep() && common ? 1 : 499;
  };
  ExpectNone(ForEachStep(0, kMsPerDay / 1000, Stride(1, 13), [&](long long second) {
    const Time whole = Time::FromMilliseconds(second * 1000);
    for (const SmallInt &p : places) {
      const Got ctdt = Result([&] { return reference_time::nuCTtoDT(whole, p); });
      Got toNum[std::size(units)];
      for (std::size_t u = 0; u < std::size(units); ++u)
        toNum[u] = Result([&] { return reference_time::nuTimeToNum(whole, units[u], p); });
      for (long long ms = 0; ms < 1000; ms += msStep(p)) {
        const Time t = Time::FromMilliseconds(second * 1000 + ms);
        const auto at = [&] { return std::to_string(t.milliseconds()) + " ms, " + PlacesText(p); };
        std::string why = Compare([&] { return "nuCTtoDT(" + at() + ")"; },
                                  Result([&] { return routines::nuCTtoDT(t, p); }), ctdt);
        for (std::size_t u = 0; u < std::size(units) && why.empty(); ++u)
          why = Compare([&] { return "nuTimeToNum(" + at() + ", unit " + std::to_string(u) + ")"; },
                        Result([&] { return routines::nuTimeToNum(t, units[u], p); }), toNum[u]);
        if (!why.empty()) return why;
      }
    }
    return std::string();
  }));
}

// nuTimeDiff reads nothing but the difference of its times, so every difference that two
// times of day can have is swept. Each unit takes the places over which its values vary and
// Round may work in binary; every 97th difference takes all the places of the other sweeps,
// where Round works on the text alone.
TEST(DirectSweep, EveryDifferenceOfTwoTimesGivesWhatTheAlgorithmGives) {
  struct Unit {
    String text;
    int lowest, highest;  // places
  };
  const Unit units[] = {
      {String("H"), -1, 16}, {String("m"), -1, 13}, {String("S"), -1, 4}, {String(""), -1, 1}};
  const std::vector<SmallInt> everyPlaces = PlacesToSweep();
  std::vector<std::vector<SmallInt>> varying;
  for (const Unit &u : units) {
    varying.push_back({SmallInt::Blank()});
    for (int p = u.lowest; p <= u.highest; ++p) varying.back().emplace_back(p);
  }
  ExpectNone(ForEachStep(-(kMsPerDay - 1), kMsPerDay, Stride(1, 997), [&](long long r) {
    const Time start = Time::FromMilliseconds(r < 0 ? -r : 0);
    const Time end = Time::FromMilliseconds(r < 0 ? 0 : r);
    for (std::size_t u = 0; u < std::size(units); ++u) {
      const String &unit = units[u].text;
      for (const SmallInt &p : r % 97 == 0 ? everyPlaces : varying[u]) {
        std::string why = Compare(
            [&] {
              return "nuTimeDiff(" + std::to_string(r) + " ms, \"" + unit.value() + "\", " +
                     PlacesText(p) + ")";
            },
            Result([&] { return routines::nuTimeDiff(start, end, unit, p); }),
            Result([&] { return reference_time::nuTimeDiff(start, end, unit, p); }));
        if (!why.empty()) return why;
      }
    }
    return std::string();
  }));
}

TEST(DirectSweep, EveryMillisecondWrittenAsMilitaryTextGivesWhatTheAlgorithmGives) {
  ExpectNone(ForEachStep(0, kMsPerDay, Stride(1, 101), [&](long long ms) {
    const Time t = Time::FromMilliseconds(ms);
    return Compare([&] { return "stCTtoMT(" + std::to_string(ms) + " ms)"; },
                   Result([&] { return routines::stCTtoMT(t); }),
                   Result([&] { return reference_time::stCTtoMT(t); }));
  }));
}

// Decimal times in every unit: each millisecond of the day as hours, minutes and seconds, a
// hair either side of it, and past the day on both sides.
TEST(DirectSweep, DecimalTimesOfEveryMillisecondGiveWhatTheAlgorithmGives) {
  const struct {
    String text;
    double perHour;
  } units[] = {{String("H"), 1}, {String("m"), 60}, {String("S"), 3600}, {String(), 1}};
  ExpectNone(ForEachStep(0, kMsPerDay, Stride(1, 211), [&](long long ms) {
    for (const auto &u : units) {
      const double exact = static_cast<double>(ms) / 3'600'000 * u.perHour;
      for (double v : {exact, std::nextafter(exact, -1e300), std::nextafter(exact, 1e300),
                       exact + 24 * u.perHour, exact - 48 * u.perHour, -exact}) {
        const Number n(v);
        const auto at = [&] {
          char text[64];
          std::snprintf(text, sizeof text, "%.17g, \"%s\"", v,
                        u.text.IsAssigned() ? u.text.value().c_str() : "blank");
          return std::string(text);
        };
        std::string why = Compare([&] { return "stDTtoMT(" + at() + ")"; },
                                  Result([&] { return routines::stDTtoMT(n, u.text); }),
                                  Result([&] { return reference_time::stDTtoMT(n, u.text); }));
        if (why.empty())
          why = Compare([&] { return "tmDTtoCT(" + at() + ")"; },
                        Result([&] { return routines::tmDTtoCT(n, u.text); }),
                        Result([&] { return reference_time::tmDTtoCT(n, u.text); }));
        if (!why.empty()) return why;
      }
    }
    return std::string();
  }));
}

// Both text-taking routines on one text, with nuMTtoDT at a few places.
std::string CompareMilitary(const std::string &text) {
  const String s(text);
  std::string why = Compare([&] { return "tmMTtoCT(\"" + text + "\")"; },
                            Result([&] { return routines::tmMTtoCT(s); }),
                            Result([&] { return reference_time::tmMTtoCT(s); }));
  // A text that fails, fails before the places count.
  bool failed = false;
  for (const SmallInt &p : {SmallInt::Blank(), SmallInt(0), SmallInt(2), SmallInt(15)}) {
    if (!why.empty() || failed) break;
    const Got reference = Result([&] { return reference_time::nuMTtoDT(s, p); });
    failed = reference.failed;
    why = Compare([&] { return "nuMTtoDT(\"" + text + "\", " + PlacesText(p) + ")"; },
                  Result([&] { return routines::nuMTtoDT(s, p); }), reference);
  }
  return why;
}

// Every hour the readers take (0 to 32767, and the hours below 10 also with a leading zero)
// with every minute written in one or two digits, at each separator, bare or followed by
// more pieces.
TEST(DirectSweep, EveryHourAndMinuteTextGivesWhatTheAlgorithmGives) {
  std::vector<std::string> minutes;
  for (int m = 0; m < 10; ++m) minutes.push_back(std::to_string(m));
  for (int m = 0; m < 60; ++m) minutes.push_back((m < 10 ? "0" : "") + std::to_string(m));
  const char separators[] = {':', ' ', '-', '.'};
  const char *tails[] = {"", " Hrs", ":15", "-x"};
  ExpectNone(ForEachStep(0, 32768 + 10, Stride(1, 257), [&](long long h) {
    const std::string hour = h < 32768 ? std::to_string(h) : "0" + std::to_string(h - 32768);
    for (const std::string &m : minutes)
      for (char separator : separators)
        for (const char *tail : tails)
          if (std::string why = CompareMilitary(hour + separator + m + tail); !why.empty())
            return why;
    return std::string();
  }));
}

// Texts built from pieces that the readers take and pieces they refuse, in every order: all
// of them in every run.
TEST(DirectSweep, MalformedMilitaryTextsFailAsTheAlgorithmFails) {
  const std::vector<std::string> pieces = {
      "",      "0",   "7",     "12",    "23",       "24",
      "36",    "007", "32767", "32768", "40000",    "99999999999999999999",
      "ab",    "+5",  "-5",    "1e1",   "1.5",      "6a",
      "60",    "99",  "005",   "+0",    ".5",       "5.",
      "1e999", "inf", "nan",   "0x1",   "\xd9\xa3", " ",
      "\t",    "Hrs", "1,5",   "-",     "-0",       "00000000000000001"};
  const std::vector<std::string> separators = {":", " ", "-", ".", "", "::", ": ", "/"};
  const std::vector<std::string> tails = {"", " Hrs", ":30", "."};
  std::vector<std::string> texts;
  for (const std::string &a : pieces)
    for (const std::string &s : separators)
      for (const std::string &b : pieces)
        for (const std::string &t : tails) texts.push_back(a + s + b + t);
  ExpectNone(ForEachStep(0, static_cast<long long>(texts.size()), 1,
                         [&](long long i) { return CompareMilitary(texts[i]); }));
}

}  // namespace
