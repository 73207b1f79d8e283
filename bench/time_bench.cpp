// Decimal time and clock notation, each routine called through pelmira_call as a caller
// would, with arguments built once outside the timed loop.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "pelmira.h"

namespace {

pelmira_value TimeOf(int h, int m, int s, int ms = 0) {
  pelmira_value v{};
  v.type = PELMIRA_TIME;
  v.as.time = ((h * 60 + m) * 60 + s) * 1000 + ms;
  return v;
}
pelmira_value Text(const char *s) {
  pelmira_value v{};
  v.type = PELMIRA_STRING;
  v.as.string = s;
  return v;
}
pelmira_value Places(int16_t n) {
  pelmira_value v{};
  v.type = PELMIRA_SMALLINT;
  v.as.smallint = n;
  return v;
}
pelmira_value BlankPlaces() {
  pelmira_value v{};
  v.type = PELMIRA_SMALLINT;
  v.blank = 1;
  return v;
}
pelmira_value Decimal(double d) {
  pelmira_value v{};
  v.type = PELMIRA_NUMBER;
  v.as.number = d;
  return v;
}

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
  Run(s, "nuTimeToNum", {TimeOf(14, 30, 45), Text("H"), Places(4)});
}
void TimeToNumSeconds(benchmark::State &s) {
  Run(s, "nuTimeToNum", {TimeOf(14, 30, 45), Text("S"), Places(2)});
}
void CTtoDT(benchmark::State &s) {
  Run(s, "nuCTtoDT", {TimeOf(9, 20, 0), BlankPlaces()});
}
void MTtoDT(benchmark::State &s) {
  Run(s, "nuMTtoDT", {Text("14:45:30"), Places(2)});
}
void TimeDiff(benchmark::State &s) {
  Run(s, "nuTimeDiff", {TimeOf(23, 15, 10), TimeOf(1, 5, 0), Text("H"), Places(4)});
}
void CTtoMTMorning(benchmark::State &s) {
  Run(s, "stCTtoMT", {TimeOf(9, 5, 0)});
}
void CTtoMTAfternoon(benchmark::State &s) {
  Run(s, "stCTtoMT", {TimeOf(14, 30, 0)});
}
void DTtoMT(benchmark::State &s) {
  Run(s, "stDTtoMT", {Decimal(870.75), Text("M")});
}
void DTtoCT(benchmark::State &s) {
  Run(s, "tmDTtoCT", {Decimal(13.75), Text("H")});
}
void MTtoCT(benchmark::State &s) {
  Run(s, "tmMTtoCT", {Text("14:30 Hrs")});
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
