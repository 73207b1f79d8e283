// Opening an SQLite file to read one table of it, and nothing more, whatever lies behind the
// name: for the table cursor and for the holidays tool's listing.
//
// Only a regular file is opened (a FIFO or a device would block the open or never end), and
// only one that begins as an SQLite database does. Nothing is written beside it: a WAL
// database whose -shm file is absent has no live writer, and is opened as immutable, since
// SQLite would otherwise create its -wal and -shm files; with a -shm file it is opened
// read-only and sees a live writer's commits. A table is read only when it is of type table:
// a view may recurse without end.
#pragma once

#include <sqlite3.h>

#include <string>

namespace host::sqlite {

// Why a file or its table cannot be read.
enum class Trouble {
  kNone,
  kNoFile,     // there is no such file
  kNotATable,  // not a regular file, not an SQLite database, or without the table or a field
  kDamaged,    // the database cannot be read, or not within the time allowed
  kLocked,     // a writer holds it
};

// Opens the file `path` for reading into `db` (null on failure), `immutable` saying how;
// returns the trouble, with `problem` in words ("it is not a regular file" ...).
Trouble OpenToRead(const std::string &path, sqlite3 *&db, bool &immutable, std::string &problem);

// Whether `db` holds a table named `table` (case aside), an object of type table; returns the
// trouble, with `problem` in words ("it holds no table SYCFHOLS" ...).
Trouble CheckTable(sqlite3 *db, const std::string &table, std::string &problem);

// The trouble behind SQLite's result code `rc` on `db`, with `problem` in words.
Trouble TroubleOf(sqlite3 *db, int rc, std::string &problem);

}  // namespace host::sqlite
