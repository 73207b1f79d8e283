// The host that the command line offers the library: its boxes go to standard error.
#pragma once

#include "cli/output.h"
#include "pelmira.h"

namespace cli {

// A host that writes each box as "Title: text" and a line break to standard error. What
// `pending` (standard output's buffer, or nullptr) holds is written out first, so that on a
// terminal a box follows the results of the lines before it.
pelmira_host BoxesToStandardError(Output *pending);

}  // namespace cli
