// Finding and opening the routine library by path, as any caller does: the command line
// never links it, so that it runs against whichever build it is pointed at.
#pragma once

#include <string>
#include <string_view>

#include "pelmira.h"

namespace cli {

// The library's entry points.
struct Api {
  pelmira *(*open)(const pelmira_host *host);
  void (*close)(pelmira *lib);
  int (*call)(pelmira *lib, const char *routine, const pelmira_value *args, int nargs,
              pelmira_value *result);
  const char *(*errmsg)(pelmira *lib);
  int (*routine_count)();
  const pelmira_routine *(*routine_at)(int i);
};

// Loads the library from the first place that names one: `path` (from --library; empty
// when not given), else $PELMIRA_LIBRARY, else libpelmira.so.1 or libpelmira.so beside the
// executable, else in ../lib from it. A path without a "/" names a file in the working
// directory, not one on the system's library search path. The library stays loaded until
// the process ends. On failure returns false with `error` saying what was tried and why.
bool LoadLibrary(std::string_view path, Api &api, std::string &error);

}  // namespace cli
