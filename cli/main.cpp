// pelmira: calls the routines of the Pelmira library from the command line, one at a time
// or in a batch, and keeps the holiday table.
#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/control_text.h"
#include "cli/find_library.h"
#include "cli/help.h"
#include "cli/holidays.h"
#include "cli/version.h"

namespace {

constexpr const char *kUsage =
    "usage: pelmira [OPTION ...] ROUTINE [ARG ...]\n"
    "       pelmira [OPTION ...] --batch [FILE]\n"
    "       pelmira [--library PATH] [--format=FORMAT] --list\n"
    "       pelmira [--library PATH] help [ROUTINE]\n"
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
    "after it is an argument, so negative numbers need no quoting. A long option may be\n"
    "shortened to any prefix that names it alone (--lis, --form=tsv).\n"
    "\n"
    "Results: Date YYYY-MM-DD; Time HH:MM:SS, with .mmm when the milliseconds are not 0;\n"
    "numbers as the shortest text that reads back to the same value; Logical true or false;\n"
    "String as it is. A blank result, or none, prints an empty line.\n"
    "\n"
    "  --batch [FILE]  read ROUTINE<TAB>ARG<TAB>... lines from FILE, or standard input when\n"
    "                  FILE is - or not given, and write one line for each: the result, or\n"
    "                  \"error: MESSAGE\". In these lines a line break is written \\n, a\n"
    "                  carriage return \\r, a backslash \\\\ and another control character\n"
    "                  \\xHH. A CR before a line's end is dropped. One opening of the library\n"
    "                  serves all.\n"
    "  --list          the catalogue, one routine a line: name(argName Type, ...) -> Type,\n"
    "                  in text a tab and what the routine gives; then, after an empty line\n"
    "                  and the heading \"Extra calendar routines:\", the extra routines\n"
    "  help [ROUTINE]  a routine's arguments, the values they take, its result, failures\n"
    "                  and examples; without ROUTINE, every routine and what it gives\n"
    "  --format=FORMAT how --batch and --list write their lines: text (the default), tsv or\n"
    "                  json, one record a line (see FORMATS)\n"
    "  --strict        a blank result fails: exit 1, for one call (its empty line is still\n"
    "                  printed) and for a batch (the lines are all answered)\n"
    "  -q, --quiet     show none of the library's boxes\n"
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
    "                  SYCFHOLS.DB in the working directory; import - reads standard input\n"
    "  -V, --version   this program's version, then the version and file of the library\n"
    "                  that it finds\n"
    "  -h, --help\n"
    "\n"
    "Boxes that the library shows are written to standard error as \"Title: text\"; in a\n"
    "batch as \"line N: Title: text\", N the number of the input line.\n"
    "\n"
    "FORMATS: tsv writes LINE<TAB>STATUS<TAB>VALUE<TAB>ROUTINE<TAB>ARG<TAB>..., the input\n"
    "line's number and its own fields; STATUS is ok, blank (a blank result) or error, VALUE\n"
    "the result or the message. A tab in a field is written \\t, a line break \\n, a\n"
    "carriage return \\r, a backslash \\\\, another control character \\xHH. json writes\n"
    "{\"line\":N,\"status\":STATUS,\"result\":TEXT,\"routine\":NAME,\"args\":[TEXT,...]},\n"
    "with \"message\" in place of \"result\" for an error, and \"result\":null for a blank or\n"
    "no value. --list writes ROUTINE<TAB>RESULT TYPE<TAB>ARG NAME<TAB>ARG TYPE<TAB>... or\n"
    "{\"routine\":NAME,\"result\":TYPE,\"args\":[{\"name\":NAME,\"type\":TYPE},...]}, the\n"
    "extra routines after the others, with no heading.\n"
    "\n"
    "Exit status: 0 done; 1 the routine failed (its message on standard error), a batch line\n"
    "gave an error, a result was blank under --strict, the library cannot be opened, or input\n"
    "or output failed; 2 a usage error (unknown routine or option, wrong count, an argument\n"
    "that cannot be read).\n";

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

enum Option { kBatch = 256, kList, kFormat, kStrict, kLibrary, kHolidays };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"quiet", no_argument, nullptr, 'q'},
    {"batch", no_argument, nullptr, kBatch},
    {"list", no_argument, nullptr, kList},
    {"format", required_argument, nullptr, kFormat},
    {"strict", no_argument, nullptr, kStrict},
    {"library", required_argument, nullptr, kLibrary},
    {"holidays", required_argument, nullptr, kHolidays},
    {nullptr, 0, nullptr, 0},
};

struct FormatName {
  std::string_view name;
  cli::Format format;
};
constexpr FormatName kFormats[] = {
    {"text", cli::Format::kText}, {"tsv", cli::Format::kTsv}, {"json", cli::Format::kJson}};

// The long options that `word` ("--li") may stand for, for a usage message.
std::string Candidates(std::string_view word) {
  const std::string_view typed = word.substr(2, word.find('=') - 2);
  std::string names;
  if (typed.empty()) return names;  // "--=x" names no option
  for (const option &o : kOptions)
    if (o.name && std::string_view(o.name).starts_with(typed))
      names += (names.empty() ? "--" : ", --") + std::string(o.name);
  return names;
}

// Why getopt_long refused the word it stopped at.
// getopt_long sets optopt to the option that lacks its value or has one it takes not, to the
// letter of an unknown short option, and to 0 for an unknown or ambiguous long one, whose
// word it has passed.
std::string Refusal(int result, char **argv) {
  if (result == ':') {
    // Only long options take a value.
    const auto *o = std::find_if(std::begin(kOptions), std::end(kOptions) - 1,
                                 [](const option &o) { return o.val == optopt; });
    return "--" + std::string(o->name ? o->name : "?") + " needs a " +
           (optopt == kFormat ? "FORMAT" : "PATH");
  }
  if (optopt > 0 && optopt < kBatch)
    return "unknown option \"-" + std::string(1, static_cast<char>(optopt)) + "\"";
  const std::string word = argv[optind - 1];
  const std::string candidates = Candidates(word);
  if (candidates.find(',') != std::string::npos)
    return "option \"" + word + "\" is ambiguous: it may be " + candidates;
  if (optopt != 0) return "option " + candidates + " takes no value";
  return "unknown option \"" + word + "\"";
}

int Run(int argc, char **argv) {
  enum class Mode { kCall, kBatch, kList } mode = Mode::kCall;
  bool version = false, formatGiven = false;
  cli::CallOptions call;
  std::string_view library;
  opterr = 0;  // its messages are written here, with control characters shown
  // "+": options end at the first word that is not one, so that "-1" after a routine is an
  // argument; no routine name starts with "-".
  for (int c; (c = getopt_long(argc, argv, "+:hVq", kOptions, nullptr)) != -1;) {
    switch (c) {
      case 'h':
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return cli::kExitDone;
      case 'V':
        version = true;
        break;
      case 'q':
        call.quiet = true;
        break;
      case kBatch:
      case kList: {
        const Mode chosen = c == kBatch ? Mode::kBatch : Mode::kList;
        if (mode != Mode::kCall && mode != chosen)
          return UsageError("--batch and --list exclude each other");
        mode = chosen;
        break;
      }
      case kFormat: {
        const auto *found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                         [](const FormatName &f) { return f.name == optarg; });
        if (found == std::end(kFormats))
          return UsageError("--format takes text, tsv or json, not \"" + std::string(optarg) +
                            "\"");
        call.format = found->format;
        formatGiven = true;
        break;
      }
      case kStrict:
        call.strict = true;
        break;
      case kLibrary:
        library = optarg;
        if (library.empty()) return UsageError("--library needs a PATH");
        break;
      case kHolidays:
        if (call.holidays) return UsageError("--holidays is given twice");
        call.holidays = optarg;
        if (!*call.holidays) return UsageError("--holidays needs a PATH");
        break;
      default:
        return UsageError(Refusal(c, argv));
    }
  }
  pelmira_loader::PelmiraModule module;
  if (version) {
    std::puts("pelmira " MERIDANE_VERSION);
    return Load(library, module) ? cli::PrintLibraryVersion(module.entries()) : cli::kExitFailed;
  }
  char *const *words = argv + optind;
  const int count = argc - optind;

  const bool tool = mode == Mode::kCall && count > 0 && std::string_view(words[0]) == "holidays";
  const bool help = mode == Mode::kCall && count > 0 && std::string_view(words[0]) == "help";
  if (call.holidays && (tool || help || mode == Mode::kList))
    return UsageError(
        "--holidays is for routine calls and --batch; holidays import and list "
        "take --db PATH");
  if (formatGiven && mode == Mode::kCall) return UsageError("--format is for --batch and --list");
  if (tool) return cli::RunHolidays(std::vector<std::string>(words + 1, words + count));
  if (help) {
    if (count > 2) return UsageError("help takes one ROUTINE at most");
    if (!Load(library, module)) return cli::kExitFailed;
    return cli::RunHelp(module.entries(), count == 2 ? words[1] : nullptr);
  }
  if (mode == Mode::kCall && count == 0)
    return UsageError("name a routine, or give --batch or --list");
  if (mode == Mode::kList && count > 0)
    return UsageError(std::string("--list takes no routine, but \"") + words[0] + "\" follows it");
  if (mode == Mode::kBatch && count > 1)
    return UsageError(std::string("--batch reads one FILE, but \"") + words[1] +
                      "\" follows it; options come before FILE");

  if (!Load(library, module)) return cli::kExitFailed;
  const pelmira_loader::EntryPoints &api = module.entries();
  switch (mode) {
    case Mode::kBatch:
      return cli::RunBatch(api, call, count == 1 ? words[0] : "-");
    case Mode::kList:
      return cli::RunList(api, call.format);
    case Mode::kCall:
      break;
  }
  return cli::RunOne(api, call, words[0], words + 1, count - 1);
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
