// The table cursor over SQLite.
//
// The database is opened read-only and never created. Identifiers are quoted and the
// compared value is bound, so no text from a file name or a caller becomes SQL.
#include "host/values/tcursor.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "host/values/files.h"

namespace host {

namespace {

struct Finalize {
  void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement Prepare(sqlite3 *db, const std::string &sql) {
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) !=
      SQLITE_OK)
    sqlite3_finalize(stmt), stmt = nullptr;
  return Statement(stmt);
}

std::string Quoted(std::string_view identifier) {
  std::string out = "\"";
  for (char c : identifier) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

std::string Text(sqlite3_stmt *stmt, int column) {
  const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

}  // namespace

bool TCursor::Open(const std::string &tableFile, const std::vector<std::string> &fields) {
  Close();
  std::filesystem::path path(ResolveFileName(tableFile));
  table_ = std::filesystem::path(tableFile).stem().string();
  // A relative name goes with "./" so that SQLite never takes it for a "file:" URI.
  if (path.is_relative()) path = std::filesystem::path(".") / path;
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // Reading the columns fails on a file that is not a database and gives none for a missing
  // table.
  Statement info = Prepare(db_, "SELECT name, pk FROM pragma_table_info(?1)");
  if (!info || sqlite3_bind_text(info.get(), 1, table_.data(), static_cast<int>(table_.size()),
                                 SQLITE_TRANSIENT) != SQLITE_OK) {
    Close();
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    columns_.push_back(Text(info.get(), 0));
    if (sqlite3_column_int(info.get(), 1) == 1) order_ = columns_.back();
  }
  bool complete = rc == SQLITE_DONE && !columns_.empty();
  for (const std::string &field : fields)
    complete = complete && std::any_of(columns_.begin(), columns_.end(), [&](const std::string &c) {
                 return SameIgnoringCase(c, field);
               });
  if (!complete) Close();
  return complete;
}

void TCursor::Scan(std::string_view field, std::string_view value,
                   const std::vector<std::string> &read,
                   const std::function<void(const std::vector<String> &)> &visit) {
  if (!db_) throw Failure("the table is not open");
  auto column = [&](std::string_view name) -> const std::string & {
    for (const std::string &c : columns_)
      if (SameIgnoringCase(c, name)) return c;
    throw Failure("the table " + table_ + " has no field " + std::string(name));
  };
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < read.size(); ++i) sql += (i ? ", " : "") + Quoted(column(read[i]));
  if (read.empty()) sql += "NULL";
  sql += " FROM " + Quoted(table_) + " WHERE " + Quoted(column(field)) + " = ?1 ORDER BY " +
         (order_.empty() ? std::string("rowid") : Quoted(order_));
  Statement stmt = Prepare(db_, sql);
  auto unreadable = [&]() -> Failure {
    return Failure("the table " + table_ + " cannot be read: " + sqlite3_errmsg(db_));
  };
  if (!stmt || sqlite3_bind_text(stmt.get(), 1, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT) != SQLITE_OK)
    throw unreadable();
  std::vector<String> record(read.size());
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    for (std::size_t i = 0; i < read.size(); ++i)
      record[i] = sqlite3_column_type(stmt.get(), static_cast<int>(i)) == SQLITE_NULL
                      ? String::Blank()
                      : String(Text(stmt.get(), static_cast<int>(i)));
    visit(record);
  }
  if (rc != SQLITE_DONE) throw unreadable();
}

void TCursor::Close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
  table_.clear();
  order_.clear();
  columns_.clear();
}

}  // namespace host
