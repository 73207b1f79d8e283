// The holiday table as liWorkDays and ynHolsArray meet it: absent, unreadable, without
// working-day records, changed between counts and reloaded. The library never creates or
// changes the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/pelmira_client.h"
#include "tests/workdays/holiday_fixture.h"

namespace workdays_test {
namespace {

using testing_support::Client;
using testing_support::DateArg;
using testing_support::LogicalArg;

constexpr const char *kTable = "SYCFHOLS.DB";

// Counts in June 1995: Friday 16 June to Friday 30 June, ten working days; the 18th is a
// Sunday, the 20th to 22nd are Tuesday to Thursday.
long long JuneCount(Client &client) {
  EXPECT_EQ(
      client.Call("liWorkDays", {DateArg(1995, 6, 16), DateArg(1995, 6, 30), LogicalArg(false)}),
      PELMIRA_OK)
      << client.errmsg();
  return client.result.as.longint;
}

bool LoadHolidays(Client &client) {
  EXPECT_EQ(client.Call("ynHolsArray", {}), PELMIRA_OK) << client.errmsg();
  EXPECT_EQ(client.result.type, PELMIRA_LOGICAL);
  return client.result.as.logical != 0;
}

void ExpectAdvisories(const Client &client, std::size_t count, const std::string &context) {
  ASSERT_EQ(client.boxes.size(), count) << context;
  for (const auto &box : client.boxes) {
    EXPECT_EQ(box.kind, PELMIRA_MSG_INFO) << context;
    EXPECT_EQ(box.title, "Advisory Notice") << context;
    EXPECT_EQ(box.text, "Holidays will not be calculated.") << context;
  }
}

// Why the client's last call could not load the table, "" when it could or did not try.
std::string Problem(const Client &client) {
  return pelmira_holiday_problem(client.lib());
}

using HolidayTableTest = InFreshDirectory;

TEST_F(HolidayTableTest, AbsentTableGivesTheAdvisoryOnEveryCountThatReachesIt) {
  Client client;
  EXPECT_EQ(JuneCount(client), 10);
  EXPECT_EQ(Problem(client), "there is no holiday table SYCFHOLS.DB");
  EXPECT_EQ(JuneCount(client), 10);
  ExpectAdvisories(client, 2, "two counts");
  // A count that is 0 from its dates alone never looks for holidays.
  ASSERT_EQ(
      client.Call("liWorkDays", {DateArg(1995, 6, 30), DateArg(1995, 6, 16), LogicalArg(true)}),
      PELMIRA_OK);
  EXPECT_EQ(client.result.as.longint, 0);
  EXPECT_EQ(Problem(client), "") << "a call that did not load";
  ExpectAdvisories(client, 2, "after a count of 0");
  EXPECT_FALSE(LoadHolidays(client));
  ExpectAdvisories(client, 2, "ynHolsArray shows no box of its own");
  EXPECT_TRUE(DirectoryEntries(dir()).empty()) << "the table must not be created";
  // A table that appears later is loaded by the next count.
  WriteHolidayTable(kTable, {{"1995-06-20", "a", "W"}});
  EXPECT_EQ(JuneCount(client), 9);
  ExpectAdvisories(client, 2, "once the table is there");
}

struct Unopenable {
  const char *what;
  std::function<void()> make;
  std::string problem;  // what pelmira_holiday_problem says after each count
};

TEST_F(HolidayTableTest, TableThatCannotBeOpenedCountsAsAbsentAndStaysUntouched) {
  const Unopenable cases[] = {
      {"a text file", [] { WriteFile(kTable, "HOLDATE,DESCRIPTION,HOLSTAT\n1995-06-20,x,W\n"); },
       "SYCFHOLS.DB is not a holiday table: it is not an SQLite database"},
      {"an empty file", [] { WriteFile(kTable, ""); },
       "SYCFHOLS.DB is not a holiday table: it is not an SQLite database"},
      {"a database without the table",
       [] { RunSql(kTable, "CREATE TABLE HOLIDAYS (HOLDATE TEXT, HOLSTAT TEXT)"); },
       "SYCFHOLS.DB is not a holiday table: it holds no table SYCFHOLS"},
      {"a table without HOLSTAT",
       [] {
         RunSql(kTable,
                "CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT);"
                "INSERT INTO SYCFHOLS VALUES ('1995-06-20', 'x')");
       },
       "SYCFHOLS.DB is not a holiday table: the table SYCFHOLS has no field HOLSTAT"},
      {"a table without HOLDATE",
       [] {
         RunSql(kTable,
                "CREATE TABLE SYCFHOLS (DAY TEXT PRIMARY KEY, DESCRIPTION TEXT, HOLSTAT TEXT);"
                "INSERT INTO SYCFHOLS VALUES ('1995-06-20', 'x', 'W')");
       },
       "SYCFHOLS.DB is not a holiday table: the table SYCFHOLS has no field HOLDATE"},
      {"a damaged database",
       [] {
         WriteHolidayTable(kTable, {{"1995-06-20", "x", "W"}});
         std::string bytes = *FileBytes(kTable);
         bytes.replace(100, 40, 40, '\xFF');  // the first page's b-tree header
         WriteFile(kTable, bytes);
       },
       "SYCFHOLS.DB is damaged: database disk image is malformed"},
  };
  for (const Unopenable &c : cases) {
    std::filesystem::remove(kTable);
    c.make();
    const auto before = FileBytes(kTable);
    const auto entries = DirectoryEntries(dir());
    Client client;
    EXPECT_FALSE(LoadHolidays(client)) << c.what;
    EXPECT_EQ(Problem(client), c.problem) << c.what;
    EXPECT_EQ(JuneCount(client), 10) << c.what;
    EXPECT_EQ(Problem(client), c.problem) << c.what;
    EXPECT_EQ(JuneCount(client), 10) << c.what;
    ExpectAdvisories(client, 2, c.what);
    EXPECT_EQ(FileBytes(kTable), before) << c.what;
    EXPECT_EQ(DirectoryEntries(dir()), entries) << c.what;
  }
}

TEST_F(HolidayTableTest, HostileFilesGiveTheAdvisoryRatherThanHanging) {
  const Unopenable cases[] = {
      {"a view that recurses without end",
       [] {
         RunSql(
             kTable,
             "CREATE VIEW SYCFHOLS AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
             "FROM r) SELECT '1995-06-20' AS HOLDATE, 'x' AS DESCRIPTION, 'W' AS HOLSTAT FROM r");
       },
       "SYCFHOLS.DB is not a holiday table: SYCFHOLS is not a table (its type is view)"},
      {"a FIFO", [] { ASSERT_EQ(mkfifo(kTable, 0600), 0); },
       "SYCFHOLS.DB is not a holiday table: it is not a regular file"},
      {"a directory", [] { std::filesystem::create_directory(kTable); },
       "SYCFHOLS.DB is not a holiday table: it is not a regular file"},
  };
  for (const Unopenable &c : cases) {
    std::filesystem::remove_all(kTable);
    c.make();
    Client client;
    EXPECT_EQ(JuneCount(client), 10) << c.what;
    EXPECT_EQ(Problem(client), c.problem) << c.what;
    EXPECT_EQ(JuneCount(client), 10) << c.what;
    EXPECT_FALSE(LoadHolidays(client)) << c.what;
    ExpectAdvisories(client, 2, c.what);
  }
}

TEST_F(HolidayTableTest, WalTableIsReadWithoutWritingBesideIt) {
  WriteHolidayTable(kTable, {{"1995-06-20", "a", ""}});
  RunSql(kTable, "PRAGMA journal_mode = WAL");
  const auto before = FileBytes(kTable);
  Client client;
  EXPECT_EQ(JuneCount(client), 10);
  EXPECT_EQ(JuneCount(client), 10);
  EXPECT_EQ(DirectoryEntries(dir()), std::vector<std::string>{kTable});
  EXPECT_EQ(FileBytes(kTable), before);
  // A writer that comes later is seen, and so is its commit once it has gone.
  RunSql(kTable, "UPDATE SYCFHOLS SET HOLSTAT = 'W'");
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(HolidayTableTest, WalTableSeesTheCommitsOfALiveWriter) {
  WriteHolidayTable(kTable, {{"1995-06-20", "a", ""}, {"1995-06-21", "b", ""}});
  RunSql(kTable, "PRAGMA journal_mode = WAL");
  sqlite3 *writer = nullptr;
  ASSERT_EQ(sqlite3_open(kTable, &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "SELECT count(*) FROM SYCFHOLS", nullptr, nullptr, nullptr),
            SQLITE_OK);
  Client client;
  EXPECT_EQ(JuneCount(client), 10);
  ASSERT_EQ(sqlite3_exec(writer, "UPDATE SYCFHOLS SET HOLSTAT = 'W' WHERE HOLDATE = '1995-06-21'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(JuneCount(client), 9);
  sqlite3_close(writer);
  EXPECT_TRUE(client.boxes.empty());
}

// A writer in another connection that holds the table's exclusive lock until it ends.
class LockingWriter {
 public:
  LockingWriter() {
    EXPECT_EQ(sqlite3_open(kTable, &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE; UPDATE SYCFHOLS SET DESCRIPTION = 'changing'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db_);
  }
  ~LockingWriter() { Release(); }
  void Release() {
    if (db_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3 *db_ = nullptr;
};

TEST_F(HolidayTableTest, LockedTableGivesTheAdvisoryUntilTheWriterHasFinished) {
  WriteHolidayTable(kTable, {{"1995-06-20", "a", "W"}});
  Client client;
  {
    LockingWriter writer;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(JuneCount(client), 10) << "count " << i;
      EXPECT_EQ(Problem(client), "SYCFHOLS.DB is locked: another program is writing it");
    }
    ExpectAdvisories(client, 5, "while the writer holds the table");
  }
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_EQ(Problem(client), "");
  ExpectAdvisories(client, 5, "once the writer has finished");
}

TEST_F(HolidayTableTest, BriefLockIsWaitedFor) {
  WriteHolidayTable(kTable, {{"1995-06-20", "a", "W"}});
  LockingWriter writer;
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    writer.Release();
  });
  Client client;
  EXPECT_EQ(JuneCount(client), 9);
  release.join();
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(HolidayTableTest, TableWithoutWorkingDayRecordsIsReadAgainOnEveryCount) {
  WriteHolidayTable(kTable, {{"1995-06-20", "lower case", "w"},
                             {"1995-06-21", "other", "X"},
                             {"1995-06-22", "empty", ""},
                             {"1995-06-23", "none", std::nullopt}});
  Client client;
  EXPECT_EQ(JuneCount(client), 10);
  // The next count sees a record marked since, and the one after that keeps the list.
  WriteHolidayTable(kTable, {{"1995-06-20", "marked", "W"}});
  EXPECT_EQ(JuneCount(client), 9);
  WriteHolidayTable(kTable, {{"1995-06-20", "unmarked", ""}});
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(HolidayTableTest, TableWithoutWorkingDayRecordsSeesAChangeMadeInPlace) {
  // The same file, changed by a writer's commit rather than replaced, between counts.
  WriteHolidayTable(kTable, {{"1995-06-20", "unmarked", ""}, {"1995-06-21", "other", "X"}});
  Client client;
  EXPECT_EQ(JuneCount(client), 10);
  EXPECT_EQ(JuneCount(client), 10);
  RunSql(kTable, "UPDATE SYCFHOLS SET HOLSTAT = 'W' WHERE HOLDATE = '1995-06-21'");
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(HolidayTableTest, WorkingDayRecordOnAWeekendIsDeducted) {
  WriteHolidayTable(kTable, {{"1995-06-18", "a Sunday", "W"}, {"1995-06-24", "a Saturday", ""}});
  Client client;
  EXPECT_EQ(JuneCount(client), 9);
}

TEST_F(HolidayTableTest, DateOnTwoRecordsIsDeductedTwice) {
  // The key is the text, so one date can stand on two records written differently.
  WriteHolidayTable(kTable, {{"1995-06-20", "a", "W"}, {"1995-6-20", "b", "W"}});
  Client client;
  EXPECT_EQ(JuneCount(client), 8);
}

TEST_F(HolidayTableTest, ReloadReplacesTheWholeList) {
  WriteHolidayTable(kTable,
                    {{"1995-06-20", "a", "W"}, {"1995-06-21", "b", "W"}, {"1995-06-22", "c", "W"}});
  Client client;
  EXPECT_EQ(JuneCount(client), 7);
  // A shorter table: its one record, and nothing left from the three before.
  WriteHolidayTable(kTable, {{"1995-06-29", "d", "W"}});
  EXPECT_EQ(JuneCount(client), 7) << "the list is kept until a reload";
  EXPECT_TRUE(LoadHolidays(client));
  EXPECT_EQ(JuneCount(client), 9);
  // A table without working-day records empties the list, so the next count reads again.
  WriteHolidayTable(kTable, {{"1995-06-29", "d", ""}});
  EXPECT_TRUE(LoadHolidays(client));
  EXPECT_EQ(JuneCount(client), 10);
  WriteHolidayTable(kTable, {{"1995-06-28", "e", "W"}});
  EXPECT_EQ(JuneCount(client), 9);
  // A reload that cannot open the table leaves the list as it was.
  std::filesystem::remove(kTable);
  EXPECT_FALSE(LoadHolidays(client));
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(HolidayTableTest, EmptyOrBadHolidayDateLiesInNoRange) {
  WriteHolidayTable(kTable, {{std::nullopt, "null", "W"},
                             {"", "empty", "W"},
                             {"not a date", "text", "W"},
                             {"1995-02-30", "no such day", "W"},
                             {"1995-06-21", "good", "W"}});
  Client client;
  ASSERT_EQ(client.Call("liWorkDays", {DateArg(1, 1, 1), DateArg(32767, 12, 31), LogicalArg(true)}),
            PELMIRA_OK)
      << client.errmsg();
  const int all = client.result.as.longint;
  EXPECT_EQ(JuneCount(client), 9);
  // The whole supported range holds 8 548 500 Monday-to-Friday dates; one good date is listed.
  EXPECT_EQ(all, 8548500 - 1);
  EXPECT_TRUE(client.boxes.empty());
}

TEST_F(HolidayTableTest, FileAndFieldNamesMatchWithoutRegardToCase) {
  RunSql("sycfhols.db",
         "CREATE TABLE sycfhols (holdate TEXT PRIMARY KEY, description TEXT, holstat TEXT);"
         "INSERT INTO sycfhols VALUES ('1995-06-20', 'x', 'W')");
  const auto before = FileBytes("sycfhols.db");
  Client client;
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_EQ(FileBytes("sycfhols.db"), before);
  EXPECT_EQ(DirectoryEntries(dir()), std::vector<std::string>{"sycfhols.db"});
}

TEST_F(HolidayTableTest, ClosingTheLibraryClosesATableKeptOpen) {
  // A table without "W" records stays open for the change check, until the opening ends.
  WriteHolidayTable(kTable, {{"1995-06-20", "a", ""}});
  auto descriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto before = descriptors();
  for (int i = 0; i < 20; ++i) {
    Client client;
    EXPECT_EQ(JuneCount(client), 10);
  }
  EXPECT_EQ(descriptors(), before);
}

TEST_F(HolidayTableTest, ReadingALoadedTableLeavesItsBytesAndDirectoryAsTheyWere) {
  WriteHolidayTable(kTable, {{"1995-06-20", "a", "W"}});
  const auto before = FileBytes(kTable);
  {
    Client client;
    EXPECT_TRUE(LoadHolidays(client));
    EXPECT_EQ(JuneCount(client), 9);
  }
  EXPECT_EQ(FileBytes(kTable), before);
  EXPECT_EQ(DirectoryEntries(dir()), std::vector<std::string>{kTable});
}

// pelmira_set_holidays: a file of any name holding the table SYCFHOLS, per opening.
TEST_F(HolidayTableTest, EachOpeningCountsWithTheFileItNamed) {
  std::filesystem::create_directory("calendars");
  WriteHolidayTable("calendars/one.db", {{"1995-06-20", "a", "W"}});
  WriteHolidayTable("calendars/two.db", {{"1995-06-21", "b", "W"}, {"1995-06-22", "c", "W"}});
  WriteHolidayTable(kTable, {{"1995-06-23", "default", "W"}});
  Client one, two, plain;
  ASSERT_EQ(pelmira_set_holidays(one.lib(), "calendars/one.db"), PELMIRA_OK);
  ASSERT_EQ(pelmira_set_holidays(two.lib(), (dir() / "calendars/two.db").c_str()), PELMIRA_OK);
  EXPECT_EQ(JuneCount(one), 9);
  EXPECT_EQ(JuneCount(two), 8);
  EXPECT_EQ(JuneCount(plain), 9) << "an opening that names no file reads SYCFHOLS.DB";
  EXPECT_EQ(JuneCount(one), 9) << "counts on other openings leave this one's list alone";
  for (const Client *c : {&one, &two, &plain}) EXPECT_TRUE(c->boxes.empty());
}

TEST_F(HolidayTableTest, NamingAFileAfterALoadForgetsTheLoadedList) {
  WriteHolidayTable("other.db", {{"1995-06-20", "a", "W"}, {"1995-06-21", "b", "W"}});
  WriteHolidayTable(kTable, {{"1995-06-23", "default", "W"}});
  Client client;
  EXPECT_EQ(JuneCount(client), 9);
  ASSERT_EQ(pelmira_set_holidays(client.lib(), "other.db"), PELMIRA_OK);
  EXPECT_EQ(JuneCount(client), 8);
  // The same file named again is read again, so a changed file is seen.
  WriteHolidayTable("other.db", {{"1995-06-20", "a", "W"}});
  EXPECT_EQ(JuneCount(client), 8) << "a loaded list is kept until it is forgotten";
  ASSERT_EQ(pelmira_set_holidays(client.lib(), "other.db"), PELMIRA_OK);
  EXPECT_EQ(JuneCount(client), 9);
  ASSERT_EQ(pelmira_set_holidays(client.lib(), nullptr), PELMIRA_OK);
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_TRUE(LoadHolidays(client));
  EXPECT_TRUE(client.boxes.empty());
  // A file that is not there is found so at the count, with the advisory, and no list stays.
  ASSERT_EQ(pelmira_set_holidays(client.lib(), "missing.db"), PELMIRA_OK);
  EXPECT_EQ(JuneCount(client), 10);
  EXPECT_EQ(Problem(client), "there is no holiday table missing.db");
  ExpectAdvisories(client, 1, "a named file that is absent");
  EXPECT_FALSE(LoadHolidays(client));
}

TEST_F(HolidayTableTest, SettingTheFileRefusesMisuseAndKeepsTheFileBefore) {
  WriteHolidayTable("other.db", {{"1995-06-20", "a", "W"}});
  EXPECT_EQ(pelmira_set_holidays(nullptr, "other.db"), PELMIRA_MISUSE);
  Client client;
  ASSERT_EQ(pelmira_set_holidays(client.lib(), "other.db"), PELMIRA_OK);
  EXPECT_EQ(client.errmsg(), "");
  EXPECT_EQ(pelmira_set_holidays(client.lib(), ""), PELMIRA_MISUSE);
  EXPECT_EQ(client.errmsg(), "pelmira_set_holidays: an empty path names no file");
  EXPECT_EQ(JuneCount(client), 9);
  EXPECT_TRUE(client.boxes.empty());
}

}  // namespace
}  // namespace workdays_test
