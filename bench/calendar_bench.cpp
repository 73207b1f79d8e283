// The calendar routines as callers make them: by name through pelmira_call (abi/), by index
// through pelmira_call_at (at/), and over many rows through pelmira_call_rows (rows/),
// beside the same job done with <chrono>'s civil calendar on day numbers (peer/). Every
// benchmark counts calls (rows) per second; scripts/bench sets each beside its peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "pelmira.h"
#include "support/pelmira_args.h"

namespace {

namespace ch = std::chrono;
using testing_support::DateArg;
using testing_support::SmallIntArg;

ch::year_month_day Civil(int n) {
  return ch::year_month_day{ch::sys_days{ch::days{n}}};
}
int Days(const ch::year_month_day &ymd) {
  return ch::sys_days{ymd}.time_since_epoch().count();
}
int LastDayOf(const ch::year_month &ym) {
  return Days(
      ch::year_month_day{ch::year_month_day_last{ym.year(), ch::month_day_last{ym.month()}}});
}
// Day d of the month, or its last day when the month is shorter.
int DayOrMonthEnd(const ch::year_month &ym, ch::day d) {
  const ch::year_month_day ymd{ym / d};
  return ymd.ok() ? Days(ymd) : LastDayOf(ym);
}
ch::year_month QuarterStart(const ch::year_month_day &ymd) {
  const unsigned m = static_cast<unsigned>(ymd.month());
  return ymd.year() / ch::month{m - (m - 1) % 3};
}

// The peers; the answer of a string routine is its two characters packed.
int FirstDOM(int n, int) {
  const auto c = Civil(n);
  return Days(c.year() / c.month() / 1);
}
int LastDOM(int n, int) {
  const auto c = Civil(n);
  return LastDayOf(c.year() / c.month());
}
int FirstDOY(int n, int) {
  return Days(Civil(n).year() / ch::January / 1);
}
int LastDOY(int n, int) {
  return Days(Civil(n).year() / ch::December / 31);
}
int FirstDOQ(int n, int shift) {
  return Days((QuarterStart(Civil(n)) + ch::months{3 * shift}) / 1);
}
int LastDOQ(int n, int shift) {
  return LastDayOf(QuarterStart(Civil(n)) + ch::months{3 * shift + 2});
}
int NewMonth(int n, int shift) {
  const auto c = Civil(n);
  return DayOrMonthEnd(c.year() / c.month() + ch::months{shift}, c.day());
}
int NewYear(int n, int shift) {
  const auto c = Civil(n);
  return DayOrMonthEnd((c.year() + ch::years{shift}) / c.month(), c.day());
}
int DaysRem(int n, int) {
  return LastDOY(n, 0) - n;
}
int AbrYear(int n, int) {
  const int y = static_cast<int>(Civil(n).year()) % 100;
  return ('0' + y / 10) << 8 | ('0' + y % 10);
}

// The peer's answer in the shape the library gives it.
int AnswerOf(const pelmira_value &v) {
  switch (v.type) {
    case PELMIRA_DATE:
      return v.as.date;
    case PELMIRA_SMALLINT:
      return v.as.smallint;
    case PELMIRA_STRING:
      return v.as.string[0] << 8 | v.as.string[1];
    default:
      return -1;
  }
}

struct Case {
  const char *label;
  const char *routine;
  std::vector<pelmira_value> args;
  int (*peer)(int, int);
};

// The usual path, and for the shift routines the path that falls back to a month's end.
const std::vector<Case> &Cases() {
  static const std::vector<Case> cases = {
      {"daFirstDOM", "daFirstDOM", {DateArg(1995, 5, 15)}, FirstDOM},
      {"daLastDOM", "daLastDOM", {DateArg(1995, 5, 15)}, LastDOM},
      {"daFirstDOY", "daFirstDOY", {DateArg(1995, 5, 15)}, FirstDOY},
      {"daLastDOY", "daLastDOY", {DateArg(1995, 5, 15)}, LastDOY},
      {"daFirstDOQ", "daFirstDOQ", {DateArg(1995, 5, 15), SmallIntArg(3)}, FirstDOQ},
      {"daLastDOQ", "daLastDOQ", {DateArg(1995, 5, 15), SmallIntArg(3)}, LastDOQ},
      {"daNewMonth", "daNewMonth", {DateArg(1995, 5, 15), SmallIntArg(7)}, NewMonth},
      {"daNewMonth/month-end", "daNewMonth", {DateArg(1995, 1, 31), SmallIntArg(1)}, NewMonth},
      {"daNewYear", "daNewYear", {DateArg(1995, 5, 15), SmallIntArg(4)}, NewYear},
      {"daNewYear/leap-day", "daNewYear", {DateArg(1996, 2, 29), SmallIntArg(1)}, NewYear},
      {"siDaysRem", "siDaysRem", {DateArg(1995, 5, 15)}, DaysRem},
      {"stAbrYear", "stAbrYear", {DateArg(1995, 5, 15)}, AbrYear},
  };
  return cases;
}

int ShiftOf(const Case &c) {
  return c.args.size() > 1 ? c.args[1].as.smallint : 0;
}
int Nargs(const Case &c) {
  return static_cast<int>(c.args.size());
}

// Skips the benchmark unless the library agrees with the peer on the case.
bool Agrees(benchmark::State &state, pelmira *lib, const Case &c) {
  pelmira_value result{};
  const int status = pelmira_call(lib, c.routine, c.args.data(), Nargs(c), &result);
  if (status == PELMIRA_OK && AnswerOf(result) == c.peer(c.args[0].as.date, ShiftOf(c)))
    return true;
  state.SkipWithError((std::string("differs from the peer: ") + pelmira_errmsg(lib)).c_str());
  return false;
}

void ByName(benchmark::State &state, const Case &c) {
  pelmira *lib = pelmira_open(nullptr);
  pelmira_value result{};
  if (Agrees(state, lib, c)) {
    for (auto _ : state) {
      int status = pelmira_call(lib, c.routine, c.args.data(), Nargs(c), &result);
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations());
  pelmira_close(lib);
}

void ByIndex(benchmark::State &state, const Case &c) {
  pelmira *lib = pelmira_open(nullptr);
  const int index = pelmira_routine_index(c.routine);
  pelmira_value result{};
  if (Agrees(state, lib, c)) {
    for (auto _ : state) {
      int status = pelmira_call_at(lib, index, c.args.data(), Nargs(c), &result);
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(state.iterations());
  pelmira_close(lib);
}

// 1024 rows of the case's arguments, one call for all of them.
void OverRows(benchmark::State &state, const Case &c) {
  constexpr std::size_t kRows = 1024;
  pelmira *lib = pelmira_open(nullptr);
  const int index = pelmira_routine_index(c.routine);
  std::vector<pelmira_value> args;
  for (std::size_t row = 0; row < kRows; ++row)
    args.insert(args.end(), c.args.begin(), c.args.end());
  std::vector<pelmira_value> results(kRows);
  std::vector<int> statuses(kRows);
  if (Agrees(state, lib, c)) {
    for (auto _ : state) {
      int status =
          pelmira_call_rows(lib, index, args.data(), kRows, results.data(), statuses.data());
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(results.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(kRows));
  pelmira_close(lib);
}

void Peer(benchmark::State &state, const Case &c) {
  int n = c.args[0].as.date, shift = ShiftOf(c);
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(shift);
    benchmark::DoNotOptimize(c.peer(n, shift));
  }
  state.SetItemsProcessed(state.iterations());
}

// The lookup alone, over every catalogue name in turn.
void Lookup(benchmark::State &state) {
  std::vector<const char *> names;
  for (int i = 0; i < pelmira_routine_count(); ++i) names.push_back(pelmira_routine_at(i)->name);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pelmira_routine_index(names[i]));
    i = i + 1 == names.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char **argv) {
  for (const Case &c : Cases()) {
    benchmark::RegisterBenchmark((std::string("abi/") + c.label).c_str(), ByName, c);
    benchmark::RegisterBenchmark((std::string("at/") + c.label).c_str(), ByIndex, c);
    benchmark::RegisterBenchmark((std::string("rows/") + c.label).c_str(), OverRows, c);
    benchmark::RegisterBenchmark((std::string("peer/") + c.label).c_str(), Peer, c);
  }
  benchmark::RegisterBenchmark("lookup/pelmira_routine_index", Lookup);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
