// liWorkDays and ynHolsArray through pelmira_call, over holiday tables of 0, 100 and 10 000
// working-day holidays. "0" is a table with records but none marked "W", which every count
// reads again.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/values/civil.h"
#include "pelmira.h"
#include "tests/support/pelmira_args.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DayArg;
using testing_support::LogicalArg;

void Quiet(void *, int, const char *, const char *) {}

// A working directory holding an SYCFHOLS.DB of `holidays` "W" records on consecutive
// Monday-to-Friday dates from 1995, or one unmarked record when `holidays` is 0; removed and
// left again on destruction.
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
    int day = host::civil::DaysFromCivil(1995, 1, 2);
    for (long i = 0; i < (holidays == 0 ? 1 : holidays); ++day) {
      const unsigned weekday = host::civil::WeekdayFromDays(day);
      if (weekday == 0 || weekday == 6) continue;
      const auto c = host::civil::CivilFromDays(day);
      char sql[128];
      std::snprintf(sql, sizeof sql, "INSERT INTO SYCFHOLS VALUES ('%04d-%02u-%02u', 'h', '%s')",
                    c.year, c.month, c.day, holidays == 0 ? "" : "W");
      sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
      ++i;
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

// Args: holidays, span in days.
void BM_liWorkDays(benchmark::State &state) {
  HolidayDirectory dir(state.range(0));
  const pelmira_host host{nullptr, &Quiet};
  pelmira *lib = pelmira_open(&host);
  const int start = host::civil::DaysFromCivil(1995, 6, 16);
  const pelmira_value args[3] = {DayArg(start), DayArg(start + static_cast<int>(state.range(1))),
                                 LogicalArg(false)};
  pelmira_value result{};
  for (auto _ : state) {
    if (pelmira_call(lib, "liWorkDays", args, 3, &result) != PELMIRA_OK)
      state.SkipWithError(pelmira_errmsg(lib));
    benchmark::DoNotOptimize(result);
  }
  pelmira_close(lib);
}
BENCHMARK(BM_liWorkDays)
    ->ArgNames({"holidays", "span"})
    ->ArgsProduct({{0, 100, 10000}, {1, 36525}});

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
  pelmira_close(lib);
}
BENCHMARK(BM_ynHolsArray)
    ->ArgName("holidays")
    ->Arg(0)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
