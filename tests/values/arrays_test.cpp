#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/values/arrays.h"

namespace host {
namespace {

TEST(DynArray, IteratesInKeyOrderWhateverTheOrderOfStoring) {
  DynArray<std::string, int> a;
  for (const char *key : {"57", "11", "73", "22", "11"}) a.Set(key, static_cast<int>(a.Size()));
  std::vector<std::string> keys;
  for (const auto &[key, value] : a) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"11", "22", "57", "73"}));
  EXPECT_EQ(a["11"], 4) << "a second Set under a key replaces its value";
}

TEST(DynArray, ReadingAKeyNeverStoredFailsAndNamesIt) {
  DynArray<long long, int> a;
  for (long long key = 1; key <= 3; ++key) a.Set(key, static_cast<int>(key * 10));
  EXPECT_EQ(a[2], 20);
  EXPECT_TRUE(a.contains(3));
  EXPECT_FALSE(a.contains(4));
  try {
    (void)a[4];
    FAIL() << "key 4 was never stored";
  } catch (const Failure &f) {
    EXPECT_STREQ(f.what(), "no entry for 4");
  }
  DynArray<std::string, int> names;
  EXPECT_THROW((void)names["8"], Failure);
}

TEST(DynArray, ClearEmptiesIt) {
  DynArray<long long, int> a;
  a.Set(1, 1);
  a.Clear();
  EXPECT_EQ(a.Size(), 0);
  EXPECT_EQ(a.begin(), a.end());
}

// A caller that keeps what find() gave learns from the version when to look again.
TEST(DynArray, FindGivesTheStoredValueOrNullAndStoringChangesTheVersion) {
  DynArray<std::string, int> a;
  a.Set("17", 6);
  ASSERT_NE(a.find("17"), nullptr);
  EXPECT_EQ(*a.find("17"), 6);
  EXPECT_EQ(a.find("18"), nullptr);
  EXPECT_EQ(a.find("1"), nullptr);
  unsigned long long seen = a.version();
  for (auto change : {+[](DynArray<std::string, int> &d) { d.Set("17", 13); },
                      +[](DynArray<std::string, int> &d) { d.Set("11", 12); },
                      +[](DynArray<std::string, int> &d) { d.Clear(); }}) {
    change(a);
    EXPECT_NE(a.version(), seen);
    seen = a.version();
  }
  (void)a.find("11");
  (void)a.contains("11");
  EXPECT_EQ(a.version(), seen) << "reading is no change";
}

TEST(FixedArray, IndexesFromOneAndRefusesOutsideTheRange) {
  FixedArray<String, 3> a;
  EXPECT_FALSE(a[1].IsAssigned()) << "elements start blank";
  a[3] = String("c");
  EXPECT_EQ(a[3].view(), "c");
  EXPECT_THROW(a[0], Failure);
  EXPECT_THROW(a[4], Failure);
}

}  // namespace
}  // namespace host
