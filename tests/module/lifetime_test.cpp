// Openings: their lifetime, their independence, and calls that misuse them.
#include <gtest/gtest.h>

#include <string>

#include "pelmira.h"
#include "tests/support/pelmira_client.h"

namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::ToYmd;
using testing_support::Ymd;

TEST(Opening, CloseOfNullIsHarmless) {
  pelmira_close(nullptr);
}

TEST(Opening, WorksWithoutAHost) {
  pelmira *lib = pelmira_open(nullptr);
  ASSERT_NE(lib, nullptr);
  pelmira_value arg = DateArg(1995, 5, 15), result{};
  EXPECT_EQ(pelmira_call(lib, "daFirstDOY", &arg, 1, &result), PELMIRA_OK) << pelmira_errmsg(lib);
  EXPECT_EQ(ToYmd(result), (Ymd{1995, 1, 1}));
  pelmira_close(lib);
}

TEST(Opening, TwoOpeningsKeepTheirOwnErrorsAndResults) {
  Client a, b;
  ASSERT_EQ(a.Call("stAbrYear", {DateArg(1995, 5, 15)}), PELMIRA_OK) << a.errmsg();
  const char *text = a.result.as.string;

  ASSERT_EQ(b.Call("daFirstDOM", {BlankArg(PELMIRA_DATE)}), PELMIRA_FAILED);
  EXPECT_NE(b.errmsg(), "");
  EXPECT_EQ(a.errmsg(), "") << "a failure on one opening shows on the other";
  EXPECT_STREQ(text, "95") << "a call on another opening moved this opening's result";

  ASSERT_EQ(b.Call("stAbrYear", {DateArg(2005, 1, 1)}), PELMIRA_OK) << b.errmsg();
  EXPECT_STREQ(b.result.as.string, "05");
  EXPECT_STREQ(text, "95");
}

TEST(Opening, SuccessClearsTheLastFailure) {
  Client c;
  ASSERT_EQ(c.Call("daFirstDOM", {BlankArg(PELMIRA_DATE)}), PELMIRA_FAILED);
  ASSERT_NE(c.errmsg(), "");
  ASSERT_EQ(c.Call("daFirstDOM", {DateArg(1995, 5, 15)}), PELMIRA_OK) << c.errmsg();
  EXPECT_EQ(c.errmsg(), "");
}

TEST(Opening, MisuseIsRefusedAndLeavesABlankResult) {
  Client c;
  pelmira_value arg = DateArg(1995, 5, 15);
  pelmira_value result = DateArg(2000, 1, 1);
  EXPECT_EQ(pelmira_call(nullptr, "daFirstDOM", &arg, 1, &result), PELMIRA_MISUSE);
  EXPECT_EQ(result.type, PELMIRA_NONE);
  EXPECT_NE(result.blank, 0);
  EXPECT_STREQ(pelmira_errmsg(nullptr), "");

  struct Case {
    const char *what;
    const char *routine;
    const pelmira_value *args;
    int nargs;
    pelmira_value *result;
  };
  const Case cases[] = {
      {"null routine name", nullptr, &arg, 1, &result},
      {"null result", "daFirstDOM", &arg, 1, nullptr},
      {"null arguments with a count", "daFirstDOM", nullptr, 1, &result},
      {"negative count", "daFirstDOM", &arg, -1, &result},
  };
  for (const Case &k : cases) {
    result = DateArg(2000, 1, 1);
    EXPECT_EQ(pelmira_call(c.lib(), k.routine, k.args, k.nargs, k.result), PELMIRA_MISUSE)
        << k.what;
    EXPECT_NE(c.errmsg(), "") << k.what;
    if (k.result) {
      EXPECT_EQ(result.type, PELMIRA_NONE) << k.what;
      EXPECT_NE(result.blank, 0) << k.what;
    }
  }
}

}  // namespace
