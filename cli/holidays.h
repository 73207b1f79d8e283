// `pelmira holidays import FILE.csv [--db PATH]` and `pelmira holidays list [--db PATH]`:
// the one writer and a reader of the holiday table.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Runs the holidays command with the words after "holidays"; returns the exit code
// (0 done, 1 failed, 2 usage error) after writing output and messages.
int RunHolidays(const std::vector<std::string> &args);

}  // namespace cli
