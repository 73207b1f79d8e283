// The extra routines as a caller finds them: a second table beside the catalogue, whose
// entries take the indexes after the catalogue's, called by name, by index and over rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pelmira.h"
#include "tests/support/pelmira_client.h"

namespace {

using testing_support::Client;
using testing_support::DateArg;
using testing_support::SmallIntArg;
using testing_support::ToYmd;
using testing_support::Ymd;

struct Declared {
  const char *name;
  int result;
  std::vector<std::pair<int, const char *>> args;
};

TEST(Extras, ListEveryExtraRoutineWithItsTypesAndArgumentNames) {
  const std::vector<Declared> declared = {
      {"liWorkDaysMask",
       PELMIRA_LONGINT,
       {{PELMIRA_DATE, "daDate1"},
        {PELMIRA_DATE, "daDate2"},
        {PELMIRA_LOGICAL, "ynInclDate1"},
        {PELMIRA_STRING, "stMask"}}},
      {"daAddWorkDays",
       PELMIRA_DATE,
       {{PELMIRA_DATE, "daDate"}, {PELMIRA_LONGINT, "liDays"}, {PELMIRA_STRING, "stMask"}}},
      {"siIsoWeek", PELMIRA_SMALLINT, {{PELMIRA_DATE, "daDate"}}},
      {"siIsoYear", PELMIRA_SMALLINT, {{PELMIRA_DATE, "daDate"}}},
      {"atEasterOrthodox", PELMIRA_DATE, {{PELMIRA_SMALLINT, "siYear"}}},
  };
  ASSERT_EQ(pelmira_extra_count(), static_cast<int>(declared.size()));
  for (int i = 0; i < pelmira_extra_count(); ++i) {
    const Declared &want = declared[i];
    const pelmira_routine *r = pelmira_extra_at(i);
    ASSERT_NE(r, nullptr) << "extra " << i;
    EXPECT_STREQ(r->name, want.name) << "extra " << i;
    EXPECT_EQ(r->result_type, want.result) << want.name;
    ASSERT_EQ(r->nargs, static_cast<int>(want.args.size())) << want.name;
    for (int a = 0; a < r->nargs; ++a) {
      EXPECT_EQ(r->arg_types[a], want.args[a].first) << want.name << " argument " << a;
      EXPECT_STREQ(r->arg_names[a], want.args[a].second) << want.name << " argument " << a;
    }
  }
}

TEST(Extras, StandApartFromTheCatalogue) {
  EXPECT_EQ(pelmira_routine_count(), 24);
  EXPECT_EQ(pelmira_routine_at(pelmira_routine_count()), nullptr);
  for (int i : {-1, pelmira_extra_count(), -1000000})
    EXPECT_EQ(pelmira_extra_at(i), nullptr) << "index " << i;
  for (int i = 0; i < pelmira_routine_count(); ++i)
    for (int j = 0; j < pelmira_extra_count(); ++j)
      EXPECT_STRNE(pelmira_routine_at(i)->name, pelmira_extra_at(j)->name);
}

TEST(Extras, AnswerByNameByIndexAndOverRows) {
  Client c;
  ASSERT_EQ(c.Call("atEasterOrthodox", {SmallIntArg(2025)}), PELMIRA_OK) << c.errmsg();
  EXPECT_EQ(ToYmd(c.result), (Ymd{2025, 4, 20}));

  const int isoWeek = pelmira_routine_index("siIsoWeek");
  EXPECT_EQ(isoWeek, pelmira_routine_count() + 2);
  const pelmira_value day = DateArg(2005, 1, 1);
  pelmira_value result{};
  ASSERT_EQ(pelmira_call_at(c.lib(), isoWeek, &day, 1, &result), PELMIRA_OK) << c.errmsg();
  EXPECT_EQ(result.type, PELMIRA_SMALLINT);
  EXPECT_EQ(result.as.smallint, 53);

  const pelmira_value years[] = {SmallIntArg(2024), SmallIntArg(1), SmallIntArg(2026)};
  pelmira_value results[3];
  int statuses[3];
  const int easter = pelmira_routine_index("atEasterOrthodox");
  EXPECT_EQ(pelmira_call_rows(c.lib(), easter, years, 3, results, statuses), PELMIRA_FAILED);
  EXPECT_EQ(c.errmsg(),
            "atEasterOrthodox: siYear 1 is before 326: Orthodox Easter is given for the years 326 "
            "to 32767");
  EXPECT_EQ((std::vector<int>(statuses, statuses + 3)),
            (std::vector<int>{PELMIRA_OK, PELMIRA_FAILED, PELMIRA_OK}));
  EXPECT_EQ(ToYmd(results[0]), (Ymd{2024, 5, 5}));
  EXPECT_EQ(ToYmd(results[2]), (Ymd{2026, 4, 12}));
}

}  // namespace
