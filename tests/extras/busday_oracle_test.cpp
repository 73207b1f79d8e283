// liWorkDaysMask and daAddWorkDays against numpy's busday_count and busday_offset, with the
// same week masks and the same holidays: from every day of the swept years, spans and
// counts short and long, forward and back, under masks of one to seven working days. The
// holiday table lists fixed dates whatever their weekday (so that some fall on days off), runs
// of consecutive days, and records not marked "W", which neither side may take.
//
// A normal run sweeps a few sampled years and the ends of the supported ones; MERIDANE_FULL=1
// sweeps every day of 1900 to 2300.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/values/civil.h"
#include "host/values/values.h"
#include "tests/extras/oracle.h"
#include "tests/support/pelmira_client.h"
#include "tests/support/sweep.h"
#include "tests/workdays/holiday_fixture.h"

namespace extras_test {
namespace {

using host::civil::DaysFromCivil;
using testing_support::Client;
using testing_support::DayArg;
using testing_support::LogicalArg;
using testing_support::LongIntArg;
using testing_support::StringArg;
using workdays_test::HolidayRow;
using workdays_test::Iso;

const char *const kMasks[] = {"1111100", "1111110", "1111111", "0111110", "1010101",
                              "0000001", "1000000", "0011111", "1101100"};

// numpy's form of a mask: bit i for weekday i, Monday first.
int MaskBits(const char *mask) {
  int bits = 0;
  for (int i = 0; i < 7; ++i) bits |= mask[i] == '1' ? 1 << i : 0;
  return bits;
}

enum Kind { kCount = 0, kCountWithStart = 1, kAdd = 2 };

struct Case {
  int32_t kind, mask, day, other;  // the record busdays.py reads; mask as its index here
};

// The holidays of years first .. last: four fixed dates, two more a year at random, and a run
// of nine days every seventh year, all "W"; and two records a year that are not, on dates
// that are no "W" holiday (the date is the table's key).
std::vector<HolidayRow> Holidays(int first, int last, std::vector<int32_t> &listed) {
  constexpr std::pair<unsigned, unsigned> kFixed[] = {{1, 1}, {7, 4}, {12, 25}, {12, 26}};
  std::mt19937 pick(1995);
  std::set<int> days, others;
  for (int y = first; y <= last; ++y) {
    for (const auto &[m, d] : kFixed) days.insert(DaysFromCivil(y, m, d));
    for (int k = 0; k < 2; ++k) days.insert(DaysFromCivil(y, 2 + pick() % 9, 1 + pick() % 28));
    if (y % 7 == 0)
      for (unsigned d = 10; d < 19; ++d) days.insert(DaysFromCivil(y, 8, d));
    others.insert(DaysFromCivil(y, 11, 11));
    others.insert(DaysFromCivil(y, 5, 1 + pick() % 28));
  }
  std::vector<HolidayRow> rows;
  for (int d : days) {
    rows.push_back({Iso(d), "holiday", "W"});
    listed.push_back(d);
  }
  for (int d : others)
    if (!days.count(d))
      rows.push_back({Iso(d), "not a working-day holiday",
                      d % 2 ? std::optional<std::string>("S") : std::nullopt});
  return rows;
}

// A span's end is kept within the supported years; a move may leave them, and then fails.
void AddCases(int day, int mask, std::vector<Case> &cases) {
  const long long i = day - host::Date::kMinDays;
  const auto end = [&](long long span) {
    return static_cast<int32_t>(
        std::clamp<long long>(day + span, host::Date::kMinDays, host::Date::kMaxDays));
  };
  const auto narrow = [](long long v) { return static_cast<int32_t>(v); };
  cases.push_back({narrow(i / 15 % 2), mask, day, end(i % 15 - 1)});
  cases.push_back({narrow(i % 2), mask, day, end(15 + i * 37 % 400)});
  cases.push_back({narrow(i / 2 % 2), mask, day, end(i * 7919 % 20000)});
  cases.push_back({kAdd, mask, day, narrow(i % 23 - 11)});
  cases.push_back({kAdd, mask, day, narrow(i * 104729 % 8001 - 4000)});
}

using BusdayOracle = workdays_test::InFreshDirectory;

TEST_F(BusdayOracle, MaskedWorkingDaysAgreeWithNumpy) {
  const bool full = testing_support::FullSweep();
  const std::vector<std::pair<int, int>> swept =
      full ? std::vector<std::pair<int, int>>{{1900, 2300}, {1, 2}, {32766, 32767}}
           : std::vector<std::pair<int, int>>{{1999, 2004}, {1, 2}, {32766, 32767}};
  std::vector<int32_t> listed;
  std::vector<HolidayRow> rows;
  for (const auto &[first, last] : swept) {
    const std::vector<HolidayRow> some = Holidays(first, last, listed);
    rows.insert(rows.end(), some.begin(), some.end());
  }
  workdays_test::WriteHolidayTable("SYCFHOLS.DB", rows);

  std::vector<Case> cases;
  for (const auto &[first, last] : swept)
    for (int d = DaysFromCivil(first, 1, 1); d <= DaysFromCivil(last, 12, 31); ++d)
      for (int m = 0; m < static_cast<int>(std::size(kMasks)); ++m) AddCases(d, m, cases);
  std::vector<Case> records = cases;
  for (Case &r : records) r.mask = MaskBits(kMasks[r.mask]);
  WriteValues("holidays.bin", listed);
  WriteValues("cases.bin", records);
  RunOracle("busdays.py", {"holidays.bin", "cases.bin", "numpy.bin"});
  const std::vector<int64_t> numpy = Unpack<int64_t>(ReadBytes("numpy.bin"));
  ASSERT_EQ(numpy.size(), cases.size());

  const int count = pelmira_routine_index("liWorkDaysMask");
  const int add = pelmira_routine_index("daAddWorkDays");
  const auto bad = testing_support::ForEachInParallel(
      static_cast<long long>(cases.size()), [] { return std::make_unique<Client>(); },
      [&](std::unique_ptr<Client> &c, long long i, testing_support::Mismatches &found) {
        const Case &k = cases[static_cast<std::size_t>(i)];
        const int64_t want = numpy[static_cast<std::size_t>(i)];
        const pelmira_value mask = StringArg(kMasks[k.mask]);
        pelmira_value result{};
        std::string what;
        if (k.kind == kAdd) {
          const pelmira_value args[] = {DayArg(k.day), LongIntArg(k.other), mask};
          const int status = pelmira_call_at(c->lib(), add, args, 3, &result);
          const bool inRange = want >= host::Date::kMinDays && want <= host::Date::kMaxDays;
          if (status == (inRange ? PELMIRA_OK : PELMIRA_FAILED) &&
              (!inRange || result.as.date == want))
            return;
          what = "daAddWorkDays " + Iso(k.day) + " " + std::to_string(k.other) + " " +
                 kMasks[k.mask] + ": " +
                 (status == PELMIRA_OK ? Iso(result.as.date) : c->errmsg()) + ", numpy " +
                 (inRange ? Iso(static_cast<int>(want)) : "day " + std::to_string(want));
        } else {
          const pelmira_value args[] = {DayArg(k.day), DayArg(k.other),
                                        LogicalArg(k.kind == kCountWithStart), mask};
          const int status = pelmira_call_at(c->lib(), count, args, 4, &result);
          if (status == PELMIRA_OK && result.as.longint == want) return;
          what = "liWorkDaysMask " + Iso(k.day) + " " + Iso(k.other) + " " +
                 (k.kind == kCountWithStart ? "true " : "false ") + kMasks[k.mask] + ": " +
                 (status == PELMIRA_OK ? std::to_string(result.as.longint) : c->errmsg()) +
                 ", numpy " + std::to_string(want);
        }
        found.Add(what);
      });
  testing_support::ExpectNone(bad);
}

}  // namespace
}  // namespace extras_test
