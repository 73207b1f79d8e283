// Finding the routine library for the command line: the command line never links it, so
// that it runs against whichever build it is pointed at.
#pragma once

#include <string>
#include <string_view>

#include "pelmira_loader.h"

namespace cli {

// Where the installed program's library lies: the install library directory as seen from
// the install program directory ("../lib/x86_64-linux-gnu"), which holds in a DESTDIR or a
// moved tree as well, and as an absolute path ("/usr/lib/x86_64-linux-gnu").
struct InstallPlaces {
  const char *libdir_from_bindir;
  const char *libdir;
};

// Loads into `module` the library from the first place that names one: `path` (from
// --library; empty when not given), else $PELMIRA_LIBRARY, else libpelmira.so.1 or
// libpelmira.so beside the executable, in ../lib from it, in the install library directory
// (`install`), else libpelmira.so.1 as the system's search finds it. A path without a "/"
// names a file in the working directory. On failure returns false with `error` saying what
// was tried and why.
bool FindLibrary(std::string_view path, const InstallPlaces &install,
                 pelmira_loader::PelmiraModule &module, std::string &error);

}  // namespace cli
