#include "tests/sqlite/sql_connection.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sqlite_test {

SqlConnection::SqlConnection(const std::string &path) {
  EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
  // The C call alone: load_extension() stays off in SQL, as SQLite advises.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr);
  EXPECT_EQ(Load(), "");
}

SqlConnection::~SqlConnection() {
  EXPECT_EQ(sqlite3_close(db_), SQLITE_OK) << sqlite3_errmsg(db_);
}

std::string SqlConnection::Load() {
  char *error = nullptr;
  if (sqlite3_load_extension(db_, PELMIRA_SQLITE_EXTENSION, nullptr, &error) == SQLITE_OK)
    return "";
  std::string message = error ? error : "(no message)";
  sqlite3_free(error);
  return message;
}

std::string Answer(sqlite3_stmt *stmt, int i) {
  std::ostringstream os;
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
      return "NULL";
    case SQLITE_INTEGER:
      os << "INTEGER " << sqlite3_column_int64(stmt, i);
      return os.str();
    case SQLITE_FLOAT:
      os.precision(17);
      os << "REAL " << sqlite3_column_double(stmt, i);
      return os.str();
    case SQLITE_TEXT:
      return std::string("TEXT ") + reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
    default:
      return "BLOB";
  }
}

std::string SqlConnection::Eval(const std::string &sql) {
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    return std::string("error: ") + sqlite3_errmsg(db_);
  const int rc = sqlite3_step(stmt);
  std::string answer = rc == SQLITE_ROW    ? Answer(stmt, 0)
                       : rc == SQLITE_DONE ? "no row"
                                           : std::string("error: ") + sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  return answer;
}

void SqlConnection::Exec(const std::string &sql) {
  char *error = nullptr;
  EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << sql << ": " << (error ? error : "");
  sqlite3_free(error);
}

}  // namespace sqlite_test
