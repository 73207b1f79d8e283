// The help that the library's catalogue carries, as the command line shows it: every example
// it documents gives the result it states, and `pelmira help` explains a routine or guesses
// at a mistyped name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pelmira.h"
#include "pelmira_loader.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using cli_testing::Describe;
using cli_testing::Outcome;
using cli_testing::RunProgram;
using Args = std::vector<std::string>;

Outcome Real(const Args &args, const std::string &directory = "", const std::string &input = "") {
  return RunProgram(PELMIRA_CLI, args,
                    {.input = input, .library_env = PELMIRA_REAL_LIBRARY, .directory = directory});
}

// A result as a batch line writes it.
std::string Escaped(const std::string &text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

struct Example {
  std::string routine;
  int nargs;
  std::string args;
  const char *result;  // null: the call fails
};

std::vector<Example> DocumentedExamples() {
  pelmira_loader::PelmiraModule module;
  std::string error;
  if (!module.Load(PELMIRA_REAL_LIBRARY, error)) throw std::runtime_error(error);
  const pelmira_loader::EntryPoints &api = module.entries();
  if (!api.routine_doc) throw std::runtime_error("the library has no pelmira_routine_doc");
  std::vector<Example> examples;
  // The catalogue's entries, then the extra routines at the call indexes that follow.
  const int count = api.routine_count();
  const int extras = api.extra_count ? api.extra_count() : 0;
  for (int i = 0; i < count + extras; ++i) {
    const pelmira_routine *routine = i < count ? api.routine_at(i) : api.extra_at(i - count);
    const struct pelmira_routine_doc *doc = api.routine_doc(i);
    for (int e = 0; doc && e < doc->nexamples; ++e)
      examples.push_back(
          {routine->name, routine->nargs, doc->examples[e].args, doc->examples[e].result});
  }
  return examples;
}

// With no holiday table in the working directory, as the examples of liWorkDays assume.
TEST(Help, EveryDocumentedExampleGivesItsResult) {
  const std::vector<Example> examples = DocumentedExamples();
  ASSERT_FALSE(examples.empty());
  std::string input;
  for (const Example &e : examples) input += e.routine + (e.nargs > 0 ? "\t" : "") + e.args + "\n";
  std::string pattern = (fs::temp_directory_path() / "pelmira-help-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const Outcome o = Real({"--batch"}, pattern, input);
  fs::remove_all(pattern);
  std::istringstream lines(o.out);
  for (const Example &e : examples) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << "no answer for " << e.routine << " " << e.args;
    if (e.result)
      EXPECT_EQ(line, Escaped(e.result)) << e.routine << " " << e.args;
    else
      EXPECT_EQ(line.rfind("error: ", 0), 0u) << e.routine << " " << e.args << " gave " << line;
  }
}

TEST(Help, ShowsTheArgumentsTheirChoicesTheResultAndExamples) {
  const Outcome o = Real({"help", "stAbrDOM"});
  ASSERT_EQ(o.exit_code, 0) << Describe({"help", "stAbrDOM"}, o);
  for (const char *s :
       {"stAbrDOM(daDate Date, stOutput String) -> String\n", "  A date spelled out in words",
        "stOutput (String): the layout", "DAY, MTH or ALL, in any case", "Result: String:",
        "Failures: ", "  pelmira stAbrDOM 1995-06-18 ALL\n      Sunday, \\nJune 18th, 1995",
        "  pelmira stAbrDOM 1995-11-11 xyz\n"})
    EXPECT_NE(o.out.find(s), std::string::npos) << "missing: " << s << "\n" << o.out;
}

TEST(Help, QuotesExampleArgumentsAsAShellNeeds) {
  const Outcome o = Real({"help", "nuCTtoDT"});
  EXPECT_NE(o.out.find("pelmira nuCTtoDT '9:20:00 AM' ''\n"), std::string::npos) << o.out;
}

TEST(Help, WithoutARoutineListsEveryRoutineAndWhatItGives) {
  const Outcome o = Real({"help"});
  ASSERT_EQ(o.exit_code, 0) << o.err;
  EXPECT_NE(o.out.find("atEaster(siYear SmallInt) -> Date\n    The date of Easter Sunday"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("Documentation() -> None\n    Library containing date and time functions."),
            std::string::npos)
      << o.out;
}

TEST(Help, AnUnknownRoutineIsAUsageErrorWithTheNearestName) {
  struct Case {
    const char *name, *said;
  };
  for (const Case &c :
       {Case{"dafirstdom", "did you mean daFirstDOM?"},
        Case{"daFristDOM", "did you mean daFirstDOM?"}, Case{"stCTtoMt", "did you mean stCTtoMT?"},
        Case{"nosuch", "pelmira --list shows the routines"}}) {
    const Outcome o = Real({"help", c.name});
    EXPECT_EQ(o.exit_code, 2) << Describe({"help", c.name}, o);
    EXPECT_EQ(o.out, "") << c.name;
    EXPECT_NE(o.err.find(c.said), std::string::npos) << Describe({"help", c.name}, o);
  }
  const Outcome two = Real({"help", "atEaster", "daFirstDOM"});
  EXPECT_EQ(two.exit_code, 2) << Describe({"help", "atEaster", "daFirstDOM"}, two);
}

// A library from before pelmira_routine_doc still gets its signatures shown.
TEST(Help, ALibraryWithoutHelpStillShowsTheSignature) {
  const Outcome o =
      RunProgram(PELMIRA_CLI, {"help", "echoDate"}, {.library_env = PELMIRA_FAKE_LIBRARY});
  EXPECT_EQ(o.exit_code, 0) << Describe({"help", "echoDate"}, o);
  EXPECT_NE(o.out.find("echoDate("), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("(the library carries no help for it)"), std::string::npos) << o.out;
}

}  // namespace
