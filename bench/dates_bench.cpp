// Easter Sunday, week numbers and spelled-out dates through pelmira_call, as callers make
// them (name lookup and argument checks included), each beside the same job done with
// <chrono>'s civil calendar (peer/). Every benchmark counts calls per second.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "pelmira.h"
#include "support/pelmira_args.h"

namespace {

namespace ch = std::chrono;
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

const int kJan1st1995 = ch::sys_days{ch::year{1995} / 1 / 1}.time_since_epoch().count();

// Years 1584 to 32767 in turn.
void BM_atEaster(benchmark::State &state) {
  Opening lib;
  int year = 1584;
  for (auto _ : state) {
    const pelmira_value arg = SmallIntArg(static_cast<int16_t>(year));
    lib.Call(state, "atEaster", &arg, 1);
    year = year == 32767 ? 1584 : year + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_atEaster);

// The integer computus, and the date put together by <chrono>.
void BM_atEasterPeer(benchmark::State &state) {
  int y = 1584;
  for (auto _ : state) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int x = h + l - 7 * m + 114;
    const ch::sys_days easter{ch::year{y} / static_cast<unsigned>(x / 31) /
                              static_cast<unsigned>(x % 31 + 1)};
    benchmark::DoNotOptimize(easter);
    y = y == 32767 ? 1584 : y + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_atEasterPeer);

// A year before 1584: the box, then a blank date.
void BM_atEasterRejectedYear(benchmark::State &state) {
  Opening lib;
  const pelmira_value arg = SmallIntArg(1583);
  for (auto _ : state) lib.Call(state, "atEaster", &arg, 1);
  state.SetItemsProcessed(state.iterations());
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
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_siWeekNum);

// The same days and week-ending days by the rule in closed form, weekdays from <chrono>.
void BM_siWeekNumPeer(benchmark::State &state) {
  int day = 0;
  for (auto _ : state) {
    const ch::sys_days date{ch::days{kJan1st1995 + day}};
    const ch::year y = ch::year_month_day{date}.year();
    const ch::sys_days jan1{y / ch::January / 1};
    const ch::weekday weekend{static_cast<unsigned>(day % 7)};
    const int untilWeekend = static_cast<int>((weekend - ch::weekday{jan1}).count());
    const int doy = static_cast<int>((date - jan1).count()) + 1;
    int week = (doy + 12 - untilWeekend) / 7;
    if (week == 53 && (weekend - ch::weekday{date}).count() + doy > (y.is_leap() ? 366 : 365))
      week = 1;
    benchmark::DoNotOptimize(week);
    day = (day + 1) % 1461;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_siWeekNumPeer);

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
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_stAbrDOM)->DenseRange(0, 2);

// The same texts written with to_chars into a buffer, the parts from <chrono>.
void BM_stAbrDOMPeer(benchmark::State &state) {
  static const char *const months[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  static const char *const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
  const int layout = static_cast<int>(state.range(0));
  int day = 0;
  char text[48];
  for (auto _ : state) {
    const ch::sys_days date{ch::days{kJan1st1995 + day}};
    const ch::year_month_day ymd{date};
    const unsigned d = static_cast<unsigned>(ymd.day());
    char *out = text;
    auto put = [&](const char *s) { out = std::copy(s, s + std::strlen(s), out); };
    if (layout == 2) {
      put(weekdays[ch::weekday{date}.c_encoding()]);
      put(", \n");
    }
    if (layout != 0) {
      put(months[static_cast<unsigned>(ymd.month()) - 1]);
      put(" ");
    }
    out = std::to_chars(out, text + sizeof text, d).ptr;
    put(d % 10 == 1 && d != 11   ? "st"
        : d % 10 == 2 && d != 12 ? "nd"
        : d % 10 == 3 && d != 13 ? "rd"
                                 : "th");
    if (layout != 0) {
      put(", ");
      out = std::to_chars(out, text + sizeof text, static_cast<int>(ymd.year())).ptr;
    }
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(out);
    day = (day + 1) % 1461;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_stAbrDOMPeer)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
