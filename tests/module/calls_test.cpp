// Calls by name: how the module refuses what does not fit a declaration, and what reaches
// the routine when it does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "pelmira.h"
#include "tests/support/pelmira_client.h"

namespace {

using testing::HasSubstr;
using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::DayArg;
using testing_support::Describe;
using testing_support::LongIntArg;
using testing_support::SmallIntArg;
using testing_support::StringArg;

TEST(Call, UnknownNamesAreRefusedByName) {
  Client c;
  // Names match exactly: no case folding, no trimming, no private procedure.
  for (const char *name : {"daFirstDom", "DAFIRSTDOM", "daFirstDOM ", "", "ynSetupArray",
                           "routines::daFirstDOM", "pelmira_call"}) {
    EXPECT_EQ(c.Call(name, {DateArg(1995, 5, 15)}), PELMIRA_UNKNOWN_ROUTINE) << '"' << name << '"';
    EXPECT_THAT(c.errmsg(), HasSubstr(std::string("\"") + name + "\"")) << '"' << name << '"';
    EXPECT_EQ(c.result.type, PELMIRA_NONE) << '"' << name << '"';
  }
}

TEST(Call, WrongArgumentCountIsRefusedWithTheCountsInTheMessage) {
  Client c;
  struct Case {
    const char *routine;
    std::vector<pelmira_value> args;
    const char *says;
  };
  const Case cases[] = {
      {"daNewMonth", {DateArg(1995, 5, 31)}, "daNewMonth takes 2 arguments, not 1"},
      {"daNewMonth",
       {DateArg(1995, 5, 31), SmallIntArg(1), SmallIntArg(1)},
       "daNewMonth takes 2 arguments, not 3"},
      {"daFirstDOM", {}, "daFirstDOM takes 1 argument, not 0"},
      {"Documentation", {DateArg(1995, 5, 31)}, "Documentation takes 0 arguments, not 1"},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(c.Call(k.routine, k.args), PELMIRA_BAD_ARGUMENTS) << k.says;
    EXPECT_EQ(c.errmsg(), k.says);
  }
}

TEST(Call, WrongArgumentTypeIsRefusedNamingTheArgument) {
  Client c;
  struct Case {
    const char *routine;
    std::vector<pelmira_value> args;
    const char *argument;
  };
  pelmira_value unknownType = DateArg(1995, 5, 31);
  unknownType.type = 99;
  const Case cases[] = {
      {"daNewMonth", {DateArg(1995, 5, 31), LongIntArg(1)}, "siShift"},
      {"daNewMonth", {SmallIntArg(1), SmallIntArg(1)}, "daDate"},
      // A blank carries the type it stands for, and that type must fit too.
      {"daNewMonth", {DateArg(1995, 5, 31), BlankArg(PELMIRA_LONGINT)}, "siShift"},
      {"daFirstDOM", {StringArg("5/15/1995")}, "daDate"},
      {"daFirstDOM", {unknownType}, "daDate"},
  };
  for (const Case &k : cases) {
    std::string call = std::string(k.routine) + "(";
    for (const auto &a : k.args) call += Describe(a) + ", ";
    call += ")";
    EXPECT_EQ(c.Call(k.routine, k.args), PELMIRA_BAD_ARGUMENTS) << call;
    EXPECT_THAT(c.errmsg(), HasSubstr(std::string("argument ") + k.argument + " must be a"))
        << call;
  }
}

TEST(Call, DocumentationReturnsAtOnceWithNoValue) {
  Client c;
  c.result = DateArg(1995, 5, 31);
  ASSERT_EQ(c.Call("Documentation", {}), PELMIRA_OK) << c.errmsg();
  EXPECT_EQ(c.result.type, PELMIRA_NONE);
  EXPECT_EQ(c.errmsg(), "");
  EXPECT_TRUE(c.boxes.empty());
}

TEST(Call, StringResultStaysValidUntilTheNextCall) {
  Client c;
  ASSERT_EQ(c.Call("stAbrYear", {DateArg(1995, 5, 15)}), PELMIRA_OK) << c.errmsg();
  const char *text = c.result.as.string;
  // Reading the catalogue and the last error are not calls.
  (void)pelmira_errmsg(c.lib());
  (void)pelmira_routine_at(0);
  EXPECT_STREQ(text, "95");
  // The next call may reuse the storage; its own result is whole.
  ASSERT_EQ(c.Call("stAbrYear", {DateArg(2000, 1, 1)}), PELMIRA_OK) << c.errmsg();
  EXPECT_STREQ(c.result.as.string, "00");
}

TEST(Call, BlankArgumentReachesTheRoutineAsBlank) {
  Client c;
  // Were the blank turned into a value (day 0 is 1 January 1970) this would give a date.
  EXPECT_EQ(c.Call("daFirstDOY", {BlankArg(PELMIRA_DATE)}), PELMIRA_FAILED) << Describe(c.result);
  EXPECT_THAT(c.errmsg(), HasSubstr("daFirstDOY: "));
  EXPECT_THAT(c.errmsg(), HasSubstr("blank"));
  // A failed call leaves a blank with no type, never a Date.
  EXPECT_EQ(c.result.type, PELMIRA_NONE);
  EXPECT_NE(c.result.blank, 0);
}

TEST(Call, DateArgumentOutsideTheSupportedYearsFailsCleanly) {
  Client c;
  for (int32_t days : {INT32_MIN, -719163, 11248738, INT32_MAX}) {
    EXPECT_EQ(c.Call("daFirstDOM", {DayArg(days)}), PELMIRA_FAILED) << "day number " << days;
    EXPECT_THAT(c.errmsg(), HasSubstr("daFirstDOM: ")) << "day number " << days;
  }
}

}  // namespace
