// A read-only cursor over one table of an SQLite database file.
//
// The host opened a table by its file name; here the file "NAME.DB" (resolved as in files.h)
// is an SQLite 3 database that holds a table NAME. The file is opened read-only and never
// created: a missing file, a file that is not an SQLite database and one without the table
// all make Open return False. Field names match without regard to case.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class TCursor {
 public:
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

  // Whether the table may read differently than when it was opened: its name now leads to
  // another file, or a writer has committed to the file since. Cheap enough for every call: a
  // stat and SQLite's data version, no scan. True when the cursor is not open.
  bool Changed() const;

  void Close();

 private:
  // The file behind the name, as at Open: the device and inode it was opened on.
  struct FileId {
    unsigned long long device = 0, inode = 0;
    bool operator==(const FileId &) const = default;
  };
  static FileId IdOf(const std::string &path);
  long long DataVersion() const;

  sqlite3 *db_ = nullptr;
  sqlite3_stmt *version_ = nullptr;  // PRAGMA data_version, prepared once per Open
  std::string name_;                 // as given to Open, resolved again by Changed
  FileId file_;
  long long dataVersion_ = 0;
  std::string table_;
  std::string order_;                 // the key field, or empty to order by row id
  std::vector<std::string> columns_;  // as the table spells them
};

}  // namespace host
