// The table cursor over SQLite.
//
// The database is opened read-only and never created. Identifiers are quoted and the
// compared value is bound, so no text from a file name or a caller becomes SQL.
#include "host/values/tcursor.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <utility>

#include "host/values/files.h"
#include "host/values/sqlite_handles.h"
#include "host/values/sqlite_reading.h"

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

// The work one Open or Scan may take, a lock's wait included.
constexpr std::chrono::milliseconds kWorkLimit{500};
constexpr int kProgressSteps = 1000;  // virtual machine steps between looks at the clock

bool Exists(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

long long SizeOf(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

}  // namespace

bool TCursor::Open(const std::string &tableFile, const std::vector<std::string> &fields) {
  return Open(tableFile, std::filesystem::path(tableFile).stem().string(), fields);
}

bool TCursor::Open(const std::string &file, const std::string &table,
                   const std::vector<std::string> &fields) {
  Close();
  trouble_ = Trouble::kNone;
  problem_.clear();
  table_ = table;
  name_ = file;
  path_ = ResolveFileName(file);
  // Taken before the open: a file swapped in between then reads as changed, never the reverse.
  file_ = IdOf(path_);
  std::string problem;
  if (const Trouble trouble = sqlite::OpenToRead(path_, db_, immutable_, problem);
      trouble != Trouble::kNone)
    return Fail(trouble, std::move(problem));
  state_ = StateOf(path_);
  sqlite3_busy_handler(db_, &OnBusy, this);
  sqlite3_progress_handler(db_, kProgressSteps, &OnProgress, this);
  StartWork();
  if (const Trouble trouble = sqlite::CheckTable(db_, table_, problem); trouble != Trouble::kNone)
    return Fail(trouble, std::move(problem));
  // The fields as the table spells them, and its key.
  Statement info = Prepare(db_, "SELECT name, pk FROM pragma_table_info(?1, 'main')");
  if (!info || sqlite3_bind_text(info.get(), 1, table_.data(), static_cast<int>(table_.size()),
                                 SQLITE_TRANSIENT) != SQLITE_OK)
    return FailOnSqlite(sqlite3_errcode(db_));
  int rc;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    columns_.emplace_back(ColumnText(info.get(), 0));
    if (sqlite3_column_int(info.get(), 1) == 1) order_ = columns_.back();
  }
  info.reset();
  if (rc != SQLITE_DONE) return FailOnSqlite(rc);
  for (const std::string &field : fields)
    if (std::none_of(columns_.begin(), columns_.end(),
                     [&](const std::string &c) { return SameIgnoringCase(c, field); }))
      return Fail(Trouble::kNotATable, "the table " + table_ + " has no field " + field);
  version_ = Prepare(db_, "PRAGMA data_version").release();
  working_ = false;
  dataVersion_ = DataVersion();
  lockMet_ = false;
  return true;
}

bool TCursor::Fail(Trouble trouble, std::string problem) {
  Close();
  Note(trouble, std::move(problem));
  return false;
}

bool TCursor::FailOnSqlite(int rc) {
  NoteSqlite(rc);
  Close();
  return false;
}

void TCursor::Note(Trouble trouble, std::string problem) {
  trouble_ = trouble;
  problem_ = std::move(problem);
  lockMet_ = trouble == Trouble::kLocked;
}

void TCursor::NoteSqlite(int rc) {
  std::string problem;
  const Trouble trouble = sqlite::TroubleOf(db_, rc, problem);
  Note(trouble, std::move(problem));
}

void TCursor::StartWork() const {
  deadline_ = std::chrono::steady_clock::now() + kWorkLimit;
  working_ = true;
}

// Waits for a writer's lock in short steps until the work's deadline, unless the last call
// met the lock already: a lock that outlived one wait is not waited for on every call.
int TCursor::OnBusy(void *cursor, int) {
  const auto *self = static_cast<const TCursor *>(cursor);
  if (!self->working_ || self->lockMet_ || std::chrono::steady_clock::now() >= self->deadline_)
    return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return 1;
}

int TCursor::OnProgress(void *cursor) {
  const auto *self = static_cast<const TCursor *>(cursor);
  return self->working_ && std::chrono::steady_clock::now() >= self->deadline_ ? 1 : 0;
}

TCursor::FileId TCursor::IdOf(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

TCursor::FileState TCursor::StateOf(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Changes whenever another connection commits to the file (SQLite's data_version), and -1 when
// it cannot be read, so that an unreadable file counts as changed. A writer's lock leaves the
// version as it was: the check never waits.
long long TCursor::DataVersion() const {
  if (!version_) return -1;
  const int rc = sqlite3_step(version_);
  const long long version = rc == SQLITE_ROW             ? sqlite3_column_int64(version_, 0)
                            : (rc & 0xFF) == SQLITE_BUSY ? dataVersion_
                                                         : -1;
  sqlite3_reset(version_);
  return version;
}

// For a file read as immutable: whether a writer has come since, which creates the -shm file
// or changes the file itself.
bool TCursor::WriterAppeared() const {
  return Exists(path_ + "-shm") || SizeOf(path_ + "-wal") > 0 || !(StateOf(path_) == state_);
}

bool TCursor::Changed() const {
  if (!db_) return true;
  FileId now = IdOf(name_);  // the exact name first: ResolveFileName would stat it again
  if (now == FileId{}) now = IdOf(ResolveFileName(name_));
  if (now == FileId{} || !(now == file_)) return true;
  working_ = false;
  return immutable_ ? WriterAppeared() : DataVersion() != dataVersion_;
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
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (i) sql += ", ";
    sql += Quoted(column(read[i]));
  }
  if (read.empty()) sql += "NULL";
  sql += " FROM " + Quoted(table_) + " WHERE " + Quoted(column(field)) + " = ?1 ORDER BY " +
         (order_.empty() ? std::string("rowid") : Quoted(order_));
  StartWork();
  Statement stmt = Prepare(db_, sql);
  auto unreadable = [&]() -> Failure {
    NoteSqlite(sqlite3_errcode(db_));
    return Failure("the table " + table_ + " cannot be read: " + problem_);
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
  working_ = false;
  sqlite3_finalize(version_);
  version_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  table_.clear();
  name_.clear();
  path_.clear();
  file_ = {};
  immutable_ = false;
  state_ = {};
  dataVersion_ = 0;
  order_.clear();
  columns_.clear();
}

}  // namespace host
