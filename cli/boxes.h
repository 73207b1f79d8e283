// The host that the command line offers the library: its boxes go to standard error.
#pragma once

#include "cli/output.h"
#include "pelmira.h"
#include "pelmira_loader.h"

namespace cli {

// Where the boxes of one opening go. What `pending` (standard output's buffer, or nullptr)
// holds is written out before a box, so that on a terminal a box follows the results of the
// lines before it. Once `lib` is set, a box shown while its holiday table could not be loaded
// is followed by the reason, "pelmira: SYCFHOLS.DB is locked: ...", since the box's own text
// never says which case it is. In a batch, `line` numbers the input line that the box
// belongs to, and the box reads "line 3: Title: text". A `quiet` target shows nothing.
struct BoxTarget {
  Output *pending = nullptr;
  const pelmira_loader::EntryPoints *api = nullptr;
  pelmira *lib = nullptr;
  long long line = 0;
  bool quiet = false;
};

// A host that writes each box of `target` as "Title: text" and a line break to standard
// error; `target` must outlive the opening.
pelmira_host BoxesToStandardError(BoxTarget *target);

}  // namespace cli
