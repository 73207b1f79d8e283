// Sweeps that hold a routine to its reference over many inputs, spread over the cores.
//
// A normal run sweeps a sample chosen to meet every edge a full sweep would (the first and
// last supported years, century years, every shift near zero) in a few seconds; with
// MERIDANE_FULL=1 in the environment (scripts/test --full) the sweeps are exhaustive.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

// True when MERIDANE_FULL=1 asks for the exhaustive sweeps.
inline bool FullSweep() {
  const char *full = std::getenv("MERIDANE_FULL");
  return full && std::string_view(full) == "1";
}

// Collects mismatches, keeping the first few for the failure message.
class Mismatches {
 public:
  void Add(const std::string &what) {
    if (++count_ <= 12) text_ += "\n  " + what;
  }
  void Merge(const Mismatches &other) {
    count_ += other.count_;
    if (text_.size() < 2000) text_ += other.text_;
  }
  long long count() const { return count_; }
  const std::string &text() const { return text_; }

 private:
  long long count_ = 0;
  std::string text_;
};

inline void ExpectNone(const Mismatches &bad) {
  EXPECT_EQ(bad.count(), 0) << "mismatches, the first:" << bad.text();
}

// Calls check(i, mismatches) for every i in [0, n), the range cut into one run per core;
// each run has mismatches of its own, and state of its own made by `local` (an opening of
// the library, say), which the runs never share.
template <typename MakeLocal, typename Check>
Mismatches ForEachInParallel(long long n, MakeLocal local, Check check) {
  const long long runs =
      std::max<long long>(1, std::min<long long>(std::thread::hardware_concurrency(), n));
  std::vector<Mismatches> found(static_cast<std::size_t>(runs));
  std::vector<std::thread> threads;
  for (long long r = 0; r < runs; ++r)
    threads.emplace_back([&, r] {
      auto state = local();
      for (long long i = n * r / runs; i < n * (r + 1) / runs; ++i)
        check(state, i, found[static_cast<std::size_t>(r)]);
    });
  Mismatches all;
  for (long long r = 0; r < runs; ++r) {
    threads[static_cast<std::size_t>(r)].join();
    all.Merge(found[static_cast<std::size_t>(r)]);
  }
  return all;
}

// Every `stride`th i of [first, last), spread over the cores; check(i) returns "" when i
// passes, else what is wrong.
template <typename Check>
Mismatches ForEachStep(long long first, long long last, long long stride, const Check &check) {
  const long long n = last > first ? (last - first + stride - 1) / stride : 0;
  return ForEachInParallel(
      n, [] { return 0; },
      [&](int, long long i, Mismatches &bad) {
        if (const std::string why = check(first + i * stride); !why.empty()) bad.Add(why);
      });
}

}  // namespace testing_support
