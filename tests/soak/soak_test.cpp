// The library over long runs: millions of calls across the catalogue on one opening, a
// million openings made and closed, with resident memory flat; and many threads, each with
// an opening of its own, answering exactly as a lone caller does. The full counts run with
// MERIDANE_FULL=1 (scripts/test --full, which also runs the threads under ThreadSanitizer);
// a normal run takes a small share of them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "pelmira.h"
#include "tests/support/sweep.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers hold freed memory back for their checks, so resident memory tells nothing
// there; LeakSanitizer watches for leaks instead.
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

constexpr long kSlackBytes = 4L << 20;

long ResidentBytes() {
  std::FILE *f = std::fopen("/proc/self/statm", "r");
  long pages = 0, resident = 0;
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * sysconf(_SC_PAGESIZE);
}

void Quiet(void *context, int, const char *, const char *) {
  ++*static_cast<long *>(context);
}

// The arguments of call `i`: every routine in turn, the extra routines after the catalogue's,
// with values that move through the years, the day and the strings the routines read (some
// of which they refuse, so that failures soak too). A routine that reads the holiday file on
// this call takes its turn only once in `fileRounds` rounds, so that the file's cost does not
// swamp the rest.
class Calls {
 public:
  static constexpr const char *kStrings[] = {"H",    "M",    "S",    "HMS", "Sat", "Sun",
                                             "1430", "0930", "2400", "x",   ""};

  Calls(long long fileRounds, std::initializer_list<const char *> readingFile)
      : fileRounds_(fileRounds) {
    for (const char *name : readingFile) readingFile_.push_back(pelmira_routine_index(name));
  }

  const pelmira_value *Arguments(long long i, int &index, int &nargs) {
    const int routines = pelmira_routine_count() + pelmira_extra_count();
    const long long step = i / routines;
    index = static_cast<int>(i % routines);
    if (step % fileRounds_ != 0 &&
        std::find(readingFile_.begin(), readingFile_.end(), index) != readingFile_.end())
      index = (index + 1) % routines;
    const pelmira_routine *routine = index < pelmira_routine_count()
                                         ? pelmira_routine_at(index)
                                         : pelmira_extra_at(index - pelmira_routine_count());
    nargs = routine->nargs;
    for (int a = 0; a < nargs; ++a) {
      pelmira_value &v = args_[a];
      v = pelmira_value{};
      v.type = routine->arg_types[a];
      const long long k = step * 7919 + a * 104729;
      switch (v.type) {
        case PELMIRA_DATE:
          v.as.date = static_cast<int32_t>(k % 40000);  // 1970 to 2079
          break;
        case PELMIRA_TIME:
          v.as.time = static_cast<int32_t>(k * 977 % 86'400'000);
          break;
        case PELMIRA_NUMBER:
          v.as.number = static_cast<double>(k % 2400) / 100;
          break;
        case PELMIRA_SMALLINT:
          v.as.smallint = static_cast<int16_t>(k % 200 - 100 + 1995 * (index == 0));
          break;
        case PELMIRA_LONGINT:
          v.as.longint = static_cast<int32_t>(k);
          break;
        case PELMIRA_LOGICAL:
          v.as.logical = k & 1;
          break;
        case PELMIRA_STRING:
          v.as.string = kStrings[k % std::size(kStrings)];
          break;
      }
      v.blank = k % 97 == 0;
    }
    return args_;
  }

 private:
  long long fileRounds_;
  std::vector<int> readingFile_;
  pelmira_value args_[8];
};

// What a call gave, strings copied out of the opening.
struct Answer {
  int status;
  pelmira_value value;
  std::string text;
  friend bool operator==(const Answer &a, const Answer &b) {
    if (a.status != b.status || a.value.type != b.value.type || a.value.blank != b.value.blank)
      return false;
    if (a.status != PELMIRA_OK || a.value.blank) return true;
    switch (a.value.type) {
      case PELMIRA_STRING:
        return a.text == b.text;
      case PELMIRA_NUMBER:
        return std::memcmp(&a.value.as.number, &b.value.as.number, sizeof(double)) == 0;
      case PELMIRA_SMALLINT:
        return a.value.as.smallint == b.value.as.smallint;
      case PELMIRA_LOGICAL:
        return !a.value.as.logical == !b.value.as.logical;
      case PELMIRA_NONE:
        return true;
      default:
        return a.value.as.longint == b.value.as.longint;
    }
  }
};

Answer Call(pelmira *lib, Calls &calls, long long i) {
  int index, nargs;
  const pelmira_value *args = calls.Arguments(i, index, nargs);
  Answer answer{};
  answer.status = pelmira_call_at(lib, index, args, nargs, &answer.value);
  if (answer.status == PELMIRA_OK && answer.value.type == PELMIRA_STRING && !answer.value.blank)
    answer.text = answer.value.as.string;
  return answer;
}

// Each test works in a folder of its own holding a holiday table, so that the work-day count
// loads holidays and its advisory stays out of the way.
class Soak : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/meridane-soak-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open("SYCFHOLS.DB", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE SYCFHOLS(HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT,"
                           " HOLSTAT TEXT);"
                           "INSERT INTO SYCFHOLS VALUES ('1995-12-25', 'Christmas', 'W'),"
                           " ('1996-01-01', 'New Year', 'W'), ('2024-07-04', 'July 4', 'W');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  void TearDown() override {
    unlink("SYCFHOLS.DB");
    ASSERT_EQ(chdir("/"), 0);
    rmdir(dir_.c_str());
  }
  long boxes_ = 0;
  const pelmira_host host_{&boxes_, Quiet};

 private:
  std::string dir_;
};

TEST_F(Soak, ManyCallsOnOneOpeningKeepMemoryFlat) {
  const long long calls = testing_support::FullSweep() ? 10'000'000 : 200'000;
  pelmira *lib = pelmira_open(&host_);
  ASSERT_NE(lib, nullptr);
  Calls args(100, {"ynHolsArray"});
  const long long warmUp = calls / 10;
  long before = 0;
  long long failures = 0;
  for (long long i = 0; i < calls; ++i) {
    if (i == warmUp) before = ResidentBytes();
    const Answer a = Call(lib, args, i);
    ASSERT_GE(a.status, PELMIRA_OK) << "call " << i;
    ASSERT_LE(a.status, PELMIRA_BAD_ARGUMENTS) << "call " << i;
    if (a.status != PELMIRA_OK) {
      ++failures;
      ASSERT_STRNE(pelmira_errmsg(lib), "") << "call " << i;
    }
  }
  const long after = ResidentBytes();
  pelmira_close(lib);
  EXPECT_LT(failures, calls / 2) << "the soak should mostly succeed";
  if (kMeasuresMemory) {
    EXPECT_LT(after - before, kSlackBytes) << before << " -> " << after;
  }
}

TEST_F(Soak, OpeningAndClosingKeepsMemoryFlat) {
  const long long cycles = testing_support::FullSweep() ? 1'000'000 : 20'000;
  Calls args(40, {"liWorkDays", "ynHolsArray", "liWorkDaysMask", "daAddWorkDays"});
  const long long warmUp = cycles / 10;
  long before = 0;
  for (long long i = 0; i < cycles; ++i) {
    if (i == warmUp) before = ResidentBytes();
    pelmira *lib = pelmira_open(&host_);
    ASSERT_NE(lib, nullptr);
    const Answer a = Call(lib, args, i);
    ASSERT_LE(a.status, PELMIRA_BAD_ARGUMENTS) << "cycle " << i;
    pelmira_close(lib);
  }
  const long after = ResidentBytes();
  if (kMeasuresMemory) {
    EXPECT_LT(after - before, kSlackBytes) << before << " -> " << after;
  }
}

TEST_F(Soak, ThreadsWithOpeningsOfTheirOwnAnswerAsALoneCaller) {
  constexpr int kThreads = 64;
  const long long calls = testing_support::FullSweep() ? 20'000 : 1'000;
  std::vector<Answer> expected;
  {
    pelmira *lib = pelmira_open(&host_);
    ASSERT_NE(lib, nullptr);
    Calls args(1, {});
    for (long long i = 0; i < calls; ++i) expected.push_back(Call(lib, args, i));
    pelmira_close(lib);
  }
  std::vector<long long> mismatches(kThreads), firstBad(kThreads, -1);
  std::vector<long> boxes(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const pelmira_host host{&boxes[t], Quiet};
      pelmira *lib = pelmira_open(&host);
      if (!lib) {
        mismatches[t] = calls;
        return;
      }
      Calls args(1, {});
      // Each thread starts at a place of its own, so that different routines run at once.
      for (long long n = 0; n < calls; ++n) {
        const long long i = (n + t * calls / kThreads) % calls;
        if (!(Call(lib, args, i) == expected[i]) && mismatches[t]++ == 0) firstBad[t] = i;
      }
      pelmira_close(lib);
    });
  for (auto &thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(mismatches[t], 0) << "thread " << t << ", first at call " << firstBad[t];
}

}  // namespace
