// The catalogue: every public routine in the order callers declare them, with its result
// type and its arguments' types and names, then Documentation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pelmira.h"
#include "tests/support/pelmira_client.h"

namespace {

struct Declared {
  const char *name;
  int result;
  std::vector<std::pair<int, const char *>> args;
};

constexpr int kDate = PELMIRA_DATE, kTime = PELMIRA_TIME, kNumber = PELMIRA_NUMBER,
              kSmallInt = PELMIRA_SMALLINT, kLongInt = PELMIRA_LONGINT, kLogical = PELMIRA_LOGICAL,
              kString = PELMIRA_STRING;

const std::vector<Declared> &Declarations() {
  static const std::vector<Declared> declared = {
      {"atEaster", kDate, {{kSmallInt, "siYear"}}},
      {"daFirstDOM", kDate, {{kDate, "daDate"}}},
      {"daFirstDOQ", kDate, {{kDate, "daDate"}, {kSmallInt, "siShift"}}},
      {"daFirstDOY", kDate, {{kDate, "daDate"}}},
      {"daLastDOM", kDate, {{kDate, "daDate"}}},
      {"daLastDOQ", kDate, {{kDate, "daDate"}, {kSmallInt, "siShift"}}},
      {"daLastDOY", kDate, {{kDate, "daDate"}}},
      {"daNewMonth", kDate, {{kDate, "daDate"}, {kSmallInt, "siShift"}}},
      {"daNewYear", kDate, {{kDate, "daDate"}, {kSmallInt, "siShift"}}},
      {"nuTimeToNum",
       kNumber,
       {{kTime, "tmTime"}, {kString, "stOutput"}, {kSmallInt, "siDecimals"}}},
      {"liWorkDays", kLongInt, {{kDate, "daDate1"}, {kDate, "daDate2"}, {kLogical, "ynInclDate1"}}},
      {"nuCTtoDT", kNumber, {{kTime, "tmTime"}, {kSmallInt, "siDecimals"}}},
      {"nuMTtoDT", kNumber, {{kString, "stMilTime"}, {kSmallInt, "siDecimals"}}},
      {"nuTimeDiff",
       kNumber,
       {{kTime, "tmTime1"}, {kTime, "tmTime2"}, {kString, "stOutput"}, {kSmallInt, "siDecimals"}}},
      {"siDaysRem", kSmallInt, {{kDate, "daDate"}}},
      {"siWeekNum", kSmallInt, {{kDate, "daDate"}, {kString, "stWeekend"}}},
      {"stAbrDOM", kString, {{kDate, "daDate"}, {kString, "stOutput"}}},
      {"stAbrYear", kString, {{kDate, "daDate"}}},
      {"stCTtoMT", kString, {{kTime, "tmCivTime"}}},
      {"stDTtoMT", kString, {{kNumber, "nuDecTime"}, {kString, "stHMS"}}},
      {"tmDTtoCT", kTime, {{kNumber, "nuDecimalTime"}, {kString, "stHMS"}}},
      {"tmMTtoCT", kTime, {{kString, "stMilTime"}}},
      {"ynHolsArray", kLogical, {}},
      {"Documentation", PELMIRA_NONE, {}},
  };
  return declared;
}

TEST(Catalogue, ListsEveryRoutineInDeclarationOrderWithItsTypesAndArgumentNames) {
  const auto &declared = Declarations();
  ASSERT_EQ(pelmira_routine_count(), static_cast<int>(declared.size()));
  for (int i = 0; i < pelmira_routine_count(); ++i) {
    const Declared &want = declared[i];
    const pelmira_routine *r = pelmira_routine_at(i);
    ASSERT_NE(r, nullptr) << "entry " << i;
    EXPECT_STREQ(r->name, want.name) << "entry " << i;
    EXPECT_EQ(r->result_type, want.result) << want.name;
    ASSERT_EQ(r->nargs, static_cast<int>(want.args.size())) << want.name;
    for (int a = 0; a < r->nargs; ++a) {
      EXPECT_EQ(r->arg_types[a], want.args[a].first) << want.name << " argument " << a;
      EXPECT_STREQ(r->arg_names[a], want.args[a].second) << want.name << " argument " << a;
    }
  }
}

TEST(Catalogue, GivesNullOutsideItsEntries) {
  for (int i : {-1, pelmira_routine_count(), pelmira_routine_count() + 1, -1000000})
    EXPECT_EQ(pelmira_routine_at(i), nullptr) << "index " << i;
}

// A call with one argument too many reaches the argument check only when the name is found,
// so it tells a catalogued name from an unknown one without running the routine.
TEST(Catalogue, EveryListedNameIsCallable) {
  testing_support::Client c;
  for (int i = 0; i < pelmira_routine_count(); ++i) {
    const pelmira_routine *r = pelmira_routine_at(i);
    std::vector<pelmira_value> args(r->nargs + 1, testing_support::BlankArg(PELMIRA_DATE));
    EXPECT_EQ(c.Call(r->name, args), PELMIRA_BAD_ARGUMENTS) << r->name << ": " << c.errmsg();
  }
}

}  // namespace

namespace {

// The arguments of an example, tab-separated as a batch line gives them: "" is none for a
// routine without arguments and one blank for a routine with one.
int ExampleArgumentCount(const char *args, int nargs) {
  if (nargs == 0 && !*args) return 0;
  return 1 + static_cast<int>(std::count(args, args + std::strlen(args), '\t'));
}

TEST(CatalogueDoc, EveryEntryHasASummaryAResultHelpForEachArgumentAndExamples) {
  for (int i = 0; i < pelmira_routine_count(); ++i) {
    const pelmira_routine *r = pelmira_routine_at(i);
    const struct pelmira_routine_doc *doc = pelmira_routine_doc(i);
    ASSERT_NE(doc, nullptr) << r->name;
    EXPECT_GT(std::strlen(doc->summary), 0u) << r->name;
    EXPECT_GT(std::strlen(doc->result), 0u) << r->name;
    EXPECT_EQ(doc->args == nullptr, r->nargs == 0) << r->name;
    for (int a = 0; a < r->nargs; ++a)
      EXPECT_GT(std::strlen(doc->args[a].help), 0u) << r->name << " " << r->arg_names[a];
    ASSERT_GT(doc->nexamples, 0) << r->name;
    for (int e = 0; e < doc->nexamples; ++e)
      EXPECT_EQ(ExampleArgumentCount(doc->examples[e].args, r->nargs), r->nargs)
          << r->name << " example \"" << doc->examples[e].args << "\"";
  }
}

TEST(CatalogueDoc, DocumentationCarriesTheLibrarysDescription) {
  const int last = pelmira_routine_count() - 1;
  ASSERT_STREQ(pelmira_routine_at(last)->name, "Documentation");
  EXPECT_STREQ(pelmira_routine_doc(last)->summary, "Library containing date and time functions.");
}

TEST(CatalogueDoc, GivesNullOutsideTheCallIndexes) {
  for (int i : {-1, pelmira_routine_count() + pelmira_extra_count(), -1000000})
    EXPECT_EQ(pelmira_routine_doc(i), nullptr) << "index " << i;
}

TEST(CatalogueDoc, ExtraRoutinesHaveTheirHelpAtTheirCallIndexes) {
  ASSERT_GT(pelmira_extra_count(), 0);
  for (int i = 0; i < pelmira_extra_count(); ++i) {
    const pelmira_routine &r = *pelmira_extra_at(i);
    const struct pelmira_routine_doc *doc = pelmira_routine_doc(pelmira_routine_count() + i);
    ASSERT_NE(doc, nullptr) << r.name;
    EXPECT_NE(doc->summary, nullptr) << r.name;
    EXPECT_GT(doc->nexamples, 0) << r.name;
    for (int a = 0; a < r.nargs; ++a) EXPECT_NE(doc->args[a].help, nullptr) << r.name << " " << a;
  }
}

}  // namespace
