// The command line's conventions, run as a user runs it: getopt_long's options (short
// spellings, abbreviations, options before the routine), standard input as "-", the batch
// from a file, the TSV and JSON records, and --strict.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pelmira.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using cli_testing::Describe;
using cli_testing::Outcome;
using cli_testing::RunProgram;
using Args = std::vector<std::string>;

Outcome Fake(const Args &args, const std::string &input = "") {
  return RunProgram(PELMIRA_CLI, args, {.input = input, .library_env = PELMIRA_FAKE_LIBRARY});
}

Outcome Real(const Args &args, const std::string &input = "") {
  return RunProgram(PELMIRA_CLI, args, {.input = input, .library_env = PELMIRA_REAL_LIBRARY});
}

// What /usr/bin/python3 makes of `text` with `script`, which reads standard input.
std::string Python(const std::string &script, const std::string &text) {
  const Outcome o = RunProgram("/usr/bin/python3", {"-c", script}, {.input = text});
  return o.exit_code == 0 ? o.out : "python3 failed: " + o.err;
}

const std::string kEasterBox =
    "Error: You have entered an incorrect value.\nplease enter a year later than 1583\n";

TEST(Options, EachSpellingDoesWhatItSays) {
  const std::string version = std::string("pelmira ") + PELMIRA_VERSION + "\n";
  struct Case {
    Args args;
    std::string input;
    int exit;
    std::string out;
    std::string err;  // the start of standard error
  };
  const Case cases[] = {
      {{"daNewMonth", "1995-05-31", "-1"}, "", 0, "1995-04-30\n", ""},
      {{"--", "daNewMonth", "1995-05-31", "-1"}, "", 0, "1995-04-30\n", ""},
      {{"siDaysRem", "1995-05-15", "--list"}, "", 2, "", "pelmira: siDaysRem takes 1"},
      {{"--lis"}, "", 0, "atEaster(siYear SmallInt) -> Date\tThe date of Easter", ""},
      {{"--li"}, "", 2, "", "pelmira: option \"--li\" is ambiguous: it may be --list, --library"},
      {{"--batch=x"}, "", 2, "", "pelmira: option --batch takes no value"},
      {{"--format"}, "", 2, "", "pelmira: --format needs a FORMAT"},
      {{"--format=xml", "--list"}, "", 2, "", "pelmira: --format takes text, tsv or json"},
      {{"--format=tsv", "atEaster", "2025"}, "", 2, "", "pelmira: --format is for --batch"},
      {{"-x"}, "", 2, "", "pelmira: unknown option \"-x\""},
      {{"--strict", "-xq"}, "", 2, "", "pelmira: unknown option \"-x\""},
      {{"--lib"}, "", 2, "", "pelmira: --library needs a PATH"},
      {{"--=x"}, "", 2, "", "pelmira: unknown option \"--=x\""},
      {{"-V"}, "", 0, version + "libpelmira ", ""},
      {{"--vers"}, "", 0, version + "libpelmira ", ""},
      {{"-h"}, "", 0, "usage: pelmira", ""},
      {{"atEaster", "1583"}, "", 0, "\n", kEasterBox},
      {{"-q", "atEaster", "1583"}, "", 0, "\n", ""},
      {{"--qu", "--bat"}, "atEaster\t1583\n", 0, "\n", ""},
      {{"--strict", "atEaster", "1583"}, "", 1, "\n", kEasterBox + "pelmira: atEaster: the"},
      {{"-q", "--strict", "atEaster", "2025"}, "", 0, "2025-04-20\n", ""},
      {{"--batch"}, "atEaster\t1583\natEaster\t2025\n", 0, "\n2025-04-20\n", "line 1: Error: "},
      {{"--batch", "-"}, "atEaster\t2025\n", 0, "2025-04-20\n", ""},
      {{"-q", "--strict", "--batch"}, "atEaster\t1583\natEaster\t2025\n", 1, "\n2025-04-20\n", ""},
      {{"--batch", "no-such-file"}, "", 1, "", "pelmira: cannot read no-such-file: No such file"},
  };
  for (const Case &c : cases) {
    const Outcome o = Real(c.args, c.input);
    EXPECT_EQ(o.exit_code, c.exit) << Describe(c.args, o);
    if (c.out.ends_with('\n'))
      EXPECT_EQ(o.out, c.out) << Describe(c.args, o);
    else
      EXPECT_EQ(o.out.rfind(c.out, 0), 0u) << Describe(c.args, o);
    if (c.err.empty())
      EXPECT_EQ(o.err, "") << Describe(c.args, o);
    else
      EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << Describe(c.args, o);
  }
}

TEST(Options, BatchReadsTheFileItNames) {
  char name[] = "/tmp/pelmira-batch-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(name) << "echoDate\t5/31/95\nechoSmallInt\t-7\n";
  const Outcome o = Fake({"--batch", name}, "echoDate\tnot read\n");
  std::remove(name);
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(o.out, "0095-05-31\n-7\n");
}

TEST(Options, HolidaysImportReadsStandardInput) {
  char dir[] = "/tmp/pelmira-import-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string db = std::string(dir) + "/t.db";
  const Outcome import = RunProgram(PELMIRA_CLI, {"holidays", "import", "-", "--db", db},
                                    {.input = "1995-06-20,a,W\n"});
  const Outcome list = RunProgram(PELMIRA_CLI, {"holidays", "list", "--db", db});
  fs::remove_all(dir);
  EXPECT_EQ(import.exit_code, 0) << import.err;
  EXPECT_EQ(list.out, "date,description,status\n1995-06-20,a,W\n") << list.err;
}

// Lines whose fields need every escape, whose results are of each kind.
const std::string kRecordInput =
    "echoDate\t1995-05-31\n"
    "echoString\tback\\slash \"quoted\" \x01"
    "end\n"
    "twoLines\tone\ttwo\n"
    "echoDate\t\n"
    "nothing\n"
    "nosuch\t\xC3\xA9\xFF\n"
    "\n";

TEST(Formats, TsvRecordsEchoTheLineAndReadBack) {
  const Outcome o = Fake({"--batch", "--format=tsv"}, kRecordInput);
  EXPECT_EQ(o.exit_code, 1) << o.err;
  // Unescaped by an independent reader: each record is its line's number, status, value,
  // and the line's own fields.
  const std::string script = R"(import sys
def field(f):
    out, i = [], 0
    while i < len(f):
        if f[i] == '\\':
            c = f[i + 1]
            if c == 'x':
                out.append(chr(int(f[i + 2:i + 4], 16))); i += 4; continue
            out.append({'t': '\t', 'n': '\n', 'r': '\r', '\\': '\\'}[c]); i += 2; continue
        out.append(f[i]); i += 1
    return ''.join(out)
for line in sys.stdin.buffer.read().decode('utf-8', 'surrogateescape').split('\n')[:-1]:
    print(ascii([field(f) for f in line.split('\t')]))
)";
  EXPECT_EQ(Python(script, o.out),
            "['1', 'ok', '1995-05-31', 'echoDate', '1995-05-31']\n"
            "['2', 'ok', 'back\\\\slash \"quoted\" \\x01end', 'echoString', "
            "'back\\\\slash \"quoted\" \\x01end']\n"
            "['3', 'ok', 'one\\ntwo', 'twoLines', 'one', 'two']\n"
            "['4', 'blank', '', 'echoDate', '']\n"
            "['5', 'ok', '', 'nothing']\n"
            "['6', 'error', 'no routine named \"nosuch\"; pelmira --list shows the routines', "
            "'nosuch', '\\xe9\\udcff']\n"
            "['7', 'error', 'an empty line names no routine', '']\n")
      << o.out;
}

TEST(Formats, JsonRecordsAreOneObjectALine) {
  const Outcome o = Fake({"--batch", "--format=json"}, kRecordInput);
  EXPECT_EQ(o.exit_code, 1) << o.err;
  const std::string script = R"(import json, sys
for line in sys.stdin.read().split('\n')[:-1]:
    r = json.loads(line)
    print(r['line'], r['status'], ascii(r.get('result', r.get('message'))), ascii(r['routine']),
          ascii(r['args']))
)";
  EXPECT_EQ(Python(script, o.out),
            "1 ok '1995-05-31' 'echoDate' ['1995-05-31']\n"
            "2 ok 'back\\\\slash \"quoted\" \\x01end' 'echoString' "
            "['back\\\\slash \"quoted\" \\x01end']\n"
            "3 ok 'one\\ntwo' 'twoLines' ['one', 'two']\n"
            "4 blank None 'echoDate' ['']\n"
            "5 ok None 'nothing' []\n"
            "6 error 'no routine named \"nosuch\"; pelmira --list shows the routines' 'nosuch' "
            "['\\xe9\\ufffd']\n"
            "7 error 'an empty line names no routine' '' []\n")
      << o.out;
  // Control characters in a field are escaped, never sent.
  const Outcome raw = Fake({"--batch", "--format=json"},
                           "echoString\ta\x01\x1B"
                           "b\n");
  EXPECT_EQ(raw.out,
            "{\"line\":1,\"status\":\"ok\",\"result\":\"a\\u0001\\u001Bb\",\"routine\":"
            "\"echoString\",\"args\":[\"a\\u0001\\u001Bb\"]}\n");
}

TEST(Formats, ListRecordsNameEachArgument) {
  const Outcome tsv = Real({"--format=tsv", "--list"});
  EXPECT_EQ(tsv.exit_code, 0) << tsv.err;
  EXPECT_NE(tsv.out.find("\ndaNewMonth\tDate\tdaDate\tDate\tsiShift\tSmallInt\n"),
            std::string::npos)
      << tsv.out;
  const Outcome json = Real({"--list", "--format", "json"});
  EXPECT_EQ(json.exit_code, 0) << json.err;
  const std::string script = R"(import json, sys
rs = [json.loads(l) for l in sys.stdin.read().split('\n')[:-1]]
print(len(rs), rs[7]['routine'], rs[7]['result'], [(a['name'], a['type']) for a in rs[7]['args']])
)";
  // A record for each signature of the text listing, the extra routines' too.
  const std::string text = Real({"--list"}).out;
  std::size_t signatures = 0;
  for (std::size_t at = 0; (at = text.find(") -> ", at)) != std::string::npos; ++at) ++signatures;
  EXPECT_EQ(Python(script, json.out),
            std::to_string(signatures) +
                " daNewMonth Date [('daDate', 'Date'), ('siShift', 'SmallInt')]\n");
  EXPECT_EQ(Real({"--format=text", "--list"}).out, text);
}

}  // namespace
