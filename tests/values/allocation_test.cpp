// The calendar routines build and read date texts on every call; those steps must not touch
// the heap. Every operator new of this program is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "host/values/dates.h"
#include "host/values/times.h"

namespace {
long long allocations = 0;
}

void *operator new(std::size_t size) {
  ++allocations;
  if (void *p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
  std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
  std::free(p);
}

namespace host {
namespace {

// Heap allocations made by `action`.
template <typename Action>
long long AllocationsOf(Action action) {
  const long long before = allocations;
  action();
  return allocations - before;
}

TEST(Allocation, TheCounterSeesHeapUse) {
  EXPECT_GT(AllocationsOf([] { EXPECT_EQ(String(std::string(100, 'x')).view().size(), 100u); }), 0);
}

TEST(Allocation, BuildingAndReadingDateTextsUsesNoHeap) {
  const Date d = Date::FromCivil(1995, 6, 18);
  EXPECT_EQ(AllocationsOf([&] {
              const String text = String(static_cast<long long>(Month(d))) + "/01/" +
                                  String(static_cast<long long>(Year(d)));
              const Date first = DateVal(text);
              EXPECT_EQ(Day(first), 1);
            }),
            0);
  EXPECT_EQ(AllocationsOf([&] {
              EXPECT_EQ(DateVal(String(Date::FromCivil(32767, 12, 31))),
                        Date::FromCivil(32767, 12, 31));
            }),
            0);
  EXPECT_EQ(AllocationsOf([&] {
              EXPECT_EQ(FormatStringToDate("4-16-1995", "DO(%M-%D-%Y)"),
                        Date::FromCivil(1995, 4, 16));
            }),
            0);
  EXPECT_EQ(AllocationsOf([&] { (void)(d + 40 - d); }), 0);
  EXPECT_EQ(AllocationsOf([&] { EXPECT_EQ(Dow(d), "Sun"); }), 0);
}

TEST(Allocation, TimeTextsUseNoHeap) {
  EXPECT_EQ(AllocationsOf([] {
              EXPECT_EQ(Time(String(Time::FromParts(23, 59, 59))), Time::FromParts(23, 59, 59));
            }),
            0);
}

}  // namespace
}  // namespace host
