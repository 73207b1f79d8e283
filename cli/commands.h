// The commands of the pelmira program, each returning its exit status.
#pragma once

#include <string>

#include "cli/record_text.h"
#include "pelmira_loader.h"

namespace cli {

// Exit statuses, as --help states them.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // a routine or batch line failed; no library; I/O
inline constexpr int kExitUsage = 2;   // unknown routine, wrong count, unreadable argument

// What the options of a routine call or a batch ask for.
struct CallOptions {
  const char *holidays = nullptr;  // the holiday file; null keeps the library's default
  bool quiet = false;              // the library's boxes are not shown
  bool strict = false;             // a blank result counts as a failure
  Format format = Format::kText;   // of the batch's answers
};

// Opens the library with `host` and names its holiday file `holidays` (null keeps the
// library's default). Null, with `error` saying why, when either step fails.
pelmira *OpenLibrary(const pelmira_loader::EntryPoints &api, const pelmira_host &host,
                     const char *holidays, std::string &error);

// Calls `routine` with `args` (`count` of them) and prints its result on one line.
int RunOne(const pelmira_loader::EntryPoints &api, const CallOptions &options, const char *routine,
           char *const *args, int count);

// Answers ROUTINE<TAB>ARG... lines from `input` (a file name, or "-" for standard input),
// one output line each in options.format, on one opening of the library.
int RunBatch(const pelmira_loader::EntryPoints &api, const CallOptions &options, const char *input);

// Prints the catalogue, one routine a line, in `format`: in text its signature, a tab and its
// summary, and the extra routines follow under their heading.
int RunList(const pelmira_loader::EntryPoints &api, Format format);

}  // namespace cli
