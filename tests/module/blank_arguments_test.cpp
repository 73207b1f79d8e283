// The one rule for blank arguments, over the whole catalogue: each argument of each routine
// is made blank in turn, the others given; a blank the routine gives a meaning runs, every
// other one fails before the routine runs, in one form that names the argument.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/support/pelmira_client.h"

namespace {

using namespace testing_support;

// A value that each argument takes, by type and, for texts, by name.
pelmira_value Given(int type, const char *argName) {
  switch (type) {
    case PELMIRA_DATE:
      return DateArg(1995, 6, 18);
    case PELMIRA_TIME:
      return TimeArg(14, 30);
    case PELMIRA_NUMBER:
      return NumberArg(12.5);
    case PELMIRA_SMALLINT:
      return SmallIntArg(1995);
    case PELMIRA_LOGICAL:
      return LogicalArg(true);
    default:
      if (std::strcmp(argName, "stWeekend") == 0) return StringArg("7");
      if (std::strcmp(argName, "stMilTime") == 0) return StringArg("14:30");
      return StringArg("H");
  }
}

TEST(BlankArguments, OnlyTheBlanksARoutineDefinesReachIt) {
  // Units, layouts and counts of places have defaults; the choice of liWorkDays is asked for
  // only when the span holds days, and here it holds none.
  const std::set<std::string> defined = {"siDecimals", "stOutput", "stHMS", "ynInclDate1"};
  int refused = 0;
  for (int r = 0; r < pelmira_routine_count(); ++r) {
    const pelmira_routine &routine = *pelmira_routine_at(r);
    for (int blank = 0; blank < routine.nargs; ++blank) {
      std::vector<pelmira_value> args;
      for (int i = 0; i < routine.nargs; ++i)
        args.push_back(i == blank ? BlankArg(routine.arg_types[i])
                                  : Given(routine.arg_types[i], routine.arg_names[i]));
      const std::string argName = routine.arg_names[blank];
      const std::string call = std::string(routine.name) + " with " + argName + " blank";
      Client c;
      const int status = c.Call(routine.name, args);
      if (defined.contains(argName)) {
        EXPECT_EQ(status, PELMIRA_OK) << call << ": " << c.errmsg();
        continue;
      }
      ++refused;
      EXPECT_EQ(status, PELMIRA_FAILED) << call;
      const std::string prefix = std::string(routine.name) + ": no ";
      const std::string named = " given: " + argName + " is blank";
      EXPECT_EQ(c.errmsg().rfind(prefix, 0), 0u) << call << ": " << c.errmsg();
      EXPECT_NE(c.errmsg().find(named), std::string::npos) << call << ": " << c.errmsg();
      EXPECT_TRUE(c.boxes.empty()) << call << ": the routine ran";
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(BlankArguments, NameWhatIsMissing) {
  struct Case {
    const char *routine;
    std::vector<pelmira_value> args;
    const char *message;
  };
  const Case cases[] = {
      {"daFirstDOM", {BlankArg(PELMIRA_DATE)}, "daFirstDOM: no date given: daDate is blank"},
      {"nuCTtoDT",
       {BlankArg(PELMIRA_TIME), SmallIntArg(2)},
       "nuCTtoDT: no time given: tmTime is blank"},
      {"nuTimeDiff",
       {TimeArg(9, 0), BlankArg(PELMIRA_TIME), StringArg("H"), SmallIntArg(2)},
       "nuTimeDiff: no end time given: tmTime2 is blank"},
      {"tmMTtoCT",
       {BlankArg(PELMIRA_STRING)},
       "tmMTtoCT: no 24-hour time given: stMilTime is blank"},
      {"stDTtoMT",
       {BlankArg(PELMIRA_NUMBER), StringArg("H")},
       "stDTtoMT: no decimal time given: nuDecTime is blank"},
  };
  for (const Case &c : cases) {
    Client client;
    EXPECT_EQ(client.Call(c.routine, c.args), PELMIRA_FAILED) << c.routine;
    EXPECT_EQ(client.errmsg(), c.message);
  }
}

}  // namespace
