#include "tests/workdays/holiday_fixture.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/values/civil.h"

namespace workdays_test {

namespace fs = std::filesystem;

std::string Iso(int days) {
  const auto c = host::civil::CivilFromDays(days);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", c.year, c.month, c.day);
  return buf;
}

void InFreshDirectory::SetUp() {
  previous_ = fs::current_path();
  std::string name = (fs::temp_directory_path() / "workdays-XXXXXX").string();
  ASSERT_NE(mkdtemp(name.data()), nullptr) << name;
  dir_ = name;
  fs::current_path(dir_);
}

void InFreshDirectory::TearDown() {
  fs::current_path(previous_);
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

namespace {

struct Db {
  explicit Db(const fs::path &path) {
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
      ADD_FAILURE() << path << ": " << sqlite3_errmsg(db);
  }
  ~Db() { sqlite3_close(db); }
  sqlite3 *db = nullptr;
};

void Bind(sqlite3_stmt *stmt, int i, const std::optional<std::string> &value) {
  if (value)
    sqlite3_bind_text(stmt, i, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(stmt, i);
}

}  // namespace

void RunSql(const fs::path &path, const std::string &sql) {
  Db db(path);
  char *error = nullptr;
  if (sqlite3_exec(db.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    ADD_FAILURE() << sql << ": " << (error ? error : "?");
  sqlite3_free(error);
}

void WriteHolidayTable(const fs::path &path, const std::vector<HolidayRow> &rows) {
  fs::remove(path);
  RunSql(path, "CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT, HOLSTAT TEXT)");
  Db db(path);
  sqlite3_stmt *stmt = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db.db, "INSERT INTO SYCFHOLS VALUES (?1, ?2, ?3)", -1, &stmt, nullptr),
      SQLITE_OK);
  for (const HolidayRow &row : rows) {
    Bind(stmt, 1, row.holDate);
    Bind(stmt, 2, row.description);
    Bind(stmt, 3, row.holStat);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db.db);
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
}

std::vector<std::string> ReadHolidayTable(const fs::path &path) {
  std::vector<std::string> rows;
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << path << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT HOLDATE, DESCRIPTION, HOLSTAT FROM SYCFHOLS ORDER BY HOLDATE",
                         -1, &stmt, nullptr) != SQLITE_OK)
    ADD_FAILURE() << path << ": " << sqlite3_errmsg(db);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < 3; ++i) {
      const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
      row += (i ? "|" : "") + std::string(text ? text : "", sqlite3_column_bytes(stmt, i));
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

std::string QueryText(const fs::path &path, const std::string &sql) {
  Db db(path);
  sqlite3_stmt *stmt = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.db);
  else if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
    text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  return text;
}

std::optional<std::string> FileBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::vector<std::string> DirectoryEntries(const fs::path &dir) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace workdays_test
