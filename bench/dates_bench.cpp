// Easter Sunday, week numbers and spelled-out dates through pelmira_call, as callers make
// them: ns per call, name lookup and argument checks included.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/values/civil.h"
#include "pelmira.h"
#include "tests/support/pelmira_args.h"

namespace {

using testing_support::DayArg;
using testing_support::SmallIntArg;
using testing_support::StringArg;

// The library's boxes, closed at once.
void IgnoreBox(void *, int, const char *, const char *) {}

class Opening {
 public:
  Opening() : lib_(pelmira_open(&host_)) {}
  ~Opening() { pelmira_close(lib_); }
  Opening(const Opening &) = delete;
  Opening &operator=(const Opening &) = delete;

  void Call(benchmark::State &state, const char *routine, const pelmira_value *args, int n) {
    pelmira_value result{};
    if (pelmira_call(lib_, routine, args, n, &result) != PELMIRA_OK)
      state.SkipWithError(pelmira_errmsg(lib_));
    benchmark::DoNotOptimize(result);
  }

 private:
  pelmira_host host_{nullptr, &IgnoreBox};
  pelmira *lib_;
};

const int kJan1st1995 = host::civil::DaysFromCivil(1995, 1, 1);

// Years 1584 to 32767 in turn.
void BM_atEaster(benchmark::State &state) {
  Opening lib;
  int year = 1584;
  for (auto _ : state) {
    const pelmira_value arg = SmallIntArg(static_cast<int16_t>(year));
    lib.Call(state, "atEaster", &arg, 1);
    year = year == 32767 ? 1584 : year + 1;
  }
}
BENCHMARK(BM_atEaster);

// A year before 1584: the box, then a blank date.
void BM_atEasterRejectedYear(benchmark::State &state) {
  Opening lib;
  const pelmira_value arg = SmallIntArg(1583);
  for (auto _ : state) lib.Call(state, "atEaster", &arg, 1);
}
BENCHMARK(BM_atEasterRejectedYear);

// Every day of four years in turn, with each week-ending day.
void BM_siWeekNum(benchmark::State &state) {
  Opening lib;
  const char *weekends[] = {"1", "2", "3", "4", "5", "6", "7"};
  int day = 0;
  for (auto _ : state) {
    const pelmira_value args[] = {DayArg(kJan1st1995 + day), StringArg(weekends[day % 7])};
    lib.Call(state, "siWeekNum", args, 2);
    day = (day + 1) % 1461;
  }
}
BENCHMARK(BM_siWeekNum);

// Every day of four years in turn, in the layout given by the argument.
void BM_stAbrDOM(benchmark::State &state) {
  static const char *const layouts[] = {"DAY", "MTH", "ALL"};
  const char *layout = layouts[state.range(0)];
  state.SetLabel(layout);
  Opening lib;
  int day = 0;
  for (auto _ : state) {
    const pelmira_value args[] = {DayArg(kJan1st1995 + day), StringArg(layout)};
    lib.Call(state, "stAbrDOM", args, 2);
    day = (day + 1) % 1461;
  }
}
BENCHMARK(BM_stAbrDOM)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
