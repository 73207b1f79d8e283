// The holiday table file: an SQLite file holding the table SYCFHOLS with the text columns
// HOLDATE (YYYY-MM-DD, the primary key), DESCRIPTION and HOLSTAT. Reads a holiday from a CSV
// record, replaces the whole file by a table of holidays, and reads a table back in date order.
#pragma once

#include <map>
#include <string>

#include "cli/csv.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cli {

struct Holiday {
  std::string date;  // YYYY-MM-DD
  std::string description;
  std::string status;
  long line = 0;  // of the CSV file
};

// Why a record is not a holiday, or "".
std::string ReadHoliday(const Record &record, Holiday &holiday);

// Whether the record is a header: its first field begins with a letter.
bool IsHeader(const Record &record);

// Replaces the file `target` by a table of `holidays`, built in a temporary file beside it
// and renamed over it at the end; returns why it could not, or "". On failure the target is
// as it was and the temporary file is gone.
//
// Only a missing file or an SQLite database is replaced, never `source` (the file the
// holidays were read from): a text file, a directory, a FIFO or a device is refused. A link
// is followed, and the file it leads to replaced. The new file keeps the mode of the one it
// replaces, and its owner and group where the system lets the user keep them. Temporary
// files that killed imports left beside the target are removed first.
std::string ReplaceTable(const std::string &target, const std::string &source,
                         const std::map<std::string, Holiday> &holidays);

// Reads the holidays of a table file in date order: Open, then Select, then Next to the end.
class TableReader {
 public:
  TableReader() = default;
  TableReader(const TableReader &) = delete;
  TableReader &operator=(const TableReader &) = delete;
  ~TableReader();

  // Opens the file `path` to read it, as the library does: only a regular file that is an
  // SQLite database, and nothing written beside it. Returns why it cannot, or "".
  std::string Open(const std::string &path);
  // Starts reading the file's table, when it has one of type table; returns why it holds
  // none, or "".
  std::string Select();
  // Whether Open or Select failed because the file is not a holiday table.
  bool NotATable() const { return notATable_; }
  // The next holiday, or false at the end of the table or when it cannot be read further.
  bool Next(Holiday &holiday);
  // Why Next stopped before the end, or "".
  const std::string &Problem() const { return problem_; }

 private:
  sqlite3 *db_ = nullptr;
  sqlite3_stmt *stmt_ = nullptr;
  bool notATable_ = false;
  std::string problem_;
};

}  // namespace cli
