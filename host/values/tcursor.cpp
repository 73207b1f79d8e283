// The table cursor over SQLite.
//
// The database is opened read-only and never created. Identifiers are quoted and the
// compared value is bound, so no text from a file name or a caller becomes SQL.
#include "host/values/tcursor.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "host/values/files.h"
#include "host/values/sqlite_handles.h"

namespace host {

namespace {

using sqlite::ColumnText;
using sqlite::Prepare;
using sqlite::Quoted;
using sqlite::Statement;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

}  // namespace

bool TCursor::Open(const std::string &tableFile, const std::vector<std::string> &fields) {
  return Open(tableFile, std::filesystem::path(tableFile).stem().string(), fields);
}

bool TCursor::Open(const std::string &file, const std::string &table,
                   const std::vector<std::string> &fields) {
  Close();
  table_ = table;
  name_ = file;
  const std::string resolved = ResolveFileName(file);
  // Taken before the open: a file swapped in between then reads as changed, never the reverse.
  file_ = IdOf(resolved);
  const std::string path = sqlite::FilePath(resolved);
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
    columns_.emplace_back(ColumnText(info.get(), 0));
    if (sqlite3_column_int(info.get(), 1) == 1) order_ = columns_.back();
  }
  bool complete = rc == SQLITE_DONE && !columns_.empty();
  for (const std::string &field : fields)
    complete = complete && std::any_of(columns_.begin(), columns_.end(), [&](const std::string &c) {
                 return SameIgnoringCase(c, field);
               });
  if (!complete) Close();
  if (complete) {
    version_ = Prepare(db_, "PRAGMA data_version").release();
    dataVersion_ = DataVersion();
  }
  return complete;
}

TCursor::FileId TCursor::IdOf(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

// Changes whenever another connection commits to the file (SQLite's data_version), and -1 when
// it cannot be read, so that an unreadable file counts as changed.
long long TCursor::DataVersion() const {
  if (!version_) return -1;
  const long long version =
      sqlite3_step(version_) == SQLITE_ROW ? sqlite3_column_int64(version_, 0) : -1;
  sqlite3_reset(version_);
  return version;
}

bool TCursor::Changed() const {
  if (!db_) return true;
  FileId now = IdOf(name_);  // the exact name first: ResolveFileName would stat it again
  if (now == FileId{}) now = IdOf(ResolveFileName(name_));
  return now == FileId{} || !(now == file_) || DataVersion() != dataVersion_;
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
                      : String(std::string(ColumnText(stmt.get(), static_cast<int>(i))));
    visit(record);
  }
  if (rc != SQLITE_DONE) throw unreadable();
}

void TCursor::Close() {
  sqlite3_finalize(version_);
  version_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  table_.clear();
  name_.clear();
  file_ = {};
  dataVersion_ = 0;
  order_.clear();
  columns_.clear();
}

}  // namespace host
