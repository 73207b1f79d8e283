// liWorkDays through pelmira_call and over rows through pelmira_call_rows, and ynHolsArray,
// over holiday tables of 0, 100, 10 000 and 100 000 working-day holidays, beside a peer that
// does the same count in the same binary: the weekdays in closed form less the holidays found
// by two std::lower_bound searches in a sorted array. "0" is a table with one record but none
// marked "W". Counters are calls (rows) per second.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "pelmira.h"
#include "support/pelmira_args.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DayArg;
using testing_support::LogicalArg;

void Quiet(void *, int, const char *, const char *) {}

const int kFirstHoliday = host::civil::DaysFromCivil(1995, 1, 2);

bool IsWeekend(int day) {
  const unsigned weekday = host::civil::WeekdayFromDays(day);
  return weekday == 0 || weekday == 6;
}

// `count` consecutive Monday-to-Friday dates from 2 January 1995.
std::vector<int> HolidayDays(long count) {
  std::vector<int> days;
  for (int day = kFirstHoliday; static_cast<long>(days.size()) < count; ++day)
    if (!IsWeekend(day)) days.push_back(day);
  return days;
}

// A working directory holding an SYCFHOLS.DB of `holidays` "W" records (HolidayDays), or one
// unmarked record when `holidays` is 0; removed and left again on destruction.
class HolidayDirectory {
 public:
  explicit HolidayDirectory(long holidays) : previous_(fs::current_path()) {
    std::string name = (fs::temp_directory_path() / "workdays-bench-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary directory");
    dir_ = name;
    fs::current_path(dir_);
    sqlite3 *db = nullptr;
    sqlite3_open("SYCFHOLS.DB", &db);
    sqlite3_exec(db,
                 "CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT, HOLSTAT TEXT);"
                 "BEGIN",
                 nullptr, nullptr, nullptr);
    for (int day : HolidayDays(holidays == 0 ? 1 : holidays)) {
      const auto c = host::civil::CivilFromDays(day);
      char sql[128];
      std::snprintf(sql, sizeof sql, "INSERT INTO SYCFHOLS VALUES ('%04d-%02u-%02u', 'h', '%s')",
                    c.year, c.month, c.day, holidays == 0 ? "" : "W");
      sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ~HolidayDirectory() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

 private:
  fs::path previous_;
  fs::path dir_;
};

// Start days spread over the first century of holidays, so that the searches do not always
// take the same path.
std::array<int, 1024> StartDays() {
  std::array<int, 1024> starts{};
  for (std::size_t i = 0; i < starts.size(); ++i)
    starts[i] = kFirstHoliday + static_cast<int>(i * 7919 % 36525);
  return starts;
}

// Args: holidays, span in days.
void BM_liWorkDays(benchmark::State &state) {
  HolidayDirectory dir(state.range(0));
  const pelmira_host host{nullptr, &Quiet};
  pelmira *lib = pelmira_open(&host);
  const int span = static_cast<int>(state.range(1));
  const auto starts = StartDays();
  pelmira_value args[3] = {DayArg(0), DayArg(0), LogicalArg(false)};
  pelmira_value result{};
  std::size_t i = 0;
  for (auto _ : state) {
    const int start = starts[i++ % starts.size()];
    args[0].as.date = start;
    args[1].as.date = start + span;
    if (pelmira_call(lib, "liWorkDays", args, 3, &result) != PELMIRA_OK)
      state.SkipWithError(pelmira_errmsg(lib));
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations());
  pelmira_close(lib);
}
BENCHMARK(BM_liWorkDays)
    ->ArgNames({"holidays", "span"})
    ->ArgsProduct({{0, 100, 10000, 100000}, {1, 36525}});

// The same counts over 1024 rows at once, through pelmira_call_rows. Args: holidays, span.
void BM_liWorkDaysRows(benchmark::State &state) {
  HolidayDirectory dir(state.range(0));
  const pelmira_host host{nullptr, &Quiet};
  pelmira *lib = pelmira_open(&host);
  const int index = pelmira_routine_index("liWorkDays");
  const int span = static_cast<int>(state.range(1));
  std::vector<pelmira_value> args;
  for (const int start : StartDays())
    args.insert(args.end(), {DayArg(start), DayArg(start + span), LogicalArg(false)});
  const std::size_t rows = args.size() / 3;
  std::vector<pelmira_value> results(rows);
  std::vector<int> statuses(rows);
  for (auto _ : state) {
    if (pelmira_call_rows(lib, index, args.data(), rows, results.data(), statuses.data()) !=
        PELMIRA_OK)
      state.SkipWithError(pelmira_errmsg(lib));
    benchmark::DoNotOptimize(results.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(rows));
  pelmira_close(lib);
}
BENCHMARK(BM_liWorkDaysRows)
    ->ArgNames({"holidays", "span"})
    ->ArgsProduct({{0, 100, 10000, 100000}, {1, 36525}});

// Monday-to-Friday dates up to and including `day`, counted from a Monday long before the
// first supported year.
long long WeekdaysThrough(int day) {
  const long long n = day + 3LL + 7LL * 200000;  // 1969-12-29, a Monday, is day -3
  return n / 7 * 5 + std::min<long long>(n % 7 + 1, 5);
}

// The peer: liWorkDays's count with ynInclDate1 False, done directly.
long long PeerCount(const std::vector<int> &holidays, int first, int last) {
  if (last <= first) return 0;
  const auto from = std::lower_bound(holidays.begin(), holidays.end(), first + 1);
  const auto to = std::lower_bound(from, holidays.end(), last + 1);
  return WeekdaysThrough(last) - WeekdaysThrough(first) - (to - from);
}

// Args: holidays, span in days.
void BM_PeerLowerBound(benchmark::State &state) {
  const std::vector<int> holidays = HolidayDays(state.range(0));
  const int span = static_cast<int>(state.range(1));
  const auto starts = StartDays();
  std::size_t i = 0;
  for (auto _ : state) {
    const int start = starts[i++ % starts.size()];
    benchmark::DoNotOptimize(start);
    benchmark::DoNotOptimize(PeerCount(holidays, start, start + span));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PeerLowerBound)
    ->ArgNames({"holidays", "span"})
    ->ArgsProduct({{0, 100, 10000, 100000}, {1, 36525}});

// A fresh load on every call: open the table, scan it, replace the list.
void BM_ynHolsArray(benchmark::State &state) {
  HolidayDirectory dir(state.range(0));
  pelmira *lib = pelmira_open(nullptr);
  pelmira_value result{};
  for (auto _ : state) {
    if (pelmira_call(lib, "ynHolsArray", nullptr, 0, &result) != PELMIRA_OK || !result.as.logical)
      state.SkipWithError("the table did not load");
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations());
  pelmira_close(lib);
}
BENCHMARK(BM_ynHolsArray)
    ->ArgName("holidays")
    ->Arg(0)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
