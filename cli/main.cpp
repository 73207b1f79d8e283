// pelmira: calls the routines of the Pelmira library from the command line, one at a time
// or in a batch, and keeps the holiday table.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/control_text.h"
#include "cli/find_library.h"
#include "cli/holidays.h"
#include "cli/version.h"

namespace {

constexpr const char *kUsage =
    "usage: pelmira [--library PATH] [--holidays PATH] ROUTINE [ARG ...]\n"
    "       pelmira [--library PATH] [--holidays PATH] --batch\n"
    "       pelmira [--library PATH] --list\n"
    "       pelmira holidays import FILE.csv [--db PATH]\n"
    "       pelmira holidays list [--db PATH]\n"
    "       pelmira [--library PATH] --version\n"
    "       pelmira --help\n";

constexpr const char *kHelp =
    "\n"
    "Calls a routine of the Pelmira date and time library and prints its result on one line.\n"
    "\n"
    "Arguments are read by the routine's declared types (--list shows them):\n"
    "  Date      YYYY-MM-DD or M/D/YYYY, years 1 to 32767 as written (5/31/95 is the year 95)\n"
    "  Time      HH:MM[:SS[.mmm]] (24-hour) or h:mm[:ss] AM|PM\n"
    "  Number    decimal: -12.5, .5, 1e+20\n"
    "  SmallInt  whole number from -32768 to 32767; LongInt: 32-bit\n"
    "  Logical   true or false\n"
    "  String    as given\n"
    "An empty argument ('') is a blank value. Options come before the routine; every word\n"
    "after it is an argument, so negative numbers need no quoting.\n"
    "\n"
    "Results: Date YYYY-MM-DD; Time HH:MM:SS, with .mmm when the milliseconds are not 0;\n"
    "numbers as the shortest text that reads back to the same value; Logical true or false;\n"
    "String as it is. A blank result, or none, prints an empty line.\n"
    "\n"
    "  --batch         read ROUTINE<TAB>ARG<TAB>... lines from standard input and write one\n"
    "                  line for each: the result, or \"error: MESSAGE\". In these lines a line\n"
    "                  break is written \\n, a carriage return \\r, a backslash \\\\ and\n"
    "                  another control character \\xHH. A CR before a line's end is dropped.\n"
    "                  One opening of the library serves all.\n"
    "  --list          the catalogue, one routine a line: name(argName Type, ...) -> Type;\n"
    "                  then, after an empty line and the heading \"Extra calendar routines:\",\n"
    "                  the extra routines in the same form\n"
    "  --holidays PATH the holiday table that liWorkDays, ynHolsArray and the extra\n"
    "                  working-day routines read, a file that \"holidays import --db PATH\"\n"
    "                  wrote. Default: SYCFHOLS.DB in the working directory.\n"
    "  --library PATH  the library to open; a PATH without a \"/\" is a file in the working\n"
    "                  directory. Without it: $PELMIRA_LIBRARY, else libpelmira.so.1 or\n"
    "                  libpelmira.so beside this program, in ../lib from it, in the install\n"
    "                  library directory " MERIDANE_INSTALL_FULL_LIBDIR
    ",\n"
    "                  else libpelmira.so.1 as the system's library search finds it.\n"
    "  holidays        write (import) and read (list) the holiday table, by default\n"
    "                  SYCFHOLS.DB in the working directory\n"
    "  --version       this program's version, then the version and file of the library\n"
    "                  that it finds\n"
    "  --help\n"
    "\n"
    "Boxes that the library shows are written to standard error as \"Title: text\".\n"
    "\n"
    "Exit status: 0 done; 1 the routine failed (its message on standard error), a batch line\n"
    "gave an error, the library cannot be opened, or input or output failed; 2 a usage error\n"
    "(unknown routine or option, wrong count, an argument that cannot be read).\n";

int UsageError(const std::string &message) {
  std::fprintf(stderr, "pelmira: %s\n%s", cli::ShowControls(message).c_str(), kUsage);
  return cli::kExitUsage;
}

// Loads the library, or says on standard error why it cannot.
bool Load(std::string_view library, pelmira_loader::PelmiraModule &module) {
  static constexpr cli::InstallPlaces kInstalled{MERIDANE_LIBDIR_FROM_BINDIR,
                                                 MERIDANE_INSTALL_FULL_LIBDIR};
  std::string error;
  if (cli::FindLibrary(library, kInstalled, module, error)) return true;
  std::fprintf(stderr, "pelmira: %s\n", cli::ShowControls(error).c_str());
  return false;
}

int Run(int argc, char **argv) {
  enum class Mode { kCall, kBatch, kList } mode = Mode::kCall;
  bool version = false;
  std::string_view library;
  const char *holidays = nullptr;
  int i = 1;
  // Options end at the first word that is not one, so that "-1" after a routine is an
  // argument; no routine name starts with "-".
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") {
      ++i;
      break;
    }
    if (word == "--help" || word == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return cli::kExitDone;
    }
    if (word == "--version") {
      version = true;
      continue;
    }
    const Mode chosen = word == "--batch" ? Mode::kBatch : Mode::kList;
    if (word == "--batch" || word == "--list") {
      if (mode != Mode::kCall && mode != chosen)
        return UsageError("--batch and --list exclude each other");
      mode = chosen;
    } else if (word == "--library" || word.starts_with("--library=")) {
      if (word == "--library" && ++i == argc) return UsageError("--library needs a PATH");
      library = word == "--library" ? std::string_view(argv[i]) : word.substr(10);
      if (library.empty()) return UsageError("--library needs a PATH");
    } else if (word == "--holidays" || word.starts_with("--holidays=")) {
      if (holidays) return UsageError("--holidays is given twice");
      if (word == "--holidays" && ++i == argc) return UsageError("--holidays needs a PATH");
      holidays = word == "--holidays" ? argv[i] : argv[i] + 11;
      if (!*holidays) return UsageError("--holidays needs a PATH");
    } else {
      return UsageError("unknown option \"" + std::string(word) + "\"");
    }
  }
  pelmira_loader::PelmiraModule module;
  if (version) {
    std::puts("pelmira " MERIDANE_VERSION);
    return Load(library, module) ? cli::PrintLibraryVersion(module.entries()) : cli::kExitFailed;
  }
  char *const *words = argv + i;
  const int count = argc - i;

  const bool tool = mode == Mode::kCall && count > 0 && std::string_view(words[0]) == "holidays";
  if (holidays && (tool || mode == Mode::kList))
    return UsageError(
        "--holidays is for routine calls and --batch; holidays import and list "
        "take --db PATH");
  if (tool) return cli::RunHolidays(std::vector<std::string>(words + 1, words + count));
  if (mode == Mode::kCall && count == 0)
    return UsageError("name a routine, or give --batch or --list");
  if (mode != Mode::kCall && count > 0)
    return UsageError(std::string(mode == Mode::kBatch ? "--batch" : "--list") +
                      " takes no routine, but \"" + words[0] + "\" follows it");

  if (!Load(library, module)) return cli::kExitFailed;
  const pelmira_loader::EntryPoints &api = module.entries();
  switch (mode) {
    case Mode::kBatch:
      return cli::RunBatch(api, holidays);
    case Mode::kList:
      return cli::RunList(api);
    case Mode::kCall:
      break;
  }
  return cli::RunOne(api, holidays, words[0], words + 1, count - 1);
}

}  // namespace

int main(int argc, char **argv) {
  int exit = cli::kExitFailed;
  try {
    exit = Run(argc, argv);
  } catch (const std::bad_alloc &) {
    std::fputs("pelmira: out of memory\n", stderr);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "pelmira: an unexpected failure: %s\n", e.what());
  } catch (...) {
    std::fputs("pelmira: an unexpected failure\n", stderr);
  }
  // What went through stdio (help, version, the import's summary) is written here at the
  // latest; a full disk or a closed pipe must not pass for success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "pelmira: cannot write the output: %s\n", std::strerror(errno));
    if (exit == cli::kExitDone) exit = cli::kExitFailed;
  }
  return exit;
}
