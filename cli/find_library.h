// Finding the routine library for the command line: the command line never links it, so
// that it runs against whichever build it is pointed at.
#pragma once

#include <string>
#include <string_view>

#include "pelmira_loader.h"

namespace cli {

// Loads into `module` the library from the first place that names one: `path` (from
// --library; empty when not given), else $PELMIRA_LIBRARY, else libpelmira.so.1 or
// libpelmira.so beside the executable, else in ../lib from it. A path without a "/" names a
// file in the working directory. On failure returns false with `error` saying what was tried
// and why.
bool FindLibrary(std::string_view path, pelmira_loader::PelmiraModule &module, std::string &error);

}  // namespace cli
