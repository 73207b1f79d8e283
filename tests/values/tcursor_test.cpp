#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/values/tcursor.h"
#include "tests/values/failure_of.h"
#include "tests/values/scratch_dir.h"

namespace host {
namespace {

using values_test::ExpectRefused;
using values_test::ScratchDir;
namespace fs = std::filesystem;

const std::vector<std::string> kFields = {"HOLDATE", "DESCRIPTION", "HOLSTAT"};

void MakeDatabase(const std::string &path, const std::string &sql) {
  sqlite3 *db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char *error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Rows stored out of key order, so that a scan in storage order shows.
constexpr const char *kHolidays = R"(
  CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT, HOLSTAT TEXT);
  INSERT INTO SYCFHOLS VALUES ('1995-12-25', 'Christmas Day', 'W');
  INSERT INTO SYCFHOLS VALUES ('1995-01-01', 'New Year''s Day', 'W');
  INSERT INTO SYCFHOLS VALUES ('1995-07-04', NULL, 'W');
  INSERT INTO SYCFHOLS VALUES ('1995-05-29', '', 'X');
  INSERT INTO SYCFHOLS VALUES ('1995-02-14', 'St Valentine', 'x');
)";

using Records = std::vector<std::vector<std::string>>;

// The records a scan visits, a blank field written as "<blank>".
Records ScanAll(TCursor &cursor, std::string_view field, std::string_view value,
                const std::vector<std::string> &read) {
  Records records;
  cursor.Scan(field, value, read, [&](const std::vector<String> &record) {
    std::vector<std::string> row;
    for (const String &s : record) row.push_back(s.IsAssigned() ? s.value() : "<blank>");
    records.push_back(row);
  });
  return records;
}

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TCursor, ScansMatchingRecordsInKeyOrder) {
  ScratchDir dir;
  MakeDatabase("SYCFHOLS.DB", kHolidays);
  TCursor cursor;
  ASSERT_TRUE(cursor.Open("SYCFHOLS.DB", kFields));
  EXPECT_EQ(ScanAll(cursor, "HOLSTAT", "W", {"HOLDATE", "DESCRIPTION"}),
            (Records{{"1995-01-01", "New Year's Day"},
                     {"1995-07-04", "<blank>"},
                     {"1995-12-25", "Christmas Day"}}));
  EXPECT_EQ(ScanAll(cursor, "holstat", "X", {"Description", "holdate"}),
            (Records{{"", "1995-05-29"}}))
      << "field names match without regard to case; values do not";
  EXPECT_TRUE(ScanAll(cursor, "HOLSTAT", "Z", {"HOLDATE"}).empty());
  EXPECT_EQ(ScanAll(cursor, "HOLSTAT", "W", {}).size(), 3u);
}

TEST(TCursor, ValuesAndNamesNeverBecomeSql) {
  ScratchDir dir;
  MakeDatabase("A\"B.DB", R"(CREATE TABLE "A""B" (K TEXT PRIMARY KEY, "V""1" TEXT);
                             INSERT INTO "A""B" VALUES ('k1', 'W');
                             INSERT INTO "A""B" VALUES ('k2', 'W'' OR ''1''=''1');)");
  TCursor cursor;
  ASSERT_TRUE(cursor.Open("A\"B.DB", {"K", "V\"1"}));
  EXPECT_EQ(ScanAll(cursor, "V\"1", "W' OR '1'='1", {"K"}), (Records{{"k2"}}));
  EXPECT_EQ(ScanAll(cursor, "V\"1", "W", {"K"}), (Records{{"k1"}}));
  ExpectRefused({"field K; DROP", "the table A\"B has no field K\" = 1; --", true},
                [&] { ScanAll(cursor, "K\" = 1; --", "x", {"K"}); });
}

TEST(TCursor, OpenFailsOnAMissingFileAndCreatesNone) {
  ScratchDir dir;
  TCursor cursor;
  EXPECT_FALSE(cursor.Open("SYCFHOLS.DB", kFields));
  EXPECT_FALSE(fs::exists("SYCFHOLS.DB"));
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
  ExpectRefused({"scan after failed open", "the table is not open", true},
                [&] { ScanAll(cursor, "HOLSTAT", "W", {"HOLDATE"}); });
}

TEST(TCursor, OpenFailsOnFilesThatDoNotHoldTheTableAndLeavesThemAsTheyWere) {
  ScratchDir dir;
  ScratchDir::Write("TEXT.DB", "HOLDATE,DESCRIPTION,HOLSTAT\n1995-12-25,Christmas,W\n");
  ScratchDir::Write("EMPTY.DB", "");
  MakeDatabase("OTHER.DB", "CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY);");
  MakeDatabase("FIELDS.DB", "CREATE TABLE FIELDS (HOLDATE TEXT PRIMARY KEY, HOLSTAT TEXT);");
  fs::create_directory("DIR.DB");
  for (const char *name : {"TEXT.DB", "EMPTY.DB", "OTHER.DB", "FIELDS.DB", "DIR.DB"}) {
    const std::string before = fs::is_directory(name) ? "" : Bytes(name);
    const auto time = fs::last_write_time(name);
    TCursor cursor;
    EXPECT_FALSE(cursor.Open(name, kFields)) << name;
    EXPECT_EQ(fs::is_directory(name) ? "" : Bytes(name), before) << name;
    EXPECT_EQ(fs::last_write_time(name), time) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 5)
      << "no journal or other file left beside them";
}

TEST(TCursor, ReadingLeavesTheDatabaseUnchanged) {
  ScratchDir dir;
  MakeDatabase("SYCFHOLS.DB", kHolidays);
  const std::string before = Bytes("SYCFHOLS.DB");
  const auto time = fs::last_write_time("SYCFHOLS.DB");
  {
    TCursor cursor;
    ASSERT_TRUE(cursor.Open("sycfhols.db", kFields));
    ScanAll(cursor, "HOLSTAT", "W", kFields);
    cursor.Close();
    ASSERT_TRUE(cursor.Open("SYCFHOLS.DB", {"holdate"}));
  }
  EXPECT_EQ(Bytes("SYCFHOLS.DB"), before);
  EXPECT_EQ(fs::last_write_time("SYCFHOLS.DB"), time);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST(TCursor, TableOrderFollowsTheFirstKeyFieldOrTheRowsAsStored) {
  ScratchDir dir;
  MakeDatabase("KEYED.DB", R"(CREATE TABLE KEYED (V TEXT, A TEXT, B TEXT, PRIMARY KEY (B, A));
                              INSERT INTO KEYED VALUES ('1', 'a', 'z');
                              INSERT INTO KEYED VALUES ('1', 'b', 'y');
                              INSERT INTO KEYED VALUES ('2', 'q', 'q');
                              INSERT INTO KEYED VALUES ('1', 'c', 'x');)");
  MakeDatabase("PLAIN.DB", R"(CREATE TABLE PLAIN (V TEXT, A TEXT);
                              INSERT INTO PLAIN VALUES ('1', 'z');
                              INSERT INTO PLAIN VALUES ('1', 'a');
                              INSERT INTO PLAIN VALUES ('1', 'm');)");
  TCursor keyed, plain;
  ASSERT_TRUE(keyed.Open("KEYED.DB", {"V"}));
  EXPECT_EQ(ScanAll(keyed, "V", "1", {"A", "B"}), (Records{{"c", "x"}, {"b", "y"}, {"a", "z"}}));
  ASSERT_TRUE(plain.Open("PLAIN.DB", {"V", "A"}));
  EXPECT_EQ(ScanAll(plain, "V", "1", {"A"}), (Records{{"z"}, {"a"}, {"m"}}));
}

TEST(TCursor, AFailureInTheVisitorLeavesTheCursorUsable) {
  ScratchDir dir;
  MakeDatabase("SYCFHOLS.DB", kHolidays);
  TCursor cursor;
  ASSERT_TRUE(cursor.Open("SYCFHOLS.DB", kFields));
  ExpectRefused({"visitor throws", "stop", true}, [&] {
    cursor.Scan("HOLSTAT", "W", {"HOLDATE"},
                [](const std::vector<String> &) { throw Failure("stop"); });
  });
  EXPECT_EQ(ScanAll(cursor, "HOLSTAT", "X", {"HOLDATE"}), (Records{{"1995-05-29"}}));
  ExpectRefused({"unknown field", "the table SYCFHOLS has no field HOLIDAY", true},
                [&] { ScanAll(cursor, "HOLSTAT", "W", {"HOLIDAY"}); });
}

}  // namespace
}  // namespace host
