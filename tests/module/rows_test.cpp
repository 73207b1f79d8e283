// Calling without the name: the index of a name, a call by index, and a call over many rows
// that gives each row what a call by name would have given it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pelmira.h"
#include "tests/support/pelmira_client.h"

namespace {

using testing_support::BlankArg;
using testing_support::Client;
using testing_support::DateArg;
using testing_support::Describe;
using testing_support::NumberArg;
using testing_support::SmallIntArg;
using testing_support::StringArg;
using testing_support::ToYmd;
using testing_support::Ymd;

// Every routine by its index: the catalogue's, then the extra routines counting on after it.
std::vector<const pelmira_routine *> ByIndex() {
  std::vector<const pelmira_routine *> routines;
  for (int i = 0; i < pelmira_routine_count(); ++i) routines.push_back(pelmira_routine_at(i));
  for (int i = 0; i < pelmira_extra_count(); ++i) routines.push_back(pelmira_extra_at(i));
  return routines;
}

TEST(RoutineIndex, FindsEveryNameAtItsIndexTheExtraRoutinesAfterTheCatalogue) {
  const std::vector<const pelmira_routine *> routines = ByIndex();
  for (int i = 0; i < static_cast<int>(routines.size()); ++i)
    EXPECT_EQ(pelmira_routine_index(routines[i]->name), i) << routines[i]->name;
}

// Near-misses of every name: one byte changed, dropped or added, another case. None may be
// taken for a routine, least of all for the one it resembles.
TEST(RoutineIndex, RefusesNearMissesOfEveryName) {
  for (const pelmira_routine *routine : ByIndex()) {
    const std::string name = routine->name;
    std::vector<std::string> misses = {name.substr(0, name.size() - 1), name + "x", name + " ",
                                       " " + name, name.substr(1)};
    for (std::size_t at : {std::size_t{0}, std::size_t{2}, name.size() / 2, name.size() - 1}) {
      std::string changed = name;
      changed[at] ^= 0x20;  // the other case of a letter
      misses.push_back(changed);
      changed = name;
      changed[at] = '_';
      misses.push_back(changed);
    }
    for (const std::string &miss : misses)
      EXPECT_EQ(pelmira_routine_index(miss.c_str()), -1) << '"' << miss << "\" near " << name;
  }
  for (const char *other : {"", "a", "da", "ynSetupArray", "pelmira_call", "daFirstDOMdaFirstDOM"})
    EXPECT_EQ(pelmira_routine_index(other), -1) << '"' << other << '"';
  EXPECT_EQ(pelmira_routine_index(nullptr), -1);
}

TEST(CallAt, GivesWhatTheCallByNameGives) {
  Client c;
  const int newMonth = pelmira_routine_index("daNewMonth");
  const pelmira_value args[] = {DateArg(1995, 5, 31), SmallIntArg(-1)};
  pelmira_value result{};
  ASSERT_EQ(pelmira_call_at(c.lib(), newMonth, args, 2, &result), PELMIRA_OK) << c.errmsg();
  EXPECT_EQ(ToYmd(result), (Ymd{1995, 4, 30}));

  EXPECT_EQ(pelmira_call_at(c.lib(), newMonth, args, 1, &result), PELMIRA_BAD_ARGUMENTS);
  EXPECT_EQ(c.errmsg(), "daNewMonth takes 2 arguments, not 1");
  const pelmira_value blank[] = {BlankArg(PELMIRA_DATE), SmallIntArg(1)};
  EXPECT_EQ(pelmira_call_at(c.lib(), newMonth, blank, 2, &result), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(), "daNewMonth: no date given: daDate is blank");
  EXPECT_EQ(result.type, PELMIRA_NONE);
}

TEST(CallAt, RefusesAnIndexOutsideTheCatalogueAndMisuse) {
  Client c;
  pelmira_value result = DateArg(1995, 5, 31);
  for (int index : {-1, pelmira_routine_count() + pelmira_extra_count(), 1000}) {
    EXPECT_EQ(pelmira_call_at(c.lib(), index, nullptr, 0, &result), PELMIRA_UNKNOWN_ROUTINE);
    EXPECT_EQ(c.errmsg(), "no routine at index " + std::to_string(index));
    EXPECT_EQ(result.type, PELMIRA_NONE);
  }
  EXPECT_EQ(pelmira_call_at(nullptr, 0, nullptr, 0, &result), PELMIRA_MISUSE);
  EXPECT_EQ(pelmira_call_at(c.lib(), 1, nullptr, 1, &result), PELMIRA_MISUSE);
  EXPECT_EQ(pelmira_call_at(c.lib(), 1, nullptr, 0, nullptr), PELMIRA_MISUSE);
}

// Row 1 has a blank date and row 3 a wrong type: each fails alone, the first one's message
// is kept, and the rows around them still get their results.
TEST(CallRows, EachRowGetsItsOwnResultAndStatus) {
  Client c;
  const pelmira_value args[] = {
      DateArg(1995, 5, 31),   SmallIntArg(-1),  //
      BlankArg(PELMIRA_DATE), SmallIntArg(1),   //
      DateArg(1996, 1, 31),   SmallIntArg(1),   //
      DateArg(1996, 1, 31),   StringArg("1"),   //
      DateArg(32767, 12, 31), SmallIntArg(1),   //
  };
  pelmira_value results[5];
  int statuses[5];
  ASSERT_EQ(
      pelmira_call_rows(c.lib(), pelmira_routine_index("daNewMonth"), args, 5, results, statuses),
      PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(), "daNewMonth: no date given: daDate is blank");
  const int want[] = {PELMIRA_OK, PELMIRA_FAILED, PELMIRA_OK, PELMIRA_BAD_ARGUMENTS,
                      PELMIRA_FAILED};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(statuses[row], want[row]) << "row " << row;
    if (want[row] != PELMIRA_OK) {
      EXPECT_EQ(results[row].type, PELMIRA_NONE) << "row " << row;
    }
  }
  EXPECT_EQ(ToYmd(results[0]), (Ymd{1995, 4, 30}));
  EXPECT_EQ(ToYmd(results[2]), (Ymd{1996, 2, 29}));

  // The same rows one by one through pelmira_call: the same statuses and values.
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(c.Call("daNewMonth", {args[2 * row], args[2 * row + 1]}), want[row]) << row;
    if (want[row] == PELMIRA_OK) {
      EXPECT_EQ(c.result.as.date, results[row].as.date) << row;
    }
  }
}

// tmMTtoCT refuses a text as a status, not a failure thrown: the first failing row's message
// is kept whether that row was refused or had a wrong type, and later refusals leave it be.
TEST(CallRows, FirstFailureKeepsItsMessageAmongRefusedRows) {
  Client c;
  const int index = pelmira_routine_index("tmMTtoCT");
  const pelmira_value refusedFirst[] = {StringArg("14:30"), StringArg("1430"), StringArg("99:99"),
                                        NumberArg(14.5), StringArg("9:05")};
  pelmira_value results[5];
  int statuses[5];
  ASSERT_EQ(pelmira_call_rows(c.lib(), index, refusedFirst, 5, results, statuses), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "tmMTtoCT: \"1430\" is not a 24-hour time: it needs an hour and minutes separated by "
            "\":\", \" \", \"-\" or \".\"");
  const int want[] = {PELMIRA_OK, PELMIRA_FAILED, PELMIRA_FAILED, PELMIRA_BAD_ARGUMENTS,
                      PELMIRA_OK};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(statuses[row], want[row]) << "row " << row;
  EXPECT_EQ(results[0].as.time, (14 * 60 + 30) * 60000);
  EXPECT_EQ(results[4].as.time, (9 * 60 + 5) * 60000);

  const pelmira_value wrongTypeFirst[] = {NumberArg(14.5), StringArg("1430")};
  ASSERT_EQ(pelmira_call_rows(c.lib(), index, wrongTypeFirst, 2, results, statuses),
            PELMIRA_BAD_ARGUMENTS);
  EXPECT_EQ(statuses[1], PELMIRA_FAILED);
  const std::string rowsMessage = c.errmsg();
  EXPECT_EQ(c.Call("tmMTtoCT", {NumberArg(14.5)}), PELMIRA_BAD_ARGUMENTS);
  EXPECT_EQ(rowsMessage, c.errmsg());
}

TEST(CallRows, StringResultsOfAllRowsStayValidTogether) {
  Client c;
  std::vector<pelmira_value> args;
  std::vector<std::string> want;
  for (int year = 1990; year < 2010; ++year) {
    args.push_back(DateArg(year, 6, 18));
    want.push_back(std::string(year % 100 < 10 ? "0" : "") + std::to_string(year % 100));
  }
  std::vector<pelmira_value> results(args.size());
  std::vector<int> statuses(args.size());
  ASSERT_EQ(pelmira_call_rows(c.lib(), pelmira_routine_index("stAbrYear"), args.data(), args.size(),
                              results.data(), statuses.data()),
            PELMIRA_OK)
      << c.errmsg();
  for (std::size_t row = 0; row < args.size(); ++row) {
    EXPECT_EQ(statuses[row], PELMIRA_OK);
    EXPECT_STREQ(results[row].as.string, want[row].c_str()) << Describe(results[row]);
  }
  EXPECT_EQ(c.errmsg(), "");
}

TEST(CallRows, RoutineWithoutArgumentsRunsOncePerRow) {
  Client c;
  pelmira_value results[3];
  int statuses[3] = {-1, -1, -1};
  ASSERT_EQ(pelmira_call_rows(c.lib(), pelmira_routine_index("Documentation"), nullptr, 3, results,
                              statuses),
            PELMIRA_OK);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(statuses[row], PELMIRA_OK);
}

TEST(CallRows, RefusesAnUnknownIndexAndMisuseWithoutTouchingTheRows) {
  Client c;
  const pelmira_value args[] = {DateArg(1995, 5, 15)};
  pelmira_value results[1] = {DateArg(1, 1, 1)};
  int statuses[1] = {-1};
  const int first = pelmira_routine_index("daFirstDOM");
  EXPECT_EQ(pelmira_call_rows(c.lib(), -1, args, 1, results, statuses), PELMIRA_UNKNOWN_ROUTINE);
  EXPECT_EQ(c.errmsg(), "no routine at index -1");
  EXPECT_EQ(pelmira_call_rows(nullptr, first, args, 1, results, statuses), PELMIRA_MISUSE);
  EXPECT_EQ(pelmira_call_rows(c.lib(), first, nullptr, 1, results, statuses), PELMIRA_MISUSE);
  EXPECT_EQ(pelmira_call_rows(c.lib(), first, args, 1, nullptr, statuses), PELMIRA_MISUSE);
  EXPECT_EQ(pelmira_call_rows(c.lib(), first, args, 1, results, nullptr), PELMIRA_MISUSE);
  EXPECT_EQ(statuses[0], -1);
  EXPECT_EQ(results[0].type, PELMIRA_DATE);
  EXPECT_EQ(pelmira_call_rows(c.lib(), first, nullptr, 0, nullptr, nullptr), PELMIRA_OK);
}

}  // namespace
