// An SQLite connection with the extension loaded, as a program that uses it holds one, and
// SQL answers written so that a test compares them as text: "TEXT 2024-02-29", "INTEGER 10",
// "REAL 1.5", "NULL", "error: daNewMonth: ...".
#pragma once

#include <sqlite3.h>

#include <string>

namespace sqlite_test {

class SqlConnection {
 public:
  // An in-memory database, or the file `path`; fails the test when the extension does not load.
  explicit SqlConnection(const std::string &path = ":memory:");
  ~SqlConnection();
  SqlConnection(const SqlConnection &) = delete;
  SqlConnection &operator=(const SqlConnection &) = delete;

  // Loads the extension (again); "" when it loaded, else SQLite's message.
  std::string Load();

  // The first column of the first row of `sql`, or the error of preparing or stepping it.
  std::string Eval(const std::string &sql);

  // Runs statements that return no rows; fails the test on an error.
  void Exec(const std::string &sql);

  sqlite3 *db() const { return db_; }

 private:
  sqlite3 *db_ = nullptr;
};

// Column `i` of the row `stmt` stands on, as SqlConnection::Eval writes it.
std::string Answer(sqlite3_stmt *stmt, int i);

}  // namespace sqlite_test
