// A read-only cursor over one table of an SQLite database file.
//
// The host opened a table by its file name; here the file "NAME.DB" (resolved as in files.h)
// is an SQLite 3 database that holds a table NAME. The file is opened read-only and never
// created: a missing file, a file that is not an SQLite database and one without the table
// all make Open return False. Field names match without regard to case.
//
// Any file may lie behind the name, so the cursor opens it as sqlite_reading.h does (a regular
// file, a table, nothing written beside it) and bounds the work of each Open and each Scan to
// half a second. A writer's lock is waited for once: after a call that met one, calls give up
// at once on meeting it again, until one gets through.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/sqlite_reading.h"
#include "host/values/values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class TCursor {
 public:
  // Why the last Open or Scan failed.
  using Trouble = sqlite::Trouble;

  TCursor() = default;
  TCursor(const TCursor &) = delete;
  TCursor &operator=(const TCursor &) = delete;
  ~TCursor() { Close(); }

  // Opens the table of file `tableFile` ("SYCFHOLS.DB" opens table SYCFHOLS) and checks that
  // it has every field of `fields`. False when any of that fails.
  bool Open(const std::string &tableFile, const std::vector<std::string> &fields);
  // Opens table `table` of the file `file`, whatever the file is called: "cal/2025.db" and
  // "SYCFHOLS" open the table SYCFHOLS of cal/2025.db.
  bool Open(const std::string &file, const std::string &table,
            const std::vector<std::string> &fields);

  // Visits, in table order (the order of its key, the first field of its primary key), every
  // record whose field `field` equals `value`, and hands `visit` the record's `read` fields
  // as text, in that order; a field that holds no value reads as blank. Fails when the
  // cursor is not open or the table cannot be read.
  void Scan(std::string_view field, std::string_view value, const std::vector<std::string> &read,
            const std::function<void(const std::vector<String> &)> &visit);

  bool IsOpen() const { return db_ != nullptr; }
  // Why the last Open or Scan failed, kept after Close; kNone after a success.
  Trouble trouble() const { return trouble_; }
  // The trouble in words: "there is no such file", "another program is writing it" ...
  const std::string &problem() const { return problem_; }

  // Whether the table may read differently than when it was opened: its name now leads to
  // another file, or a writer has committed to the file since. Cheap enough for every call: a
  // stat and SQLite's data version, no scan, and no wait: a file that a writer holds locked
  // counts as unchanged. True when the cursor is not open.
  bool Changed() const;

  void Close();

 private:
  // The file behind the name, as at Open: the device and inode it was opened on.
  struct FileId {
    unsigned long long device = 0, inode = 0;
    bool operator==(const FileId &) const = default;
  };
  // The size and modification time of a file read as immutable, which a writer changes.
  struct FileState {
    long long size = -1, mtime = 0;
    bool operator==(const FileState &) const = default;
  };
  static FileId IdOf(const std::string &path);
  static FileState StateOf(const std::string &path);
  // Closes the cursor with the trouble noted; false.
  bool Fail(Trouble trouble, std::string problem);
  bool FailOnSqlite(int rc);
  void Note(Trouble trouble, std::string problem);
  void NoteSqlite(int rc);  // the trouble behind SQLite's result code `rc`
  void StartWork() const;
  static int OnBusy(void *cursor, int count);
  static int OnProgress(void *cursor);
  long long DataVersion() const;
  bool WriterAppeared() const;

  sqlite3 *db_ = nullptr;
  sqlite3_stmt *version_ = nullptr;  // PRAGMA data_version, prepared once per Open
  std::string name_;                 // as given to Open, resolved again by Changed
  std::string path_;                 // the file opened
  FileId file_;
  bool immutable_ = false;  // read as immutable: changes show in FileState only
  FileState state_;
  // The bounds of the work under way: its deadline, and whether a lock is worth waiting for.
  mutable std::chrono::steady_clock::time_point deadline_{};
  mutable bool working_ = false;
  bool lockMet_ = false;  // the last call met a lock; kept across Close
  Trouble trouble_ = Trouble::kNone;
  std::string problem_;
  long long dataVersion_ = 0;
  std::string table_;
  std::string order_;                 // the key field, or empty to order by row id
  std::vector<std::string> columns_;  // as the table spells them
};

}  // namespace host
