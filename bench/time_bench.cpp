// Decimal time and clock notation, each routine called through pelmira_call as a caller
// would, with arguments built once outside the timed loop, beside a peer: <chrono> (with
// <charconv> for text) doing the same job in the same binary. Counters give calls per
// second; the failing tmMTtoCT call stands beside the succeeding one.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "pelmira.h"
#include "support/pelmira_args.h"

namespace {

namespace ch = std::chrono;
using testing_support::BlankArg;
using testing_support::NumberArg;
using testing_support::SmallIntArg;
using testing_support::StringArg;
using testing_support::TimeArg;

// Items per second are calls per second, which scripts/bench reads.
void CountCalls(benchmark::State &state) {
  state.SetItemsProcessed(state.iterations());
}

// Calls `routine` until the time is up; every call must end with `expected`.
void Run(benchmark::State &state, const char *routine, std::initializer_list<pelmira_value> list,
         int expected = PELMIRA_OK) {
  const std::vector<pelmira_value> args(list);
  pelmira *lib = pelmira_open(nullptr);
  pelmira_value result{};
  for (auto _ : state) {
    int status = pelmira_call(lib, routine, args.data(), static_cast<int>(args.size()), &result);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(result);
    if (status != expected) {
      state.SkipWithError(status == PELMIRA_OK ? "the call did not fail" : pelmira_errmsg(lib));
      break;
    }
  }
  pelmira_close(lib);
  CountCalls(state);
}

// The peers' inputs pass through DoNotOptimize so that nothing is folded at compile time.
template <typename T>
T Opaque(T v) {
  benchmark::DoNotOptimize(v);
  return v;
}

double RoundTo(double v, double scale) {
  return std::round(v * scale) / scale;
}

// "h:mm Hrs" or "h:m Hrs" into `out`.
char *WriteMilitary(char *out, int hours, int minutes, bool twoDigitMinutes) {
  out = std::to_chars(out, out + 2, hours).ptr;
  *out++ = ':';
  if (twoDigitMinutes && minutes < 10) *out++ = '0';
  out = std::to_chars(out, out + 2, minutes).ptr;
  std::memcpy(out, " Hrs", 4);
  return out + 4;
}

// The time of day of a decimal number of hours, to the nearest minute.
ch::minutes ClockOfDay(ch::duration<double, std::ratio<3600>> hours) {
  const auto day = ch::duration<double, std::ratio<3600>>(std::fmod(hours.count(), 24));
  return ch::round<ch::minutes>(day) % ch::days(1);
}

void TimeToNumHours(benchmark::State &s) {
  Run(s, "nuTimeToNum", {TimeArg(14, 30, 45), StringArg("H"), SmallIntArg(4)});
}
void TimeToNumHoursPeer(benchmark::State &s) {
  for (auto _ : s) {
    const ch::hh_mm_ss<ch::milliseconds> t(Opaque(ch::milliseconds(52'245'000)));
    const double h = t.hours().count() + t.minutes().count() / 60.0 + t.seconds().count() / 3600.0;
    benchmark::DoNotOptimize(RoundTo(h, 1e4));
  }
  CountCalls(s);
}
void TimeToNumSeconds(benchmark::State &s) {
  Run(s, "nuTimeToNum", {TimeArg(14, 30, 45), StringArg("S"), SmallIntArg(2)});
}
void TimeToNumSecondsPeer(benchmark::State &s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(
        static_cast<double>(ch::floor<ch::seconds>(Opaque(ch::milliseconds(52'245'000))).count()));
  CountCalls(s);
}
void CTtoDT(benchmark::State &s) {
  Run(s, "nuCTtoDT", {TimeArg(9, 20, 0), BlankArg(PELMIRA_SMALLINT)});
}
void CTtoDTPeer(benchmark::State &s) {
  for (auto _ : s) {
    const ch::hh_mm_ss<ch::milliseconds> t(Opaque(ch::milliseconds(33'600'000)));
    const double h = t.hours().count() + t.minutes().count() / 60.0 + t.seconds().count() / 3600.0;
    benchmark::DoNotOptimize(RoundTo(h, 1e13));
  }
  CountCalls(s);
}
void MTtoDT(benchmark::State &s) {
  Run(s, "nuMTtoDT", {StringArg("14:45:30"), SmallIntArg(2)});
}
void MTtoDTPeer(benchmark::State &s) {
  for (auto _ : s) {
    const std::string_view text = Opaque(std::string_view("14:45:30"));
    int h = 0, m = 0;
    const char *colon = std::from_chars(text.data(), text.data() + text.size(), h).ptr;
    std::from_chars(colon + 1, text.data() + text.size(), m);
    benchmark::DoNotOptimize(RoundTo(h + m / 60.0, 1e2));
  }
  CountCalls(s);
}
void TimeDiff(benchmark::State &s) {
  Run(s, "nuTimeDiff", {TimeArg(23, 15, 10), TimeArg(1, 5, 0), StringArg("H"), SmallIntArg(4)});
}
void TimeDiffPeer(benchmark::State &s) {
  for (auto _ : s) {
    const auto gap = Opaque(ch::milliseconds(3'900'000)) - Opaque(ch::milliseconds(83'710'000));
    benchmark::DoNotOptimize(RoundTo(ch::duration<double, std::ratio<3600>>(gap).count(), 1e4));
  }
  CountCalls(s);
}
void CTtoMT(benchmark::State &s) {
  Run(s, "stCTtoMT", {TimeArg(14, 30, 0)});
}
void CTtoMTPeer(benchmark::State &s) {
  char text[16];
  for (auto _ : s) {
    const ch::hh_mm_ss<ch::milliseconds> t(Opaque(ch::milliseconds(52'200'000)));
    const char *end = WriteMilitary(text, static_cast<int>(t.hours().count()),
                                    static_cast<int>(t.minutes().count()), true);
    benchmark::DoNotOptimize(end);
    benchmark::ClobberMemory();
  }
  CountCalls(s);
}
void DTtoMT(benchmark::State &s) {
  Run(s, "stDTtoMT", {NumberArg(870.75), StringArg("M")});
}
void DTtoMTPeer(benchmark::State &s) {
  char text[16];
  for (auto _ : s) {
    const ch::minutes clock = ClockOfDay(ch::duration<double, std::ratio<60>>(Opaque(870.75)));
    const char *end = WriteMilitary(text, static_cast<int>(clock.count() / 60),
                                    static_cast<int>(clock.count() % 60), false);
    benchmark::DoNotOptimize(end);
    benchmark::ClobberMemory();
  }
  CountCalls(s);
}
void DTtoCT(benchmark::State &s) {
  Run(s, "tmDTtoCT", {NumberArg(13.75), StringArg("H")});
}
void DTtoCTPeer(benchmark::State &s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(
        ch::milliseconds(ClockOfDay(ch::duration<double, std::ratio<3600>>(Opaque(13.75))))
            .count());
  CountCalls(s);
}
void MTtoCT(benchmark::State &s) {
  Run(s, "tmMTtoCT", {StringArg("14:30 Hrs")});
}
void MTtoCTPeer(benchmark::State &s) {
  for (auto _ : s) {
    const std::string_view text = Opaque(std::string_view("14:30 Hrs"));
    int h = 0, m = 0;
    const char *colon = std::from_chars(text.data(), text.data() + text.size(), h).ptr;
    std::from_chars(colon + 1, text.data() + text.size(), m);
    benchmark::DoNotOptimize(ch::milliseconds(ch::hours(h % 24) + ch::minutes(m)).count());
  }
  CountCalls(s);
}

// A refused call against a succeeding one: the refusal should cost no more than twice.
void MTtoCTSucceeding(benchmark::State &s) {
  Run(s, "tmMTtoCT", {StringArg("14:30")});
}
void MTtoCTFailing(benchmark::State &s) {
  Run(s, "tmMTtoCT", {StringArg("1430")}, PELMIRA_FAILED);
}

BENCHMARK(TimeToNumHours)->Name("abi/nuTimeToNum/H");
BENCHMARK(TimeToNumHoursPeer)->Name("peer/nuTimeToNum/H");
BENCHMARK(TimeToNumSeconds)->Name("abi/nuTimeToNum/S");
BENCHMARK(TimeToNumSecondsPeer)->Name("peer/nuTimeToNum/S");
BENCHMARK(CTtoDT)->Name("abi/nuCTtoDT");
BENCHMARK(CTtoDTPeer)->Name("peer/nuCTtoDT");
BENCHMARK(MTtoDT)->Name("abi/nuMTtoDT");
BENCHMARK(MTtoDTPeer)->Name("peer/nuMTtoDT");
BENCHMARK(TimeDiff)->Name("abi/nuTimeDiff");
BENCHMARK(TimeDiffPeer)->Name("peer/nuTimeDiff");
BENCHMARK(CTtoMT)->Name("abi/stCTtoMT");
BENCHMARK(CTtoMTPeer)->Name("peer/stCTtoMT");
BENCHMARK(DTtoMT)->Name("abi/stDTtoMT");
BENCHMARK(DTtoMTPeer)->Name("peer/stDTtoMT");
BENCHMARK(DTtoCT)->Name("abi/tmDTtoCT");
BENCHMARK(DTtoCTPeer)->Name("peer/tmDTtoCT");
BENCHMARK(MTtoCT)->Name("abi/tmMTtoCT");
BENCHMARK(MTtoCTPeer)->Name("peer/tmMTtoCT");
BENCHMARK(MTtoCTSucceeding)->Name("abi/tmMTtoCT/succeeding");
BENCHMARK(MTtoCTFailing)->Name("abi/tmMTtoCT/failing");

}  // namespace

BENCHMARK_MAIN();
