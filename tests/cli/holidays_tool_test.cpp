// `pelmira holidays import` and `list`, run as a user runs them, each in a fresh working
// directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/pelmira_client.h"
#include "tests/workdays/holiday_fixture.h"
#include "tests/cli/run_tool.h"

namespace workdays_test {
namespace {

using testing_support::Client;
using testing_support::DateArg;
using testing_support::LogicalArg;

using Rows = std::vector<std::string>;

std::string Shown(const ToolRun &run) {
  return "exit " + std::to_string(run.exitCode) + "\nstdout: " + run.out + "\nstderr: " + run.err;
}

bool Contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// The message about line `line` of rows.csv, without its prefix; "" when there is none.
std::string LineMessage(const std::string &err, int line) {
  const std::string prefix = "pelmira: holidays: rows.csv:" + std::to_string(line) + ": ";
  const std::size_t start = err.find(prefix);
  if (start == std::string::npos) return {};
  const std::size_t from = start + prefix.size();
  return err.substr(from, err.find('\n', from) - from);
}

class HolidaysToolTest : public InFreshDirectory {
 protected:
  ToolRun Import(const std::string &csv, const std::string &db = "SYCFHOLS.DB") {
    WriteFile("rows.csv", csv);
    return RunTool({"holidays", "import", "rows.csv", "--db", db});
  }
};

struct GoodFile {
  const char *what;
  std::string csv;
  Rows rows;  // HOLDATE|DESCRIPTION|HOLSTAT in key order, "" for NULL
};

TEST_F(HolidaysToolTest, ImportWritesEveryRowOfAGoodFile) {
  const GoodFile cases[] = {
      {"header, quoting, both date forms, blanks and CRLF",
       "date,description,status\r\n"
       "2024-12-25,Christmas Day,W\r\n"
       "\r\n"
       "1/1/2024,\"New Year, the first\",W\r\n"
       "2024-12-28,\"Saturday \"\"holiday\"\"\",\r\n"
       "  2024-05-01 , Labour Day ,\tW \r\n"
       "2024-10-03,\"Two\nlines\",W\n",
       {"2024-01-01|New Year, the first|W", "2024-05-01|Labour Day|W", "2024-10-03|Two\nlines|W",
        "2024-12-25|Christmas Day|W", "2024-12-28|Saturday \"holiday\"|"}},
      {"byte-order mark, no header, no final line break",
       "\xEF\xBB\xBF"
       "2024-3-9,x,W",
       {"2024-03-09|x|W"}},
      {"quoted header", "\"Date\",\"Name\",\"Status\"\n12/31/2030,\"\",\"\"\n", {"2030-12-31||"}},
      {"a status of one character beyond ASCII",
       "2024-01-01,x,\xC3\x9C\n",
       {"2024-01-01|x|\xC3\x9C"}},
      {"a header alone", "date,description,status\n", {}},
  };
  for (const GoodFile &c : cases) {
    const ToolRun run = Import(c.csv);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << Shown(run);
    EXPECT_EQ(run.err, "") << c.what;
    EXPECT_TRUE(Contains(run.out, std::to_string(c.rows.size()) + " holiday")) << c.what << run.out;
    EXPECT_EQ(ReadHolidayTable("SYCFHOLS.DB"), c.rows) << c.what;
    EXPECT_EQ(DirectoryEntries(dir()), (Rows{"SYCFHOLS.DB", "rows.csv"})) << c.what;
  }
}

TEST_F(HolidaysToolTest, EmptyStatusIsStoredAsNoValue) {
  ASSERT_EQ(Import("2024-12-28,Saturday,\n2024-12-29,Sunday,\"\"\n").exitCode, 0);
  EXPECT_EQ(QueryText("SYCFHOLS.DB", "SELECT count(*) FROM SYCFHOLS WHERE HOLSTAT IS NULL"), "2");
}

struct BadFile {
  const char *what;
  std::string csv;
  int line;
  std::string problem;
};

TEST_F(HolidaysToolTest, BadLineIsReportedByNumberAndNothingIsWritten) {
  const BadFile cases[] = {
      {"two fields", "2024-01-01,New Year\n", 1,
       "expected 3 fields (date, description, status), found 2"},
      {"four fields", "date,description,status\n2024-01-01,a,W,x\n", 2, "found 4"},
      {"no such day", "2024-01-01,a,W\n2023-02-29,b,W\n", 2,
       "\"2023-02-29\" is not a date: February 2023 has no day 29"},
      {"no such month", "2024-13-01,a,W\n", 1, "there is no month 13"},
      {"another date form", "25.12.2024,a,W\n", 1, "write it as YYYY-MM-DD or M/D/YYYY"},
      {"a two-digit year", "1/1/24,a,W\n", 1, "four-digit year"},
      {"a five-digit year", "10000-01-01,a,W\n", 1, "four-digit year"},
      {"no date", "2024-01-01,a,W\n,b,W\n", 2, "the date is missing"},
      {"a long status", "2024-01-01,a,WW\n", 1, "the status \"WW\" is longer than one character"},
      {"a date twice", "2024-01-01,a,W\n\n1/1/2024,b,W\n", 3,
       "the date 2024-01-01 is already on line 1"},
      {"an unclosed quote", "2024-01-01,a,W\n2024-01-02,\"b,W\n2024-01-03,c,W\n", 2,
       "a quoted field is not closed"},
      {"text after a closing quote", "2024-01-01,\"a\"b,W\n", 1, "text follows the closing quote"},
      {"a quote inside a plain field", "2024-01-01,a \"b\",W\n", 1,
       "a quote inside a field that does not begin with one"},
      {"a line break inside quotes counts as a line",
       "2024-01-01,\"two\nlines\",W\n2024-02-30,b,W\n", 3, "February 2024 has no day 30"},
      {"a header after the first line", "2024-01-01,a,W\ndate,description,status\n", 2,
       "\"date\" is not a date"},
  };
  ASSERT_EQ(Import("2024-06-06,kept,W\n").exitCode, 0);
  const auto table = FileBytes("SYCFHOLS.DB");
  for (const BadFile &c : cases) {
    const ToolRun run = Import(c.csv);
    EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << Shown(run);
    EXPECT_TRUE(Contains(LineMessage(run.err, c.line), c.problem)) << c.what << "\n" << Shown(run);
    EXPECT_TRUE(Contains(run.err, "1 bad line in rows.csv")) << c.what << "\n" << Shown(run);
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(FileBytes("SYCFHOLS.DB"), table) << c.what;
    EXPECT_EQ(DirectoryEntries(dir()), (Rows{"SYCFHOLS.DB", "rows.csv"})) << c.what;
  }
}

TEST_F(HolidaysToolTest, EveryBadLineOfAFileIsReported) {
  const ToolRun run = Import("2024-01-01,a,WW\n2024-01-02,b,W\nfoo,c,W\n2024-01-02,d,W\n");
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(LineMessage(run.err, 1), "\"WW\"")) << Shown(run);
  EXPECT_EQ(LineMessage(run.err, 2), "") << Shown(run);
  EXPECT_TRUE(Contains(LineMessage(run.err, 3), "\"foo\" is not a date")) << Shown(run);
  EXPECT_TRUE(Contains(LineMessage(run.err, 4), "already on line 2")) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "3 bad lines in rows.csv")) << Shown(run);
  EXPECT_EQ(DirectoryEntries(dir()), Rows{"rows.csv"});
}

TEST_F(HolidaysToolTest, ImportReplacesTheWholeTable) {
  ASSERT_EQ(Import("2024-01-01,a,W\n2024-01-02,b,W\n2024-01-03,c,W\n").exitCode, 0);
  ASSERT_EQ(Import("2025-01-01,d,W\n").exitCode, 0);
  EXPECT_EQ(ReadHolidayTable("SYCFHOLS.DB"), Rows{"2025-01-01|d|W"});
}

TEST_F(HolidaysToolTest, ImportThatCannotReadOrWriteFailsAndLeavesNothing) {
  ToolRun run = RunTool({"holidays", "import", "absent.csv"});
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "cannot read absent.csv: No such file or directory")) << Shown(run);

  run = Import("2024-01-01,a,W\n", "no-such-dir/SYCFHOLS.DB");
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "cannot write no-such-dir/SYCFHOLS.DB")) << Shown(run);

  std::filesystem::create_directory("taken");
  run = Import("2024-01-01,a,W\n", "taken");
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "cannot write taken")) << Shown(run);
  EXPECT_EQ(DirectoryEntries(dir()), (Rows{"rows.csv", "taken"}));
  EXPECT_TRUE(std::filesystem::is_empty("taken"));
}

struct Refused {
  const char *what;
  std::string db;
  std::string reason;
};

TEST_F(HolidaysToolTest, ImportReplacesNothingButADatabaseOrAMissingFile) {
  WriteFile("notes.txt", "my notes\n");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  std::vector<Refused> cases = {
      {"a text file", "notes.txt", "it is not an SQLite database, so it is not replaced"},
      {"the file being imported", "rows.csv", "it is rows.csv, the file being imported"},
      {"a FIFO", "pipe", "it is a FIFO, not a table file"},
  };
  // A device of the test's own, never the system's: a faulty import run as root would
  // replace it. Only root may make one.
  Rows entries{"notes.txt", "pipe", "rows.csv"};
  if (mknod("device", S_IFCHR | 0666, makedev(1, 3)) == 0) {
    cases.push_back({"a device", "device", "it is a device, not a table file"});
    entries.insert(entries.begin(), "device");
  }
  for (const Refused &c : cases) {
    const ToolRun run = Import("2024-01-01,a,W\n", c.db);
    EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << Shown(run);
    EXPECT_EQ(run.err, "pelmira: holidays: cannot write " + c.db + ": " + c.reason + "\n")
        << c.what;
    EXPECT_EQ(FileBytes("notes.txt"), "my notes\n") << c.what;
    EXPECT_EQ(FileBytes("rows.csv"), "2024-01-01,a,W\n") << c.what;
    EXPECT_TRUE(std::filesystem::is_fifo("pipe")) << c.what;
    EXPECT_EQ(DirectoryEntries(dir()), entries) << c.what;
  }
}

TEST_F(HolidaysToolTest, ImportReplacesADatabaseAnEmptyFileAndWhatALinkLeadsTo) {
  RunSql("other.db", "CREATE TABLE T (X)");
  WriteFile("empty.db", "");
  ASSERT_EQ(Import("2024-01-01,a,W\n", "target.db").exitCode, 0);
  std::filesystem::create_symlink("target.db", "link.db");
  for (const char *db : {"other.db", "empty.db", "link.db"}) {
    const ToolRun run = Import("2025-01-01,b,W\n", db);
    EXPECT_EQ(run.exitCode, 0) << db << "\n" << Shown(run);
    EXPECT_EQ(ReadHolidayTable(db), Rows{"2025-01-01|b|W"}) << db;
  }
  EXPECT_TRUE(std::filesystem::is_symlink("link.db"));
  EXPECT_EQ(ReadHolidayTable("target.db"), Rows{"2025-01-01|b|W"});
}

TEST_F(HolidaysToolTest, ImportKeepsTheModeOfTheFileItReplaces) {
  for (const mode_t mode : {0600, 0640, 0644, 0664}) {
    ASSERT_EQ(Import("2024-01-01,a,W\n").exitCode, 0);
    ASSERT_EQ(chmod("SYCFHOLS.DB", mode), 0);
    const ToolRun run = Import("2025-01-01,b,W\n");
    ASSERT_EQ(run.exitCode, 0) << Shown(run);
    struct stat st {};
    ASSERT_EQ(stat("SYCFHOLS.DB", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode);
    EXPECT_EQ(st.st_uid, getuid());
  }
}

TEST_F(HolidaysToolTest, ImportSummaryThatCannotBeWrittenFails) {
  WriteFile("rows.csv", "2024-01-01,a,W\n");
  const ToolRun run = RunTool({"holidays", "import", "rows.csv"}, {.output_path = "/dev/full"});
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_EQ(run.err, "pelmira: cannot write the output: No space left on device\n");
  EXPECT_EQ(ReadHolidayTable("SYCFHOLS.DB"), Rows{"2024-01-01|a|W"}) << "the table is written";
}

TEST_F(HolidaysToolTest, LeftoversOfKilledImportsAreListedAndRemovedButNotALiveImportsFile) {
  ASSERT_EQ(Import("2024-01-01,a,W\n").exitCode, 0);
  WriteFile(".SYCFHOLS.DB.import-dead01", "half a table");
  WriteFile(".SYCFHOLS.DB.import-dead01-journal", "its journal");
  WriteFile(".SYCFHOLS.DB.import-dead02-journal", "a journal alone");
  WriteFile(".SYCFHOLS.DB.import-live01", "being written");
  WriteFile(".OTHER.DB.import-dead03", "another table's");
  // A live import holds its file's lock until it ends.
  const int live = open(".SYCFHOLS.DB.import-live01", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(flock(live, LOCK_EX), 0);

  const ToolRun list = RunTool({"holidays", "list"});
  EXPECT_EQ(list.exitCode, 0) << Shown(list);
  EXPECT_EQ(list.out, "date,description,status\n2024-01-01,a,W\n");
  EXPECT_EQ(list.err,
            "pelmira: holidays: note: 2 files left by interrupted imports lie beside SYCFHOLS.DB "
            "(.SYCFHOLS.DB.import-dead01, .SYCFHOLS.DB.import-dead02-journal); the next import "
            "removes them\n");

  const ToolRun run = Import("2025-01-01,b,W\n");
  EXPECT_EQ(run.exitCode, 0) << Shown(run);
  EXPECT_EQ(DirectoryEntries(dir()), (Rows{".OTHER.DB.import-dead03", ".SYCFHOLS.DB.import-live01",
                                           "SYCFHOLS.DB", "rows.csv"}));
  // Once its import has ended, the file is a leftover like the others.
  close(live);
  EXPECT_TRUE(Contains(RunTool({"holidays", "list"}).err, "1 file left by an interrupted import"));
  ASSERT_EQ(Import("2025-01-01,b,W\n").exitCode, 0);
  EXPECT_EQ(RunTool({"holidays", "list"}).err, "");
}

TEST_F(HolidaysToolTest, ImportRefusesAFileThatIsNotTextAndOverlongLines) {
  using namespace std::string_literals;
  ASSERT_EQ(Import("2024-06-06,kept,W\n").exitCode, 0);
  const auto table = FileBytes("SYCFHOLS.DB");
  const std::string wide(64 << 10, 'x');
  const BadFile cases[] = {
      {"zeros", std::string(1 << 20, '\0'), 0,
       "it is not a text file: it holds a NUL byte at byte 1"},
      {"a NUL after text", "2024-01-01,a,W\n2024-01-02,b\0,W\n"s, 0,
       "it is not a text file: it holds a NUL byte at byte 28"},
      {"a line over 64 KiB", "2024-01-01,a,W\n2024-01-02," + wide + ",W\n", 0,
       "line 2 is longer than 64 KiB"},
      {"an endless line", std::string(1 << 20, 'x'), 0, "line 1 is longer than 64 KiB"},
  };
  for (const BadFile &c : cases) {
    const ToolRun run = Import(c.csv);
    EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << Shown(run);
    EXPECT_TRUE(Contains(run.err, "pelmira: holidays: cannot read rows.csv: " + c.problem))
        << c.what << "\n"
        << Shown(run);
    EXPECT_EQ(FileBytes("SYCFHOLS.DB"), table) << c.what;
  }
  // A line of exactly 64 KiB is still read.
  const std::string longest = "2024-01-02," + std::string((64 << 10) - 13, 'x') + ",W";
  ASSERT_EQ(longest.size(), 64u << 10);
  const ToolRun run = Import(longest + "\n");
  EXPECT_EQ(run.exitCode, 0) << Shown(run);
}

TEST_F(HolidaysToolTest, DefaultTableIsTheOneTheLibraryReads) {
  WriteFile("rows.csv", "1995-06-20,a,W\n1995-06-21,b,\n");
  const ToolRun run = RunTool({"holidays", "import", "rows.csv"});
  ASSERT_EQ(run.exitCode, 0) << Shown(run);
  EXPECT_TRUE(Contains(run.out, "2 holidays written to SYCFHOLS.DB")) << run.out;
  struct stat st {};
  ASSERT_EQ(stat("SYCFHOLS.DB", &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "as readable as any file the user makes";

  Client client;
  ASSERT_EQ(
      client.Call("liWorkDays", {DateArg(1995, 6, 19), DateArg(1995, 6, 23), LogicalArg(true)}),
      PELMIRA_OK);
  EXPECT_EQ(client.result.as.longint, 4);
}

TEST_F(HolidaysToolTest, ListPrintsTheTableInDateOrderAsCsvThatImportReadsBack) {
  WriteHolidayTable("SYCFHOLS.DB", {{"2024-12-26", "Boxing Day", "W"},
                                    {"2024-01-01", "New Year, \"the first\"", "W"},
                                    {"2024-05-01", " padded ", std::nullopt},
                                    {"2024-03-29", "Two\nlines", ""}});
  const ToolRun run = RunTool({"holidays", "list"});
  ASSERT_EQ(run.exitCode, 0) << Shown(run);
  EXPECT_EQ(run.out,
            "date,description,status\n"
            "2024-01-01,\"New Year, \"\"the first\"\"\",W\n"
            "2024-03-29,\"Two\nlines\",\n"
            "2024-05-01,\" padded \",\n"
            "2024-12-26,Boxing Day,W\n");
  EXPECT_EQ(run.err, "");

  WriteFile("listed.csv", run.out);
  ASSERT_EQ(RunTool({"holidays", "import", "listed.csv", "--db=copy.db"}).exitCode, 0);
  EXPECT_EQ(ReadHolidayTable("copy.db"), ReadHolidayTable("SYCFHOLS.DB"));
}

TEST_F(HolidaysToolTest, ListShowsControlCharactersAndImportReadsThemBack) {
  using namespace std::string_literals;
  WriteHolidayTable("SYCFHOLS.DB", {{"2024-01-01", "cut\0here"s, "W"},
                                    {"2024-01-02", "\x1B[2J\rbell\a", "\x01"},
                                    {"2024-01-03", "tab\tdel\x7F, \\x41 and C:\\dir", ""}});
  const ToolRun run = RunTool({"holidays", "list"});
  ASSERT_EQ(run.exitCode, 0) << Shown(run);
  EXPECT_EQ(run.out,
            "date,description,status\n"
            "2024-01-01,cut\\x00here,W\n"
            "2024-01-02,\\x1B[2J\\x0Dbell\\x07,\\x01\n"
            "2024-01-03,\"tab\\x09del\\x7F, \\x5Cx41 and C:\\dir\",\n");

  WriteFile("listed.csv", run.out);
  const ToolRun back = RunTool({"holidays", "import", "listed.csv", "--db=copy.db"});
  ASSERT_EQ(back.exitCode, 0) << Shown(back);
  EXPECT_EQ(ReadHolidayTable("copy.db"), ReadHolidayTable("SYCFHOLS.DB"));
}

TEST_F(HolidaysToolTest, MessagesShowTheControlCharactersOfWhatTheyEcho) {
  const ToolRun bad = Import("2024-01-0\x1B[2J1,a,W\n2024-01-02,a,W\x07\n");
  EXPECT_EQ(bad.exitCode, 1) << Shown(bad);
  EXPECT_TRUE(Contains(LineMessage(bad.err, 1), "\"2024-01-0\\x1B[2J1\" is not a date"))
      << Shown(bad);
  EXPECT_TRUE(Contains(LineMessage(bad.err, 2), "the status \"W\\x07\"")) << Shown(bad);
  const ToolRun usage = RunTool({"holidays", "\x1B]0;title\x07"});
  EXPECT_EQ(usage.exitCode, 2) << Shown(usage);
  EXPECT_TRUE(Contains(usage.err, "unknown command \"\\x1B]0;title\\x07\"")) << Shown(usage);
  for (const ToolRun &run : {bad, usage})
    EXPECT_EQ(run.err.find_first_of("\x1B\x07"), std::string::npos) << Shown(run);
}

TEST_F(HolidaysToolTest, ListOfAFileThatIsNoHolidayTableFails) {
  ToolRun run = RunTool({"holidays", "list"});
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "cannot open SYCFHOLS.DB: there is no such file")) << Shown(run);
  EXPECT_TRUE(DirectoryEntries(dir()).empty()) << "list must not create the table";

  WriteFile("text.db", "date,description,status\n");
  run = RunTool({"holidays", "list", "--db", "text.db"});
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "text.db is not a holiday table")) << Shown(run);

  RunSql("other.db", "CREATE TABLE HOLIDAYS (HOLDATE TEXT)");
  run = RunTool({"holidays", "list", "--db", "other.db"});
  EXPECT_EQ(run.exitCode, 1) << Shown(run);
  EXPECT_TRUE(Contains(run.err, "other.db is not a holiday table: it holds no table SYCFHOLS"))
      << Shown(run);
  EXPECT_EQ(run.out, "");
}

TEST_F(HolidaysToolTest, ListReadsOnlyATableAndWritesNothingBesideIt) {
  ASSERT_EQ(mkfifo("pipe.db", 0600), 0);
  RunSql("view.db",
         "CREATE VIEW SYCFHOLS AS SELECT '2024-01-01' AS HOLDATE, 'a' AS DESCRIPTION, "
         "'W' AS HOLSTAT");
  for (const auto &[db, problem] :
       {std::pair<std::string, std::string>{"pipe.db", "it is not a regular file"},
        {"view.db", "SYCFHOLS is not a table (its type is view)"}}) {
    const ToolRun run = RunTool({"holidays", "list", "--db", db});
    EXPECT_EQ(run.exitCode, 1) << Shown(run);
    EXPECT_EQ(run.err, "pelmira: holidays: " + db + " is not a holiday table: " + problem + "\n");
    EXPECT_EQ(run.out, "");
  }

  WriteHolidayTable("wal.db", {{"2024-01-01", "a", "W"}});
  RunSql("wal.db", "PRAGMA journal_mode = WAL");
  const auto entries = DirectoryEntries(dir());
  const ToolRun run = RunTool({"holidays", "list", "--db", "wal.db"});
  EXPECT_EQ(run.exitCode, 0) << Shown(run);
  EXPECT_EQ(run.out, "date,description,status\n2024-01-01,a,W\n");
  EXPECT_EQ(DirectoryEntries(dir()), entries);
}

struct Usage {
  std::vector<std::string> args;
  std::string problem;
};

TEST_F(HolidaysToolTest, UsageErrorsSayWhatIsWrong) {
  const Usage cases[] = {
      {{}, "say import or list"},
      {{"remove"}, "unknown command \"remove\": the commands are import and list"},
      {{"import"}, "import needs the CSV file to read"},
      {{"import", "a.csv", "b.csv"}, "import reads one file, not 2"},
      {{"list", "a.csv"}, "list takes no file; name the table with --db PATH"},
      {{"list", "--force"}, "unknown option --force"},
      {{"list", "--db"}, "--db needs a PATH"},
      {{"list", "--db="}, "--db needs a PATH"},
      {{"list", "--db", "a", "--db", "b"}, "--db is given twice"},
  };
  for (const Usage &c : cases) {
    std::vector<std::string> args{"holidays"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << c.problem << "\n" << Shown(run);
    EXPECT_EQ(run.err, "pelmira: holidays: " + c.problem + " (see pelmira holidays --help)\n")
        << Shown(run);
  }
  EXPECT_TRUE(DirectoryEntries(dir()).empty());
}

TEST_F(HolidaysToolTest, HelpExplainsBothCommands) {
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"holidays", "--help"}, {"holidays", "import", "-h"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << Shown(run);
    EXPECT_TRUE(Contains(run.out, "pelmira holidays import FILE.csv [--db PATH]")) << run.out;
    EXPECT_TRUE(Contains(run.out, "pelmira holidays list [--db PATH]")) << run.out;
    EXPECT_TRUE(Contains(run.out, "SYCFHOLS.DB")) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace workdays_test
