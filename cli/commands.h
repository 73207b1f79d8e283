// The commands of the pelmira program, each returning its exit status.
#pragma once

#include <string>

#include "pelmira_loader.h"

namespace cli {

// Exit statuses, as --help states them.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // a routine or batch line failed; no library; I/O
inline constexpr int kExitUsage = 2;   // unknown routine, wrong count, unreadable argument

// Opens the library with `host` and names its holiday file `holidays` (null keeps the
// library's default). Null, with `error` saying why, when either step fails.
pelmira *OpenLibrary(const pelmira_loader::EntryPoints &api, const pelmira_host &host,
                     const char *holidays, std::string &error);

// Calls `routine` with `args` (`count` of them) and prints its result on one line; the
// holiday file as for OpenLibrary.
int RunOne(const pelmira_loader::EntryPoints &api, const char *holidays, const char *routine,
           char *const *args, int count);

// Answers ROUTINE<TAB>ARG... lines from standard input, one output line each, on one
// opening of the library.
int RunBatch(const pelmira_loader::EntryPoints &api, const char *holidays);

// Prints the catalogue, one signature a line, then the extra routines under their heading.
int RunList(const pelmira_loader::EntryPoints &api);

}  // namespace cli
