// The pelmira program as a user meets it: run with arguments and standard input, judged by
// its standard output, standard error and exit status. The stand-in library (echo routines,
// an openings counter, boxes and failures on request) shows the program's own side; the
// real library shows that it calls real routines by their catalogue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pelmira.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using cli_testing::Describe;
using cli_testing::Outcome;
using cli_testing::RunOptions;
using cli_testing::RunProgram;
using Args = std::vector<std::string>;

Outcome Fake(const Args &args, const std::string &input = "") {
  return RunProgram(PELMIRA_CLI, args, {.input = input, .library_env = PELMIRA_FAKE_LIBRARY});
}

Outcome Real(const Args &args, const std::string &input = "") {
  return RunProgram(PELMIRA_CLI, args, {.input = input, .library_env = PELMIRA_REAL_LIBRARY});
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "pelmira-cli-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
    path_ = pattern;
  }
  ~ScratchDir() { fs::remove_all(path_); }
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;

  const fs::path &path() const { return path_; }
  // A copy of the program in `dir` (made here): /proc/self/exe then names the copy, so the
  // program looks for its library around it.
  std::string PlaceProgram(const std::string &dir) const {
    fs::create_directories(path_ / dir);
    const fs::path program = path_ / dir / "pelmira";
    fs::copy_file(PELMIRA_CLI, program);
    return program.string();
  }
  void PlaceLibrary(const std::string &at, const char *library) const {
    fs::create_directories((path_ / at).parent_path());
    fs::create_symlink(library, path_ / at);
  }

 private:
  fs::path path_;
};

TEST(OneCall, PrintsEachResultTypeInItsForm) {
  struct Case {
    Args args;
    std::string out;
  };
  const Case cases[] = {
      {{"echoDate", "1995-05-31"}, "1995-05-31"},
      {{"echoDate", "5/31/1995"}, "1995-05-31"},
      {{"echoDate", "5/31/95"}, "0095-05-31"},
      {{"echoDate", "12/31/32767"}, "32767-12-31"},
      {{"echoTime", "14:30"}, "14:30:00"},
      {{"echoTime", "2:30:15 PM"}, "14:30:15"},
      {{"echoTime", "09:05:00.25"}, "09:05:00.250"},
      {{"echoNumber", "0.1"}, "0.1"},
      {{"echoNumber", "-12.50"}, "-12.5"},
      {{"echoNumber", "1e20"}, "1e+20"},
      {{"echoSmallInt", "-32768"}, "-32768"},
      {{"echoLongInt", "+0100000"}, "100000"},
      {{"echoLogical", "TRUE"}, "true"},
      {{"echoLogical", "false"}, "false"},
      {{"echoString", " as \\ given "}, " as \\ given "},
      {{"twoLines", "one", "two"}, "one\ntwo"},  // one call prints a String as it is
      {{"echoDate", ""}, ""},                    // a blank in, a blank out
      {{"echoString", ""}, ""},
      {{"nothing"}, ""},
  };
  for (const Case &c : cases) {
    const Outcome o = Fake(c.args);
    EXPECT_EQ(o.exit_code, 0) << Describe(c.args, o);
    EXPECT_EQ(o.out, c.out + "\n") << Describe(c.args, o);
    EXPECT_EQ(o.err, "") << Describe(c.args, o);
  }
}

TEST(OneCall, RoutineFailurePrintsItsMessageAndExitsOne) {
  const Args args{"fail", "no such day"};
  const Outcome o = Fake(args);
  EXPECT_EQ(o.exit_code, 1) << Describe(args, o);
  EXPECT_EQ(o.out, "") << Describe(args, o);
  EXPECT_EQ(o.err, "pelmira: fail: no such day\n") << Describe(args, o);
}

TEST(OneCall, RealRoutineFailureNamesTheRoutine) {
  // A blank date has no month: daFirstDOM ends without a result.
  const Args args{"daFirstDOM", ""};
  const Outcome o = Real(args);
  EXPECT_EQ(o.exit_code, 1) << Describe(args, o);
  EXPECT_EQ(o.out, "") << Describe(args, o);
  EXPECT_EQ(o.err.rfind("pelmira: daFirstDOM: ", 0), 0u) << Describe(args, o);
  EXPECT_EQ(Lines(o.err).size(), 1u) << Describe(args, o);
}

TEST(OneCall, CallsRealRoutinesWithTypedArguments) {
  struct Case {
    Args args;
    std::string out;
  };
  const Case cases[] = {
      {{"daNewMonth", "1995-05-31", "-1"}, "1995-04-30"},
      {{"daNewMonth", "1/31/1996", "1"}, "1996-02-29"},
      {{"daFirstDOQ", "1995-05-15", "2"}, "1995-10-01"},
      {{"siDaysRem", "1995-05-15"}, "230"},
      {{"stAbrYear", "2005-06-18"}, "05"},
  };
  for (const Case &c : cases) {
    const Outcome o = Real(c.args);
    EXPECT_EQ(o.exit_code, 0) << Describe(c.args, o);
    EXPECT_EQ(o.out, c.out + "\n") << Describe(c.args, o);
  }
}

TEST(OneCall, BoxesGoToStandardErrorAsTitleAndText) {
  const Args args{"showBox", "Error", "two\nlines"};
  const Outcome o = Fake(args);
  EXPECT_EQ(o.exit_code, 0) << Describe(args, o);
  EXPECT_EQ(o.out, "true\n") << Describe(args, o);
  EXPECT_EQ(o.err, "Error: two\nlines\n") << Describe(args, o);

  // Easter's year check: the box, then the blank date as an empty line.
  const Args easter{"atEaster", "1583"};
  const Outcome e = Real(easter);
  EXPECT_EQ(e.exit_code, 0) << Describe(easter, e);
  EXPECT_EQ(e.out, "\n") << Describe(easter, e);
  EXPECT_EQ(e.err,
            "Error: You have entered an incorrect value.\nplease enter a year later than 1583\n")
      << Describe(easter, e);
}

TEST(OneCall, HolidayAdvisoryIsFollowedByItsReason) {
  ScratchDir dir;
  const Args args{"liWorkDays", "1995-06-01", "1995-06-30", "false"};
  const Outcome none =
      RunProgram(PELMIRA_CLI, args, {.library_env = PELMIRA_REAL_LIBRARY, .directory = dir.path()});
  EXPECT_EQ(none.exit_code, 0) << Describe(args, none);
  EXPECT_EQ(none.out, "21\n");
  EXPECT_EQ(none.err,
            "Advisory Notice: Holidays will not be calculated.\n"
            "pelmira: there is no holiday table SYCFHOLS.DB\n");
  std::ofstream(dir.path() / "SYCFHOLS.DB") << "not a table\n";
  const Outcome text = RunProgram(PELMIRA_CLI, {"--batch"},
                                  {.input = "liWorkDays\t1995-06-01\t1995-06-30\tfalse\n",
                                   .library_env = PELMIRA_REAL_LIBRARY,
                                   .directory = dir.path()});
  EXPECT_EQ(text.out, "21\n");
  EXPECT_EQ(text.err,
            "line 1: Advisory Notice: Holidays will not be calculated.\n"
            "pelmira: SYCFHOLS.DB is not a holiday table: it is not an SQLite database\n");
}

TEST(OneCall, WriteFailureExitsOne) {
  const Args args{"echoDate", "1995-05-31"};
  const Outcome o = RunProgram(PELMIRA_CLI, args,
                               {.library_env = PELMIRA_FAKE_LIBRARY, .output_path = "/dev/full"});
  EXPECT_EQ(o.exit_code, 1) << Describe(args, o);
  EXPECT_NE(o.err.find("cannot write the output"), std::string::npos) << Describe(args, o);
}

TEST(UsageErrors, SayWhatIsWrongAndExitTwo) {
  struct Case {
    Args args;
    std::vector<std::string> said;  // each appears in standard error
  };
  const Case cases[] = {
      {{"daNoSuch", "1995-05-31"}, {"no routine named \"daNoSuch\"", "--list"}},
      {{"danewmonth", "1995-05-31", "1"}, {"did you mean daNewMonth?"}},
      {{"daNewMonth", "1995-05-31"},
       {"daNewMonth takes 2 arguments, not 1: "
        "daNewMonth(daDate Date, siShift SmallInt) -> Date"}},
      {{"daFirstDOM", "1995-05-31", "1"}, {"daFirstDOM takes 1 argument, not 2"}},
      {{"ynHolsArray", "x"}, {"ynHolsArray takes 0 arguments, not 1"}},
      {{"daNewMonth", "1995-02-30", "1"},
       {"argument daDate: \"1995-02-30\" is not a Date (February 1995 has no day 30)",
        "YYYY-MM-DD or M/D/YYYY", "e.g. 1995-05-31"}},
      {{"daNewMonth", "31.5.1995", "1"}, {"argument daDate", "is not a Date"}},
      {{"daNewMonth", "1995-05-31", "40000"},
       {"argument siShift: \"40000\" is not a SmallInt (it is outside -32768 to 32767)",
        "e.g. -1"}},
      {{"nuCTtoDT", "25:00", "2"},
       {"argument tmTime: \"25:00\" is not a Time (there is no hour 25)", "2:30 PM"}},
      {{"stDTtoMT", "1,5", "H"},
       {"argument nuDecTime: \"1,5\" is not a Number (it is not a decimal number)", "e.g. -12.5"}},
      {{"liWorkDays", "1995-05-01", "1995-05-31", "yes"},
       {"argument ynInclDate1: \"yes\" is not a Logical (it is neither true nor false)",
        "true or false"}},
      {{}, {"name a routine", "usage: pelmira"}},
      {{"--frobnicate"}, {"unknown option \"--frobnicate\""}},
      {{"--library"}, {"--library needs a PATH"}},
      {{"--batch", "a.txt", "b.txt"}, {"--batch reads one FILE, but \"b.txt\" follows it"}},
      {{"--list", "daFirstDOM"}, {"--list takes no routine"}},
      {{"--list", "--batch"}, {"exclude each other"}},
      {{"--holidays"}, {"--holidays needs a PATH"}},
      {{"--holidays=", "ynHolsArray"}, {"--holidays needs a PATH"}},
      {{"--holidays", "a.db", "--holidays", "b.db", "ynHolsArray"}, {"given twice"}},
      {{"--holidays", "a.db", "--list"}, {"--holidays is for routine calls and --batch"}},
      {{"--holidays", "a.db", "holidays", "list"}, {"take --db PATH"}},
  };
  for (const Case &c : cases) {
    const Outcome o = Real(c.args);
    EXPECT_EQ(o.exit_code, 2) << Describe(c.args, o);
    EXPECT_EQ(o.out, "") << Describe(c.args, o);
    EXPECT_EQ(o.err.rfind("pelmira: ", 0), 0u) << Describe(c.args, o);
    for (const std::string &s : c.said)
      EXPECT_NE(o.err.find(s), std::string::npos) << "missing: " << s << "\n"
                                                  << Describe(c.args, o);
  }
}

TEST(UsageErrors, ShowTheControlCharactersOfWhatTheyEcho) {
  for (const Args &args : {Args{"--\x1B[2J"}, Args{"da\x1B[2J\x07"}, Args{"echoDate", "\x1B[2J"}}) {
    const Outcome o = Fake(args);
    EXPECT_EQ(o.exit_code, 2) << Describe(args, o);
    EXPECT_NE(o.err.find("\\x1B[2J"), std::string::npos) << Describe(args, o);
    EXPECT_EQ(o.err.find_first_of("\x1B\x07"), std::string::npos) << Describe(args, o);
  }
  const Outcome batch = Fake({"--batch"}, "no\x1Bsuch\x7F\t1\nechoString\ta\x01\tb\n");
  EXPECT_EQ(batch.exit_code, 1) << batch.err;
  EXPECT_EQ(Lines(batch.out), (std::vector<std::string>{
                                  "error: no routine named \"no\\x1Bsuch\\x7F\"; pelmira --list "
                                  "shows the routines",
                                  "error: echoString takes 1 argument, not 2: echoString(xxValue "
                                  "String) -> String"}));
  // A result's own backslash is doubled, so its \x01 is no control character.
  const Outcome result = Fake({"--batch"}, "echoString\ta\x01\\x01\n");
  EXPECT_EQ(result.out, "a\\x01\\\\x01\n");
}

TEST(List, WritesTheCatalogueOneSignatureALineThenTheExtraRoutinesUnderTheirHeading) {
  const Outcome o = Real({"--list"});
  ASSERT_EQ(o.exit_code, 0) << Describe({"--list"}, o);
  std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 24u + 2 + 5) << o.out;
  EXPECT_EQ(lines[0],
            "atEaster(siYear SmallInt) -> Date\tThe date of Easter Sunday in a year of the "
            "Gregorian calendar.");
  for (std::string &line : lines) line = line.substr(0, line.find('\t'));
  EXPECT_EQ(lines[7], "daNewMonth(daDate Date, siShift SmallInt) -> Date");
  EXPECT_EQ(lines[10], "liWorkDays(daDate1 Date, daDate2 Date, ynInclDate1 Logical) -> LongInt");
  EXPECT_EQ(lines[13],
            "nuTimeDiff(tmTime1 Time, tmTime2 Time, stOutput String, siDecimals SmallInt) -> "
            "Number");
  EXPECT_EQ(lines[22], "ynHolsArray() -> Logical");
  EXPECT_EQ(lines[23], "Documentation() -> None");
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(lines[25], "Extra calendar routines:");
  EXPECT_EQ(lines[26],
            "liWorkDaysMask(daDate1 Date, daDate2 Date, ynInclDate1 Logical, stMask String) -> "
            "LongInt");
  EXPECT_EQ(lines[27], "daAddWorkDays(daDate Date, liDays LongInt, stMask String) -> Date");
  EXPECT_EQ(lines[30], "atEasterOrthodox(siYear SmallInt) -> Date");
}

TEST(List, ALibraryWithoutExtraRoutinesListsNoHeading) {
  const Outcome o = Fake({"--list"});
  ASSERT_EQ(o.exit_code, 0) << Describe({"--list"}, o);
  EXPECT_EQ(o.out.find("Extra"), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("\n\n"), std::string::npos) << o.out;
}

// The extra routines are called by name, one at a time and in a batch, like the others.
TEST(ExtraRoutines, AnswerOnTheCommandLineAndInABatch) {
  const Args args{"siIsoWeek", "2005-01-01"};
  const Outcome one = Real(args);
  EXPECT_EQ(one.exit_code, 0) << Describe(args, one);
  EXPECT_EQ(one.out, "53\n") << Describe(args, one);
  const std::string input =
      "atEasterOrthodox\t2025\n"
      "siIsoYear\t2008-12-29\n"
      "daAddWorkDays\t1995-06-17\t0\t1111110\n"
      "liWorkDaysMask\t1995-06-19\t1995-06-23\ttrue\t11\n";
  const Outcome batch = Real({"--batch"}, input);
  EXPECT_EQ(Lines(batch.out),
            (std::vector<std::string>{"2025-04-20", "2009", "1995-06-17",
                                      "error: liWorkDaysMask: stMask \"11\" is not a week mask: "
                                      "write seven 0s and 1s from Monday to Sunday, 1 for a "
                                      "working day (\"1111100\" works Monday to Friday)"}))
      << Describe({"--batch"}, batch);
}

TEST(Batch, AnswersEveryLineWithAResultOrAnError) {
  const std::string input =
      "echoDate\t5/31/95\n"
      "nosuch\t1\n"
      "echoDate\t1995-02-30\n"
      "echoDate\n"
      "twoLines\tone\ttwo\n"
      "echoString\ta\\b\rc\n"
      "echoString\t\n"
      "fail\tboom\n"
      "\n"
      "echoLogical\tTRUE\r\n"
      "echoNumber\t2.5";  // the last line needs no line break
  const std::vector<std::string> expected = {
      "0095-05-31",
      "error: no routine named \"nosuch\"; pelmira --list shows the routines",
      "error: echoDate: argument xxValue: \"1995-02-30\" is not a Date (February 1995 has no "
      "day 30); write a Date as YYYY-MM-DD or M/D/YYYY, the year as written, e.g. 1995-05-31",
      "error: echoDate takes 1 argument, not 0: echoDate(xxValue Date) -> Date",
      "one\\ntwo",
      "a\\\\b\\rc",
      "",
      "error: fail: boom",
      "error: an empty line names no routine",
      "true",
      "2.5",
  };
  const Outcome o = Fake({"--batch"}, input);
  EXPECT_EQ(o.exit_code, 1) << o.err;
  EXPECT_EQ(Lines(o.out), expected) << o.out;
  EXPECT_EQ(o.err, "");
}

TEST(Batch, ExitsZeroWhenEveryLineGaveAResult) {
  const Outcome o = Fake({"--batch"}, "echoSmallInt\t-1\r\nechoTime\t2:30 PM\r\nnothing\r\n");
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(o.out, "-1\n14:30:00\n\n");
  EXPECT_EQ(Fake({"--batch"}, "").exit_code, 0);
}

TEST(Batch, OneOpeningServesEveryLine) {
  const Outcome o = Fake({"--batch"}, "openings\nechoDate\t1995-05-31\nopenings\n");
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(o.out, "1\n1995-05-31\n1\n");
}

TEST(Batch, AnswersEachLineBeforeTheNextArrives) {
  // A caller that writes a line and waits for its answer must get it.
  cli_testing::Coprocess batch(PELMIRA_CLI, {"--batch"}, PELMIRA_FAKE_LIBRARY);
  batch.Send("echoDate\t1995-05-31\n");
  EXPECT_EQ(batch.ReadLine(10'000), "1995-05-31");
  batch.Send("nosuch\n");
  EXPECT_EQ(batch.ReadLine(10'000).rfind("error: no routine named", 0), 0u);
  batch.Send("openings\n");
  EXPECT_EQ(batch.ReadLine(10'000), "1");
}

TEST(Batch, BoxesGoToStandardErrorWithTheirLineNumber) {
  const Outcome o = Fake({"--batch"}, "showBox\tAdvice\tno holidays\nshowBox\tA\tB\n");
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(o.out, "true\ntrue\n");
  EXPECT_EQ(o.err, "line 1: Advice: no holidays\nline 2: A: B\n");
}

TEST(Batch, LinesAcrossBlockBoundariesAndLongerThanABlock) {
  // Enough input to fill the read buffer several times, with a line longer than the buffer.
  std::string input, expected;
  for (int i = 0; i < 300'000; ++i) {
    const std::string day = std::to_string(1 + i % 28);
    input += "echoDate\t2/" + day + "/1995\n";
    expected += "1995-02-" + std::string(day.size() == 1 ? "0" : "") + day + "\n";
  }
  const std::string wide(3 << 20, 'x');
  input += "echoString\t" + wide + "\r\nopenings\n";
  expected += wide + "\n1\n";
  const Outcome o = Fake({"--batch"}, input);
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(o.out.size(), expected.size());
  EXPECT_TRUE(o.out == expected) << "the output differs from the input's results";
}

TEST(Batch, EscapesABytePlacedAnywhereInAResult) {
  // The escaping writers pass over blocks of bytes, and check a short rest as the last block
  // reaching back: a byte to escape at every place of texts around the block's length, alone
  // and after another at the start, must come out escaped in each format, and nothing else.
  constexpr char kHex[] = "0123456789ABCDEF";
  const auto hex = [&](unsigned char c) { return std::string{kHex[c >> 4], kHex[c & 0xF]}; };
  const auto controls = [&](const std::string &text) {  // text and TSV
    std::string out;
    for (const char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '\\' || c == '\n')
        out += c == '\n' ? "\\n" : "\\\\";
      else if (u < 0x20 || u == 0x7F)
        out += "\\x" + hex(u);
      else
        out += c;
    }
    return out;
  };
  const auto json = [&](const std::string &text) {
    std::string out;
    for (const char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '\\' || c == '"' || c == '\n')
        out += c == '\n' ? "\\n" : std::string{'\\', c};
      else if (u < 0x20)
        out += "\\u00" + hex(u);
      else if (u >= 0x80)
        out += "\xEF\xBF\xBD";  // a lead byte alone is no UTF-8
      else
        out += c;
    }
    return out;
  };
  std::string input;
  std::vector<std::string> texts;
  for (const std::size_t size : {1, 8, 15, 16, 17, 31, 32, 33, 48, 49})
    for (std::size_t at = 0; at < size; ++at)
      for (const char c : {'\\', '\x01', '\x1F', '\x7F', '"', '\xC3', '\n'})
        for (const bool another : {false, true}) {
          if (another && at == 0) continue;
          std::string text(size, 'a');
          text[at] = c;
          if (another) text[0] = '\x02';
          if (c == '\n')  // twoLines joins its arguments with a line break
            input += "twoLines\t" + text.substr(0, at) + "\t" + text.substr(at + 1) + "\n";
          else
            input += "echoString\t" + text + "\n";
          texts.push_back(text);
        }
  // The value of each format's line: all of it; the third field; the "result" string.
  const auto whole = [](const std::string &line) { return line; };
  const auto third = [](const std::string &line) {
    const std::size_t from = line.find('\t', line.find('\t') + 1) + 1;
    return line.substr(from, line.find('\t', from) - from);
  };
  const auto result = [](const std::string &line) {
    const std::size_t from = line.find("\"result\":\"") + 10;
    return line.substr(from, line.find("\",\"routine\":") - from);
  };
  const struct {
    const char *format;
    std::function<std::string(const std::string &)> escape, value;
  } formats[] = {{"--format=text", controls, whole},
                 {"--format=tsv", controls, third},
                 {"--format=json", json, result}};
  for (const auto &f : formats) {
    const Outcome o = Fake({f.format, "--batch"}, input);
    EXPECT_EQ(o.exit_code, 0) << f.format << ": " << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_EQ(lines.size(), texts.size()) << f.format;
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(f.value(lines[i]), f.escape(texts[i])) << f.format << ", line " << i + 1;
  }
}

TEST(Batch, RealRoutinesGiveTheirResults) {
  // The week factors and the name tables fill on the first call and serve the second.
  const std::string input =
      "daNewMonth\t1995-05-31\t-1\n"
      "daFirstDOM\t1995-05-15\n"
      "daLastDOQ\t1995-05-15\t-5\n"
      "siWeekNum\t1995-05-15\t7\n"
      "siWeekNum\t1995-12-31\t1\n"
      "stAbrDOM\t1995-06-18\tALL\n"
      "stAbrDOM\t1995-02-22\tmth\n"
      "daFirstDOM\t\n";
  const Outcome o = Real({"--batch"}, input);
  EXPECT_EQ(o.exit_code, 1) << o.err;
  const std::vector<std::string> lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 8u) << o.out;
  const char *expected[] = {
      "1995-04-30",         "1995-05-01", "1994-03-31", "20", "53", "Sunday, \\nJune 18th, 1995",
      "February 22nd, 1995"};
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(lines[7].rfind("error: daFirstDOM: ", 0), 0u) << lines[7];
}

TEST(Batch, WriteFailureExitsOne) {
  const Outcome o = RunProgram(PELMIRA_CLI, {"--batch"},
                               {.input = "echoDate\t1995-05-31\n",
                                .library_env = PELMIRA_FAKE_LIBRARY,
                                .output_path = "/dev/full"});
  EXPECT_EQ(o.exit_code, 1) << o.err;
  EXPECT_NE(o.err.find("cannot write the output"), std::string::npos) << o.err;
}

TEST(Holidays, OptionNamesTheTableForCallsAndBatch) {
  const ScratchDir dir;
  const std::string csv = (dir.path() / "one.csv").string();
  {
    std::ofstream(csv) << "1995-06-20,a,W\n1995-06-21,b,W\n";
    std::ofstream(dir.path() / "SYCFHOLS.csv") << "1995-06-22,default,W\n";
  }
  const std::string table = (dir.path() / "one.db").string();
  for (const Args &import : {Args{"holidays", "import", csv, "--db", table},
                             Args{"holidays", "import", "SYCFHOLS.csv"}}) {
    const Outcome o = RunProgram(PELMIRA_CLI, import, {.directory = dir.path().string()});
    ASSERT_EQ(o.exit_code, 0) << Describe(import, o);
  }
  // Friday 16 June to Friday 30 June 1995: ten working days before holidays.
  const Args count{"liWorkDays", "1995-06-16", "1995-06-30", "false"};
  struct Case {
    Args options;
    std::string out;
  };
  const Case cases[] = {
      {{}, "9\n"},
      {{"--holidays", table}, "8\n"},
      {{"--holidays=one.db"}, "8\n"},
      {{"--holidays", "missing.db"}, "10\n"},
  };
  for (const Case &c : cases) {
    Args args = c.options;
    args.insert(args.end(), count.begin(), count.end());
    const Outcome o = RunProgram(
        PELMIRA_CLI, args, {.library_env = PELMIRA_REAL_LIBRARY, .directory = dir.path().string()});
    EXPECT_EQ(o.exit_code, 0) << Describe(args, o);
    EXPECT_EQ(o.out, c.out) << Describe(args, o);
    EXPECT_EQ(o.err, c.out == "10\n" ? "Advisory Notice: Holidays will not be calculated.\n"
                                       "pelmira: there is no holiday table missing.db\n"
                                     : "")
        << Describe(args, o);
  }
  const Args batch{"--holidays", table, "--batch"};
  const Outcome b = RunProgram(PELMIRA_CLI, batch,
                               {.input = "liWorkDays\t1995-06-16\t1995-06-30\tfalse\n"
                                         "ynHolsArray\n",
                                .library_env = PELMIRA_REAL_LIBRARY,
                                .directory = dir.path().string()});
  EXPECT_EQ(b.exit_code, 0) << Describe(batch, b);
  EXPECT_EQ(b.out, "8\ntrue\n") << Describe(batch, b);
}

TEST(Holidays, OptionNeedsALibraryThatTakesAHolidayFile) {
  const Args args{"--holidays", "one.db", "echoDate", "1995-05-31"};
  const Outcome o = Fake(args);
  EXPECT_EQ(o.exit_code, 1) << Describe(args, o);
  EXPECT_EQ(o.out, "") << Describe(args, o);
  EXPECT_NE(o.err.find("--holidays needs a library with pelmira_set_holidays"), std::string::npos)
      << Describe(args, o);
}

TEST(Batch, StopsAtTheFirstFailedWriteWhenItsReaderHasGone) {
  // Eight blocks of input; a batch that went on after its reader left would read them all.
  std::string input;
  while (input.size() < (8u << 20)) input += "echoDate\t1995-05-31\n";
  const Outcome o = RunProgram(PELMIRA_CLI, {"--batch"},
                               {.input = input,
                                .library_env = PELMIRA_FAKE_LIBRARY,
                                .output_unread = true,
                                .ignore_sigpipe = true});
  EXPECT_EQ(o.exit_code, 1) << o.err;
  EXPECT_NE(o.err.find("cannot write the output: Broken pipe"), std::string::npos) << o.err;
  EXPECT_LE(o.input_read, 2 << 20) << "bytes read after the first failed write";
}

TEST(MemoryLimit, FailsWithAMessageRatherThanAborting) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#else
  ScratchDir dir;
  // 32 MiB of address space start the program, and leave too little for a 24 MiB line or for
  // reading /dev/zero to its end.
  const unsigned long limit = 32ul << 20;
  const Args batch{"--batch"};
  const Outcome o = RunProgram(PELMIRA_CLI, batch,
                               {.input = "echoDate\t1995-05-31\necho" + std::string(24 << 20, 'x'),
                                .library_env = PELMIRA_FAKE_LIBRARY,
                                .memory_limit = limit});
  EXPECT_EQ(o.exit_code, 1) << o.err;
  EXPECT_EQ(o.out, "1995-05-31\n");
  EXPECT_EQ(o.err, "pelmira: out of memory; the batch ends here\n");

  const Args import{"holidays", "import", "/dev/zero", "--db", (dir.path() / "t.db").string()};
  const Outcome zero = RunProgram(PELMIRA_CLI, import, {.memory_limit = limit});
  EXPECT_EQ(zero.exit_code, 1) << Describe(import, zero);
  EXPECT_EQ(zero.err,
            "pelmira: holidays: cannot read /dev/zero: it is not a text file: it holds a NUL byte "
            "at byte 1\n")
      << Describe(import, zero);
#endif
}

TEST(FindingTheLibrary, LibraryOptionWinsOverTheEnvironment) {
  // Only the stand-in has a routine named "openings".
  const Outcome fromEnv = Fake({"openings"});
  EXPECT_EQ(fromEnv.exit_code, 0) << Describe({"openings"}, fromEnv);
  const Args args{"--library", PELMIRA_REAL_LIBRARY, "openings"};
  const Outcome fromOption = Fake(args);
  EXPECT_EQ(fromOption.exit_code, 2) << Describe(args, fromOption);
  const Args joined{std::string("--library=") + PELMIRA_FAKE_LIBRARY, "openings"};
  EXPECT_EQ(Real(joined).out, "1\n") << Describe(joined, Real(joined));
}

TEST(FindingTheLibrary, ABareNameIsAFileInTheWorkingDirectory) {
  ScratchDir dir;
  dir.PlaceLibrary("stand-in.so", PELMIRA_FAKE_LIBRARY);
  const Args args{"--library", "stand-in.so", "openings"};
  const Outcome o = RunProgram(PELMIRA_CLI, args, {.directory = dir.path().string()});
  EXPECT_EQ(o.exit_code, 0) << Describe(args, o);
  EXPECT_EQ(o.out, "1\n") << Describe(args, o);
}

TEST(FindingTheLibrary, LooksBesideTheProgramThenInLibBesideItsFolder) {
  ScratchDir dir;
  const std::string program = dir.PlaceProgram("bin");
  dir.PlaceLibrary("lib/libpelmira.so", PELMIRA_REAL_LIBRARY);
  const Outcome inLib = RunProgram(program, {"--list"});
  EXPECT_EQ(inLib.exit_code, 0) << Describe({"--list"}, inLib);
  EXPECT_EQ(Lines(inLib.out).size(), 24u + 2 + 5) << inLib.out;

  dir.PlaceLibrary("bin/libpelmira.so.1", PELMIRA_FAKE_LIBRARY);
  const Outcome beside = RunProgram(program, {"openings"});
  EXPECT_EQ(beside.exit_code, 0) << Describe({"openings"}, beside);
  EXPECT_EQ(beside.out, "1\n");
}

TEST(FindingTheLibrary, TriesEachPlaceInTurn) {
  // A program built to be installed with its library in ../lib/placed-arch, or at
  // PELMIRA_PLACED_LIBDIR; a stand-in in every place, taken away one by one.
  ScratchDir dir;
  fs::create_directories(dir.path() / "bin");
  const fs::path program = dir.path() / "bin" / "pelmira";
  fs::copy_file(PELMIRA_PLACED_CLI, program);
  const fs::path installed = PELMIRA_PLACED_LIBDIR;
  fs::create_directories(installed);
  fs::remove(installed / "libpelmira.so.1");
  const std::vector<fs::path> places = {
      dir.path() / "bin/libpelmira.so.1", dir.path() / "lib/libpelmira.so",
      dir.path() / "lib/placed-arch/libpelmira.so.1", installed / "libpelmira.so.1",
      dir.path() / "system/libpelmira.so.1"};
  for (const fs::path &place : places) {
    fs::create_directories(place.parent_path());
    fs::create_symlink(PELMIRA_FAKE_LIBRARY, place);
  }
  const std::string search = "LD_LIBRARY_PATH=" + (dir.path() / "system").string();
  // The file the program loaded, as its --version names it.
  const auto loaded = [&](Args args, std::optional<std::string> env = std::nullopt) {
    args.insert(args.begin(), {search, program.string()});
    args.push_back("--version");
    const Outcome o = RunProgram("/usr/bin/env", args, {.library_env = env});
    const std::size_t open = o.out.find('('), close = o.out.find(" has no");
    return open == std::string::npos || close == std::string::npos
               ? "(nothing: " + o.err + ")"
               : o.out.substr(open + 1, close - open - 1);
  };
  const std::string option = (dir.path() / "option.so").string();
  const std::string env = (dir.path() / "env.so").string();
  fs::create_symlink(PELMIRA_FAKE_LIBRARY, option);
  fs::create_symlink(PELMIRA_FAKE_LIBRARY, env);
  EXPECT_EQ(loaded({"--library", option}, env), option);
  EXPECT_EQ(loaded({}, env), env);
  for (const fs::path &place : places) {
    EXPECT_EQ(loaded({}), place.string());
    fs::remove(place);
  }
  EXPECT_EQ(loaded({}).rfind("(nothing: pelmira: cannot find the library: ", 0), 0u) << loaded({});
}

TEST(FindingTheLibrary, NoLibraryIsAClearFailure) {
  ScratchDir dir;
  const std::string program = dir.PlaceProgram("bin");
  const Outcome none = RunProgram(program, {"daFirstDOM", "1995-05-31"});
  EXPECT_EQ(none.exit_code, 1) << Describe({"daFirstDOM"}, none);
  EXPECT_NE(none.err.find("neither libpelmira.so.1 nor libpelmira.so is in " +
                          (dir.path() / "bin").string() + ", " + (dir.path() / "lib").string()),
            std::string::npos)
      << none.err;

  const std::string missing = (dir.path() / "missing.so").string();
  const Outcome absent = RunProgram(PELMIRA_CLI, {"--library", missing, "--list"});
  EXPECT_EQ(absent.exit_code, 1) << absent.err;
  EXPECT_EQ(absent.err.rfind("pelmira: cannot open the library " + missing + ": ", 0), 0u)
      << absent.err;
  EXPECT_NE(absent.err.find("No such file"), std::string::npos) << absent.err;  // dlerror

  const Outcome notOne =
      RunProgram(PELMIRA_CLI, {"--list"}, {.library_env = PELMIRA_CLI});  // not a library
  EXPECT_EQ(notOne.exit_code, 1) << notOne.err;
  EXPECT_NE(notOne.err.find(std::string("cannot open the library ") + PELMIRA_CLI),
            std::string::npos)
      << notOne.err;
}

TEST(HelpAndVersion, DescribeTheProgram) {
  const Outcome help = Real({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.err, "");
  for (const char *s : {"usage: pelmira [OPTION ...] ROUTINE [ARG ...]", "--batch", "--list",
                        "--holidays PATH", "PELMIRA_LIBRARY", "../lib", "holidays", "Exit status"})
    EXPECT_NE(help.out.find(s), std::string::npos) << "missing: " << s << "\n" << help.out;
}

TEST(HelpAndVersion, VersionNamesTheProgramAndTheLibraryItFinds) {
  const std::string program = std::string("pelmira ") + PELMIRA_VERSION + "\n";
  const Outcome real = Real({"--version"});
  EXPECT_EQ(real.exit_code, 0) << real.err;
  EXPECT_EQ(real.out,
            program + "libpelmira " + PELMIRA_VERSION + " (" + PELMIRA_REAL_LIBRARY + ")\n");
  // --library counts wherever it stands; a library from before the version entry says so.
  const Args after{"--version", "--library", PELMIRA_FAKE_LIBRARY};
  const Outcome fake = Real(after);
  EXPECT_EQ(fake.exit_code, 0) << Describe(after, fake);
  EXPECT_EQ(fake.out, program + "libpelmira of unknown version (" + PELMIRA_FAKE_LIBRARY +
                          " has no pelmira_libversion)\n");

  ScratchDir dir;
  const Outcome none = RunProgram(dir.PlaceProgram("bin"), {"--version"});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_EQ(none.out, program);
  EXPECT_NE(none.err.find("cannot find the library"), std::string::npos) << none.err;
}

TEST(HelpAndVersion, FailWhenTheirTextCannotBeWritten) {
  for (const Args &args : {Args{"--help"}, Args{"--version"}, Args{"holidays", "--help"}}) {
    const Outcome o = RunProgram(PELMIRA_CLI, args,
                                 {.library_env = PELMIRA_REAL_LIBRARY, .output_path = "/dev/full"});
    EXPECT_EQ(o.exit_code, 1) << Describe(args, o);
    EXPECT_EQ(o.err, "pelmira: cannot write the output: No space left on device\n")
        << Describe(args, o);
  }
}

}  // namespace
