// Writers of the result texts that the command line prints.
//
//   Date      YYYY-MM-DD, the year of at least four digits: 0095-01-01, 10000-01-01
//   Time      HH:MM:SS, then .mmm when the milliseconds are not 0: 14:30:00, 09:05:00.250
//   Number    the shortest text that reads back to the same double: 0.1, 1e+20
//   SmallInt, LongInt  plain digits: -12
//   Logical   true or false
//   String    as it is
//   a blank value, or no value at all (None), writes nothing: an empty line.
#pragma once

#include <cstddef>

#include "cli/output.h"
#include "pelmira.h"

namespace cli {

// Room that WriteScalar needs at most.
inline constexpr std::size_t kMaxScalarText = 32;

// Writes the text of a value other than a String at `out`, which has room for
// kMaxScalarText characters, and returns the end of what it wrote.
char *WriteScalar(const pelmira_value &value, char *out);

// Writes a value's text; a String escaped as Output::PutEscaped does when `escape`.
void PutValue(Output &out, const pelmira_value &value, bool escape);

}  // namespace cli
