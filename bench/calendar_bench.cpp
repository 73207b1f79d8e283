// The calendar routines called by name through pelmira_call, as any caller does, beside a
// plain closed-form computation of the same result on day numbers. The gap between the two
// is the cost of the ABI, the argument checks, and building and reading the date texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "pelmira.h"
#include "tests/support/pelmira_args.h"

namespace {

namespace civil = host::civil;
using testing_support::DateArg;
using testing_support::SmallIntArg;

long long FloorDiv(long long a, long long b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Closed forms on day numbers; the answer of a string routine is its two characters packed.
int FirstDOM(int n, int) {
  const auto c = civil::CivilFromDays(n);
  return civil::DaysFromCivil(c.year, c.month, 1);
}
int LastDOM(int n, int) {
  const auto c = civil::CivilFromDays(n);
  return civil::DaysFromCivil(c.year, c.month, civil::LastDayOfMonth(c.year, c.month));
}
int FirstDOY(int n, int) {
  return civil::DaysFromCivil(civil::CivilFromDays(n).year, 1, 1);
}
int LastDOY(int n, int) {
  return civil::DaysFromCivil(civil::CivilFromDays(n).year, 12, 31);
}
int FirstDOQ(int n, int shift) {
  const auto c = civil::CivilFromDays(n);
  const long long t = (c.month - 1) / 3 + shift;  // quarters from quarter 1, 0-based
  const long long q = t - 4 * FloorDiv(t, 4);
  return civil::DaysFromCivil(static_cast<int>(c.year + FloorDiv(t, 4)),
                              static_cast<unsigned>(3 * q + 1), 1);
}
int LastDOQ(int n, int shift) {
  const auto c = civil::CivilFromDays(n);
  const long long t = (c.month - 1) / 3 + shift;
  const long long q = t - 4 * FloorDiv(t, 4);
  const int y = static_cast<int>(c.year + FloorDiv(t, 4));
  const unsigned m = static_cast<unsigned>(3 * q + 3);
  return civil::DaysFromCivil(y, m, civil::LastDayOfMonth(y, m));
}
int NewMonth(int n, int shift) {
  const auto c = civil::CivilFromDays(n);
  const long long x = 12LL * c.year + (c.month - 1) + shift;
  const int y = static_cast<int>(FloorDiv(x, 12));
  const unsigned m = static_cast<unsigned>(x - 12LL * y) + 1;
  return civil::DaysFromCivil(y, m, std::min(c.day, civil::LastDayOfMonth(y, m)));
}
int NewYear(int n, int shift) {
  const auto c = civil::CivilFromDays(n);
  const int y = c.year + shift;
  return civil::DaysFromCivil(y, c.month, std::min(c.day, civil::LastDayOfMonth(y, c.month)));
}
int DaysRem(int n, int) {
  return LastDOY(n, 0) - n;
}
int AbrYear(int n, int) {
  const int y = civil::CivilFromDays(n).year % 100;
  return ('0' + y / 10) << 8 | ('0' + y % 10);
}

// The closed form's answer in the shape pelmira_call gives it.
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
  int (*closed)(int, int);
};

// The usual path, and for the shift routines the month-end path that traps a failed read.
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

void ThroughAbi(benchmark::State &state, const Case &c) {
  pelmira *lib = pelmira_open(nullptr);
  pelmira_value result{};
  int status =
      pelmira_call(lib, c.routine, c.args.data(), static_cast<int>(c.args.size()), &result);
  if (status != PELMIRA_OK || AnswerOf(result) != c.closed(c.args[0].as.date, ShiftOf(c))) {
    state.SkipWithError(
        (std::string("differs from the closed form: ") + pelmira_errmsg(lib)).c_str());
  } else {
    for (auto _ : state) {
      status =
          pelmira_call(lib, c.routine, c.args.data(), static_cast<int>(c.args.size()), &result);
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(result);
    }
  }
  pelmira_close(lib);
}

void ClosedForm(benchmark::State &state, const Case &c) {
  int n = c.args[0].as.date, shift = ShiftOf(c);
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(shift);
    benchmark::DoNotOptimize(c.closed(n, shift));
  }
}

// With --benchmark_repetitions, the fastest run is the figure least disturbed by other work
// on a shared machine.
double Fastest(const std::vector<double> &runs) {
  return *std::min_element(runs.begin(), runs.end());
}

}  // namespace

int main(int argc, char **argv) {
  for (const Case &c : Cases()) {
    benchmark::RegisterBenchmark((std::string("abi/") + c.label).c_str(), ThroughAbi, c)
        ->ComputeStatistics("min", Fastest);
    benchmark::RegisterBenchmark((std::string("closed/") + c.label).c_str(), ClosedForm, c)
        ->ComputeStatistics("min", Fastest);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
