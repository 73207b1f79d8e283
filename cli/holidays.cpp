#include "cli/holidays.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "cli/commands.h"
#include "cli/control_text.h"
#include "cli/csv.h"
#include "cli/holiday_table.h"
#include "cli/import_files.h"
#include "host/values/files.h"
#include "host/values/holiday_schema.h"

namespace cli {

namespace {

constexpr const char *kDefaultDb = host::holiday_schema::kFileName;
constexpr const char *kHeaderLine = "date,description,status";

constexpr const char *kHelp =
    R"(Usage: pelmira holidays import FILE.csv [--db PATH]
       pelmira holidays list [--db PATH]

Writes and reads the holiday table whose working-day holidays liWorkDays deducts: an SQLite
file holding the table SYCFHOLS with the fields HOLDATE, DESCRIPTION and HOLSTAT.

  import FILE.csv  Replaces the table with the holidays of FILE.csv, one a line:
                     date,description,status
                   date         YYYY-MM-DD or M/D/YYYY, the year with four digits
                   description  any text; put it in double quotes when it holds a comma,
                                a quote or a line break, and double each quote inside it
                                (\xHH is the byte HH: list shows control characters so)
                   status       at most one character; W (a capital) marks a holiday that
                                falls on a working day, and only those are deducted
                   A first line whose first field begins with a letter is a header and is
                   skipped, and so are empty lines. Each date may occur once. Every bad line
                   is reported with its number, and then nothing is written. A FILE.csv
                   of - reads standard input.
  list             Prints the table in date order, as CSV that import reads back; a
                   control character is written \xHH, and a backslash before xHH \x5C.

  --db PATH        The table's file. Default: SYCFHOLS.DB in the working directory.
                   Import replaces only a missing file or an SQLite database, never the
                   CSV file itself, and keeps the mode of the file it replaces.
  --help           This text.

Exit status: 0 done; 1 failed (a bad line, a file that cannot be read or written);
2 usage error.
)";

struct Command {
  std::string name;  // "import" or "list"
  std::string file;  // import's CSV file
  std::string db;
  bool help = false;
};

// Reads the words after "holidays"; returns what is wrong with them, or "".
std::string ParseCommand(const std::vector<std::string> &args, Command &command) {
  std::vector<std::string> words;
  bool dbGiven = false;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (optionsEnd || a.empty() || a[0] != '-' || a == "-") {
      words.push_back(a);
    } else if (a == "--") {
      optionsEnd = true;
    } else if (a == "--help" || a == "-h") {
      command.help = true;
    } else if (a == "--db" || a.starts_with("--db=")) {
      if (dbGiven) return "--db is given twice";
      if (a == "--db" && i + 1 == args.size()) return "--db needs a PATH";
      command.db = a == "--db" ? args[++i] : a.substr(5);
      if (command.db.empty()) return "--db needs a PATH";
      dbGiven = true;
    } else {
      return "unknown option " + a;
    }
  }
  if (command.help) return {};
  if (words.empty()) return "say import or list";
  command.name = words[0];
  if (command.name == "import") {
    if (words.size() < 2) return "import needs the CSV file to read";
    if (words.size() > 2) return "import reads one file, not " + std::to_string(words.size() - 1);
    command.file = words[1];
  } else if (command.name == "list") {
    if (words.size() > 1) return "list takes no file; name the table with --db PATH";
  } else {
    return "unknown command \"" + command.name + "\": the commands are import and list";
  }
  // The default is found as the library finds it, without regard to case.
  if (!dbGiven) command.db = host::ResolveFileName(kDefaultDb);
  return {};
}

// Messages echo file names and fields, whose control characters are shown, not sent.
void Message(std::FILE *err, const std::string &text) {
  std::fprintf(err, "pelmira: holidays: %s\n", ShowControls(text).c_str());
}

constexpr std::size_t kMaxLine = std::size_t{64} << 10;

// The whole content of the text file `path`; returns why it cannot be read, or "". Reading
// stops at the first NUL byte and at a line longer than 64 KiB, so that neither a binary file
// nor an endless one (/dev/zero) is read on.
// A `path` of "-" reads standard input.
std::string ReadText(const std::string &path, std::string &content) {
  const bool standardInput = path == "-";
  std::FILE *f = standardInput ? stdin : std::fopen(path.c_str(), "rb");
  if (!f) return std::strerror(errno);
  const std::unique_ptr<std::FILE, int (*)(std::FILE *)> closer(standardInput ? nullptr : f,
                                                                &std::fclose);
  char buf[65536];
  std::size_t n, lineStart = 0;  // where the line being read starts in `content`
  long line = 1;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (const void *nul = std::memchr(buf, '\0', n))
      return "it is not a text file: it holds a NUL byte at byte " +
             std::to_string(content.size() + (static_cast<const char *>(nul) - buf) + 1);
    content.append(buf, n);
    for (std::size_t at = content.size() - n;;) {
      const void *nl = std::memchr(content.data() + at, '\n', content.size() - at);
      if (!nl) break;
      at = static_cast<std::size_t>(static_cast<const char *>(nl) - content.data()) + 1;
      if (at - 1 - lineStart > kMaxLine) break;
      lineStart = at;
      ++line;
    }
    if (content.size() - lineStart > kMaxLine)
      return "line " + std::to_string(line) + " is longer than 64 KiB: it is not a holiday list";
  }
  return std::ferror(f) ? std::strerror(errno) : std::string();
}

int Import(const Command &command, std::FILE *out, std::FILE *err) {
  std::string text;
  if (std::string problem = ReadText(command.file, text); !problem.empty()) {
    Message(err, "cannot read " + command.file + ": " + problem);
    return kExitFailed;
  }
  CsvReader reader(text);
  std::map<std::string, Holiday> holidays;  // by date
  long badRows = 0;
  Record record;
  for (bool first = true; reader.Next(record); first = false) {
    if (first && IsHeader(record)) continue;
    Holiday holiday;
    std::string problem = ReadHoliday(record, holiday);
    if (problem.empty()) {
      holiday.line = record.line;
      auto [it, fresh] = holidays.emplace(holiday.date, std::move(holiday));
      if (fresh) continue;
      problem = "the date " + it->first + " is already on line " + std::to_string(it->second.line);
    }
    Message(err, command.file + ":" + std::to_string(record.line) + ": " + problem);
    ++badRows;
  }
  if (badRows > 0) {
    Message(err, std::to_string(badRows) + (badRows == 1 ? " bad line" : " bad lines") + " in " +
                     command.file + "; " + command.db + " is left as it was");
    return kExitFailed;
  }
  if (std::string problem = ReplaceTable(command.db, command.file, holidays); !problem.empty()) {
    Message(err, "cannot write " + command.db + ": " + problem);
    return kExitFailed;
  }
  std::fprintf(out, "%zu holiday%s written to %s\n", holidays.size(),
               holidays.size() == 1 ? "" : "s", command.db.c_str());
  return kExitDone;
}

int List(const Command &command, std::FILE *out, std::FILE *err) {
  if (const std::vector<std::string> stale = StaleImportFiles(command.db); !stale.empty()) {
    std::string names;
    for (const std::string &name : stale) names += (names.empty() ? "" : ", ") + name;
    Message(err, "note: " + std::to_string(stale.size()) +
                     (stale.size() == 1 ? " file left by an interrupted import lies"
                                        : " files left by interrupted imports lie") +
                     " beside " + command.db + " (" + names + "); the next import removes them");
  }
  TableReader table;
  std::string problem = table.Open(command.db);
  if (problem.empty()) problem = table.Select();
  if (!problem.empty()) {
    Message(err, (table.NotATable() ? command.db + " is not a holiday table: "
                                    : "cannot open " + command.db + ": ") +
                     problem);
    return kExitFailed;
  }
  std::fprintf(out, "%s\n", kHeaderLine);
  Holiday h;
  while (table.Next(h)) {
    const std::string line =
        CsvField(h.date) + "," + CsvField(h.description) + "," + CsvField(h.status);
    std::fprintf(out, "%s\n", line.c_str());
  }
  if (!table.Problem().empty()) {
    Message(err, "cannot read " + command.db + ": " + table.Problem());
    return kExitFailed;
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    Message(err, std::string("cannot write the list: ") + std::strerror(errno));
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace

int RunHolidays(const std::vector<std::string> &args, std::FILE *out, std::FILE *err) {
  Command command;
  if (std::string wrong = ParseCommand(args, command); !wrong.empty()) {
    Message(err, wrong + " (see pelmira holidays --help)");
    return kExitUsage;
  }
  if (command.help) {
    std::fputs(kHelp, out);
    return kExitDone;
  }
  return command.name == "import" ? Import(command, out, err) : List(command, out, err);
}

int RunHolidays(const std::vector<std::string> &args) {
  return RunHolidays(args, stdout, stderr);
}

}  // namespace cli
