// `pelmira holidays import FILE.csv [--db PATH]` and `pelmira holidays list [--db PATH]`:
// the one writer and a reader of the holiday table.
//
// The table is an SQLite file holding the table SYCFHOLS with the text columns HOLDATE
// (YYYY-MM-DD, the primary key), DESCRIPTION and HOLSTAT (at most one character). Import
// reads CSV lines date,description,status and replaces the whole file only when every line
// is good: it builds the new table in a temporary file beside the target and renames it over
// the target at the end, so a bad line or a failed write leaves the old table as it was.
// List prints the table in date order as CSV that import reads back.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// Runs the holidays command with the words after "holidays"; returns the exit status
// (kExitDone, kExitFailed or kExitUsage of commands.h) after writing output and messages.
int RunHolidays(const std::vector<std::string> &args);

// The same, writing results to `out` and messages to `err`.
int RunHolidays(const std::vector<std::string> &args, std::FILE *out, std::FILE *err);

}  // namespace cli
