// Decimal time and clock notation, each routine called through pelmira_call as a caller
// would, with arguments built once outside the timed loop.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "pelmira.h"
#include "tests/support/pelmira_args.h"

namespace {

using testing_support::BlankArg;
using testing_support::NumberArg;
using testing_support::SmallIntArg;
using testing_support::StringArg;
using testing_support::TimeArg;

void Run(benchmark::State &state, const char *routine, std::initializer_list<pelmira_value> list) {
  const std::vector<pelmira_value> args(list);
  pelmira *lib = pelmira_open(nullptr);
  pelmira_value result{};
  for (auto _ : state) {
    int status = pelmira_call(lib, routine, args.data(), static_cast<int>(args.size()), &result);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(result);
    if (status != PELMIRA_OK) {
      state.SkipWithError(pelmira_errmsg(lib));
      break;
    }
  }
  pelmira_close(lib);
}

void TimeToNumHours(benchmark::State &s) {
  Run(s, "nuTimeToNum", {TimeArg(14, 30, 45), StringArg("H"), SmallIntArg(4)});
}
void TimeToNumSeconds(benchmark::State &s) {
  Run(s, "nuTimeToNum", {TimeArg(14, 30, 45), StringArg("S"), SmallIntArg(2)});
}
void CTtoDT(benchmark::State &s) {
  Run(s, "nuCTtoDT", {TimeArg(9, 20, 0), BlankArg(PELMIRA_SMALLINT)});
}
void MTtoDT(benchmark::State &s) {
  Run(s, "nuMTtoDT", {StringArg("14:45:30"), SmallIntArg(2)});
}
void TimeDiff(benchmark::State &s) {
  Run(s, "nuTimeDiff", {TimeArg(23, 15, 10), TimeArg(1, 5, 0), StringArg("H"), SmallIntArg(4)});
}
void CTtoMTMorning(benchmark::State &s) {
  Run(s, "stCTtoMT", {TimeArg(9, 5, 0)});
}
void CTtoMTAfternoon(benchmark::State &s) {
  Run(s, "stCTtoMT", {TimeArg(14, 30, 0)});
}
void DTtoMT(benchmark::State &s) {
  Run(s, "stDTtoMT", {NumberArg(870.75), StringArg("M")});
}
void DTtoCT(benchmark::State &s) {
  Run(s, "tmDTtoCT", {NumberArg(13.75), StringArg("H")});
}
void MTtoCT(benchmark::State &s) {
  Run(s, "tmMTtoCT", {StringArg("14:30 Hrs")});
}

BENCHMARK(TimeToNumHours);
BENCHMARK(TimeToNumSeconds);
BENCHMARK(CTtoDT);
BENCHMARK(MTtoDT);
BENCHMARK(TimeDiff);
BENCHMARK(CTtoMTMorning);
BENCHMARK(CTtoMTAfternoon);
BENCHMARK(DTtoMT);
BENCHMARK(DTtoCT);
BENCHMARK(MTtoCT);

}  // namespace

BENCHMARK_MAIN();
