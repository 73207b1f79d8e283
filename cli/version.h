// Which library the program calls, and its version: a program built against one header may
// load a newer or an older library.
#pragma once

#include "pelmira_loader.h"

namespace cli {

// Prints "libpelmira VERSION (PATH)" for the file that `api` was loaded from; a library
// from before pelmira_libversion is "of unknown version". Returns the exit status.
int PrintLibraryVersion(const pelmira_loader::EntryPoints &api);

}  // namespace cli
