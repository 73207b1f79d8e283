// The library's version: the numbers of the header it was built with, text and number agreeing.
#include <gtest/gtest.h>

#include <cstdio>

#include "pelmira.h"

namespace {

TEST(Version, LibraryReportsItsHeadersVersion) {
  EXPECT_STREQ(pelmira_libversion(), PELMIRA_VERSION);
  EXPECT_EQ(pelmira_libversion_number(), PELMIRA_VERSION_NUMBER);
}

TEST(Version, NumberEncodesTheTextAsMajorMinorPatch) {
  int major = -1, minor = -1, patch = -1;
  char rest = 0;
  ASSERT_EQ(std::sscanf(PELMIRA_VERSION, "%d.%d.%d%c", &major, &minor, &patch, &rest), 3)
      << PELMIRA_VERSION;
  EXPECT_LT(minor, 1000);
  EXPECT_LT(patch, 1000);
  EXPECT_EQ(PELMIRA_VERSION_NUMBER, major * 1000000 + minor * 1000 + patch) << PELMIRA_VERSION;
}

}  // namespace
