// Memory running out inside a call: pelmira_call still returns one of its published statuses,
// with a message whenever it is not PELMIRA_OK, and no exception leaves the library. Every
// operator new of this program, the library's included, can be made to fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "pelmira.h"
#include "support/pelmira_args.h"

namespace {
long long allocations = 0;
long long failFrom = -1;  // allocations from this one on fail; -1 for none
}  // namespace

// Kept out of line, so that the compiler never sees malloc's memory reach a delete.
[[gnu::noinline]] void *operator new(std::size_t size) {
  if (failFrom >= 0 && allocations++ >= failFrom) throw std::bad_alloc();
  if (void *p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void *p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using testing_support::DateArg;
using testing_support::LogicalArg;
using testing_support::StringArg;

// The holiday advisory of every liWorkDays call, kept off the test's output.
void IgnoreBox(void *, int, const char *, const char *) {}
constexpr pelmira_host kQuiet = {nullptr, &IgnoreBox};

// One call through an entry point; returns its status.
struct Case {
  std::string what;
  std::function<int(pelmira *, pelmira_value *)> call;
};

Case ByName(const char *routine, std::vector<pelmira_value> args) {
  return {routine, [=](pelmira *lib, pelmira_value *result) {
            return pelmira_call(lib, routine, args.data(), static_cast<int>(args.size()), result);
          }};
}

TEST(OutOfMemory, EveryCallReturnsAPublishedStatusWithAMessage) {
  const pelmira_value june[] = {DateArg(1995, 6, 1), DateArg(1995, 6, 30), LogicalArg(false)};
  const std::vector<pelmira_value> rows = {june[0], june[1], june[2], june[0], june[1], june[2]};
  const Case cases[] = {
      ByName("no routine by this rather long name", {}),
      ByName("daNewMonth", {DateArg(1995, 5, 31)}),  // one argument short
      ByName("liWorkDays", {june[0], june[1], june[2]}),
      ByName("stAbrDOM", {DateArg(1995, 6, 18), StringArg("ALL")}),
      ByName("siWeekNum", {DateArg(1995, 6, 18), StringArg("7")}),
      {"pelmira_call_at outside the catalogue",
       [](pelmira *lib, pelmira_value *result) {
         return pelmira_call_at(lib, 100000, nullptr, 0, result);
       }},
      {"pelmira_call_rows of liWorkDays",
       [&](pelmira *lib, pelmira_value *result) {
         pelmira_value results[2];
         int statuses[2];
         *result = {};
         return pelmira_call_rows(lib, pelmira_routine_index("liWorkDays"), rows.data(), 2, results,
                                  statuses);
       }},
  };
  for (const Case &c : cases) {
    for (long long from = 0; from < 200; ++from) {
      pelmira *lib = pelmira_open(&kQuiet);
      ASSERT_NE(lib, nullptr);
      pelmira_value result{};
      allocations = 0;
      failFrom = from;
      int status = -1;
      EXPECT_NO_THROW(status = c.call(lib, &result)) << c.what << ", allocation " << from;
      failFrom = -1;
      EXPECT_TRUE(status >= PELMIRA_OK && status <= PELMIRA_BAD_ARGUMENTS)
          << c.what << ", allocation " << from << ": status " << status;
      if (status != PELMIRA_OK) {
        EXPECT_STRNE(pelmira_errmsg(lib), "") << c.what << ", allocation " << from;
        EXPECT_EQ(result.type, PELMIRA_NONE) << c.what << ", allocation " << from;
      }
      pelmira_close(lib);
    }
  }
}

TEST(OutOfMemory, OpeningGivesNullRatherThanThrowing) {
  failFrom = 0;
  allocations = 0;
  pelmira *lib = nullptr;
  EXPECT_NO_THROW(lib = pelmira_open(nullptr));
  failFrom = -1;
  EXPECT_EQ(lib, nullptr);
  pelmira_close(lib);
}

}  // namespace
