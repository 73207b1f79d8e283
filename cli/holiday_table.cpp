#include "cli/holiday_table.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "cli/import_files.h"
#include "host/values/ascii.h"
#include "host/values/grammar.h"
#include "host/values/holiday_schema.h"
#include "host/values/sqlite_handles.h"
#include "host/values/sqlite_reading.h"

namespace cli {

namespace {

// Reads a date written YYYY-MM-DD or M/D/YYYY into YYYY-MM-DD; returns why it cannot, or "".
// "2024-12-25" and "12/25/2024" read; "25.12.2024", "12/25/24" and "2023-02-29" are refused.
std::string ReadDate(const std::string &text, std::string &iso) {
  namespace grammar = host::grammar;
  if (text.empty()) return "the date is missing";
  const grammar::DateReading r = grammar::ReadDate(text, grammar::kHolidayFileDates);
  if (r.fault == grammar::DateFault::kNoSuchDay)
    return "\"" + text + "\" is not a date: " + grammar::DateProblem(r);
  if (r.fault != grammar::DateFault::kNone)
    return "\"" + text + "\" is not a date: write it as YYYY-MM-DD or M/D/YYYY, with a " +
           "four-digit year";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", r.year, r.month, r.day);
  iso = buf;
  return {};
}

// Characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t Characters(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

namespace schema = host::holiday_schema;
using host::sqlite::ColumnText;
using host::sqlite::Quoted;

std::string DbError(sqlite3 *db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

// Writes `holidays` as a new table into the existing empty file `path`; returns why it
// could not, or "".
std::string WriteTable(const std::string &path, const std::map<std::string, Holiday> &holidays) {
  sqlite3 *raw = nullptr;
  const int rc =
      sqlite3_open_v2(host::sqlite::FilePath(path).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  host::sqlite::Database db(raw);
  if (rc != SQLITE_OK) return DbError(db.get());
  const std::string table = Quoted(schema::kTableName), holDate = Quoted(schema::kHolDate),
                    description = Quoted(schema::kDescription), holStat = Quoted(schema::kHolStat);
  const std::string create = "CREATE TABLE " + table + " (" + holDate +
                             " TEXT NOT NULL PRIMARY KEY, " + description + " TEXT, " + holStat +
                             " TEXT);BEGIN;";
  if (sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return DbError(db.get());
  host::sqlite::Statement stmt =
      host::sqlite::Prepare(db.get(), "INSERT INTO " + table + " (" + holDate + ", " + description +
                                          ", " + holStat + ") VALUES (?1, ?2, ?3)");
  if (!stmt) return DbError(db.get());
  for (const auto &[date, h] : holidays) {
    sqlite3_reset(stmt.get());
    sqlite3_bind_text(stmt.get(), 1, h.date.data(), static_cast<int>(h.date.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 2, h.description.data(), static_cast<int>(h.description.size()),
                      SQLITE_STATIC);
    if (h.status.empty())
      sqlite3_bind_null(stmt.get(), 3);  // a holiday with no status
    else
      sqlite3_bind_text(stmt.get(), 3, h.status.data(), static_cast<int>(h.status.size()),
                        SQLITE_STATIC);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) return DbError(db.get());
  }
  stmt.reset();
  if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return DbError(db.get());
  if (sqlite3_close(db.release()) != SQLITE_OK) return "the file could not be closed";
  return {};
}

constexpr char kSqliteHeader[] = "SQLite format 3";  // and its NUL: the first 16 bytes

// Whether the regular file `path` begins as an SQLite database does; an empty file holds
// nothing to lose and counts as one. Sets `why` when it cannot be read.
bool HoldsDatabase(const std::string &path, std::string &why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::string("cannot read it to check that it is a database: ") + std::strerror(errno);
    return false;
  }
  char header[sizeof kSqliteHeader] = {};
  const ssize_t n = ::read(fd, header, sizeof header);
  ::close(fd);
  if (n < 0) {
    why = std::string("cannot read it to check that it is a database: ") + std::strerror(errno);
    return false;
  }
  return n == 0 || (n == sizeof header && std::memcmp(header, kSqliteHeader, sizeof header) == 0);
}

// What kind of file `st` is, for a refusal: "a directory", "a FIFO" ...
const char *Kind(const struct stat &st) {
  if (S_ISDIR(st.st_mode)) return "a directory";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return "not a regular file";
}

// Finds the file to replace for `target` (a link followed) and its status (all zero when it
// does not exist yet); returns why it must not be replaced, or "".
std::string CheckTarget(const std::string &target, const std::string &source, std::string &path,
                        struct stat &st) {
  path = target;
  if (char *real = realpath(target.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  st = {};
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return std::string("cannot check what it is: ") + std::strerror(errno);
  }
  if (!S_ISREG(st.st_mode)) return std::string("it is ") + Kind(st) + ", not a table file";
  struct stat from {};
  if (stat(source.c_str(), &from) == 0 && from.st_dev == st.st_dev && from.st_ino == st.st_ino)
    return "it is " + source + ", the file being imported";
  std::string why;
  if (!HoldsDatabase(path, why))
    return why.empty() ? "it is not an SQLite database, so it is not replaced" : why;
  return {};
}

// Gives the new file `fd` the mode, owner and group of the file `old` it replaces, or when
// there is none the mode of a new file. A group that cannot be kept takes the group's permissions
// with it, so that no other group gains access.
void KeepModeAndOwner(int fd, const struct stat &old) {
  if (old.st_ino == 0) {
    // mkstemp makes the file private; a new table is as readable as any file the user makes.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return;
  }
  mode_t mode = old.st_mode & 0777;
  if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
    mode &= ~static_cast<mode_t>(070);
  fchmod(fd, mode);
}

}  // namespace

std::string ReadHoliday(const Record &record, Holiday &holiday) {
  if (!record.problem.empty()) return record.problem;
  if (record.fields.size() != 3)
    return "expected 3 fields (date, description, status), found " +
           std::to_string(record.fields.size());
  if (std::string problem = ReadDate(record.fields[0], holiday.date); !problem.empty())
    return problem;
  holiday.description = record.fields[1];
  holiday.status = record.fields[2];
  if (Characters(holiday.status) > 1)
    return "the status \"" + holiday.status + "\" is longer than one character";
  return {};
}

bool IsHeader(const Record &record) {
  if (!record.problem.empty() || record.fields.empty() || record.fields[0].empty()) return false;
  return host::ascii::IsLetter(record.fields[0][0]);
}

std::string ReplaceTable(const std::string &target, const std::string &source,
                         const std::map<std::string, Holiday> &holidays) {
  std::string path;
  struct stat old {};
  if (std::string refused = CheckTarget(target, source, path, old); !refused.empty())
    return refused;
  RemoveStaleImportFiles(path);
  ImportFile temp;
  if (std::string problem = temp.Create(path); !problem.empty()) return problem;
  KeepModeAndOwner(temp.fd(), old);
  std::string problem = WriteTable(temp.path(), holidays);
  if (problem.empty() && std::rename(temp.path().c_str(), path.c_str()) != 0)
    problem = std::string("cannot put the new table in its place: ") + std::strerror(errno);
  if (!problem.empty()) {
    std::remove(temp.path().c_str());
    std::remove((temp.path() + "-journal").c_str());
  }
  return problem;
}

TableReader::~TableReader() {
  sqlite3_finalize(stmt_);
  sqlite3_close_v2(db_);
}

std::string TableReader::Open(const std::string &path) {
  using host::sqlite::Trouble;
  std::string problem;
  bool immutable = false;
  const Trouble trouble = host::sqlite::OpenToRead(path, db_, immutable, problem);
  notATable_ = trouble == Trouble::kNotATable;
  return trouble == Trouble::kNone ? std::string() : problem;
}

std::string TableReader::Select() {
  using host::sqlite::Trouble;
  std::string problem;
  const Trouble trouble = host::sqlite::CheckTable(db_, schema::kTableName, problem);
  notATable_ = trouble == Trouble::kNotATable;
  if (trouble != Trouble::kNone) return problem;
  const std::string holDate = Quoted(schema::kHolDate);
  const std::string select = "SELECT " + holDate + ", " + Quoted(schema::kDescription) + ", " +
                             Quoted(schema::kHolStat) + " FROM " + Quoted(schema::kTableName) +
                             " ORDER BY " + holDate;
  sqlite3_prepare_v2(db_, select.c_str(), -1, &stmt_, nullptr);
  notATable_ = !stmt_;
  return stmt_ ? std::string() : DbError(db_);
}

bool TableReader::Next(Holiday &holiday) {
  const int step = sqlite3_step(stmt_);
  if (step == SQLITE_ROW) {
    holiday.date = ColumnText(stmt_, 0);
    holiday.description = ColumnText(stmt_, 1);
    holiday.status = ColumnText(stmt_, 2);
    return true;
  }
  if (step != SQLITE_DONE) problem_ = DbError(db_);
  return false;
}

}  // namespace cli
