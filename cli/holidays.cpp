#include "cli/holidays.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "host/values/failure.h"
#include "host/values/files.h"
#include "host/values/values.h"

namespace cli {

namespace {

constexpr const char *kDefaultDb = "SYCFHOLS.DB";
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
                   status       at most one character; W (a capital) marks a holiday that
                                falls on a working day, and only those are deducted
                   A first line whose first field begins with a letter is a header and is
                   skipped, and so are empty lines. Each date may occur once. Every bad line
                   is reported with its number, and then nothing is written.
  list             Prints the table in date order, as CSV that import reads back.

  --db PATH        The table's file. Default: SYCFHOLS.DB in the working directory.
  --help           This text.

Exit status: 0 done; 1 failed (a bad line, a file that cannot be read or written);
2 usage error.
)";

// ---- Reading CSV

struct Record {
  long line = 0;  // where the record starts
  std::vector<std::string> fields;
  std::string problem;  // why the record cannot be read; empty when it can
};

// Splits CSV text into records: fields separated by commas, a record per line. A field in
// double quotes may hold commas, line breaks and doubled quotes; blanks around a field are
// dropped. Empty lines are skipped. A record that breaks the quoting rules carries a problem,
// and reading goes on at the next line.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);  // a byte-order mark
  }

  // The next record, or false at the end of the text.
  bool Next(Record &record) {
    for (;;) {
      SkipBlanks();
      if (pos_ >= text_.size()) return false;
      if (!AtLineEnd()) break;
      SkipLineEnd();
    }
    record = Record{line_, {}, {}};
    for (;;) {
      SkipBlanks();
      std::string field;
      if (pos_ < text_.size() && text_[pos_] == '"') {
        if (!ReadQuoted(field)) {
          record.problem = "a quoted field is not closed";
          return true;
        }
        SkipBlanks();
        if (!AtLineEnd() && text_[pos_] != ',') {
          record.problem =
              "text follows the closing quote of a field (a quote inside a quoted field is "
              "written twice: \"\")";
          SkipRestOfLine();
          return true;
        }
      } else if (!ReadPlain(field)) {
        record.problem =
            "a quote inside a field that does not begin with one (put the field in quotes "
            "and write the quote twice: \"\")";
        SkipRestOfLine();
        return true;
      }
      record.fields.push_back(std::move(field));
      if (AtLineEnd()) break;
      ++pos_;  // the comma
    }
    SkipLineEnd();
    return true;
  }

 private:
  bool AtLineEnd() const {
    return pos_ >= text_.size() || text_[pos_] == '\n' ||
           (text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n'));
  }
  void SkipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_, ++line_;
  }
  void SkipRestOfLine() {
    while (!AtLineEnd()) ++pos_;
    SkipLineEnd();
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  // From the opening quote to after the closing one; false when the text ends first.
  bool ReadQuoted(std::string &field) {
    for (++pos_; pos_ < text_.size(); ++pos_) {
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          ++pos_;
          continue;
        }
        ++pos_;
        return true;
      }
      if (c == '\n') ++line_;
      field += c;
    }
    return false;
  }
  // Up to the next comma or line end, trailing blanks dropped; false on a quote inside.
  bool ReadPlain(std::string &field) {
    const std::size_t start = pos_;
    for (; !AtLineEnd() && text_[pos_] != ','; ++pos_)
      if (text_[pos_] == '"') return false;
    std::size_t end = pos_;
    while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
    field.assign(text_.substr(start, end - start));
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  long line_ = 1;
};

// ---- Reading holidays

struct Holiday {
  std::string date;  // YYYY-MM-DD
  std::string description;
  std::string status;
  long line = 0;  // of the CSV file
};

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits "a<sep>b<sep>c" into its three parts; false unless each is digits.
bool SplitDigits(std::string_view text, char sep, std::string_view (&parts)[3]) {
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? text.find(sep, start) : text.size();
    if (end == std::string_view::npos) return false;
    parts[i] = text.substr(start, end - start);
    if (!AllDigits(parts[i])) return false;
    start = end + 1;
  }
  return true;
}

long long Whole(std::string_view digits) {
  long long n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// Reads a date written YYYY-MM-DD or M/D/YYYY into YYYY-MM-DD; returns why it cannot, or "".
// The year must have four digits, so that "1/1/24" is not quietly the year 24, and so that
// the table's text order is its date order.  "2024-12-25" and "12/25/2024" read; "25.12.2024",
// "12/25/24" and "2023-02-29" are refused.
std::string ReadDate(const std::string &text, std::string &iso) {
  if (text.empty()) return "the date is missing";
  std::string_view parts[3];
  long long y, m, d;
  if (SplitDigits(text, '-', parts) && parts[0].size() == 4 && parts[1].size() <= 2 &&
      parts[2].size() <= 2) {
    y = Whole(parts[0]), m = Whole(parts[1]), d = Whole(parts[2]);
  } else if (SplitDigits(text, '/', parts) && parts[0].size() <= 2 && parts[1].size() <= 2 &&
             parts[2].size() == 4) {
    m = Whole(parts[0]), d = Whole(parts[1]), y = Whole(parts[2]);
  } else {
    return "\"" + text + "\" is not a date: write it as YYYY-MM-DD or M/D/YYYY, with a " +
           "four-digit year";
  }
  try {
    host::Date::FromCivil(y, m, d);
  } catch (const host::Failure &f) {
    return "\"" + text + "\" is not a date: " + f.what();
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", y, m, d);
  iso = buf;
  return {};
}

// Characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t Characters(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Why a record is not a holiday, or "".
std::string ReadHoliday(const Record &record, Holiday &holiday) {
  if (!record.problem.empty()) return record.problem;
  if (record.fields.size() != 3)
    return "expected 3 fields (date, description, status), found " +
           std::to_string(record.fields.size());
  if (std::string problem = ReadDate(record.fields[0], holiday.date); !problem.empty())
    return problem;
  holiday.description = record.fields[1];
  holiday.status = record.fields[2];
  if (Characters(holiday.status) > 1)
    return "the status \"" + holiday.status + "\" is longer than one character";
  return {};
}

bool IsHeader(const Record &record) {
  if (!record.problem.empty() || record.fields.empty() || record.fields[0].empty()) return false;
  const char c = record.fields[0][0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// ---- The table file

struct CloseDb {
  void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
struct Finalize {
  void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// A relative path goes with "./" so that SQLite never takes it for a "file:" URI.
std::string SqlitePath(const std::string &path) {
  return std::filesystem::path(path).is_relative() ? "./" + path : path;
}

std::string DbError(sqlite3 *db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

// Writes `holidays` as a new table into the existing empty file `path`; returns why it
// could not, or "".
std::string WriteTable(const std::string &path, const std::map<std::string, Holiday> &holidays) {
  sqlite3 *raw = nullptr;
  const int rc = sqlite3_open_v2(SqlitePath(path).c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) return DbError(db.get());
  constexpr const char *kCreate =
      "CREATE TABLE \"SYCFHOLS\" (\"HOLDATE\" TEXT NOT NULL PRIMARY KEY, "
      "\"DESCRIPTION\" TEXT, \"HOLSTAT\" TEXT);"
      "BEGIN;";
  if (sqlite3_exec(db.get(), kCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
    return DbError(db.get());
  sqlite3_stmt *insert = nullptr;
  sqlite3_prepare_v2(db.get(),
                     "INSERT INTO \"SYCFHOLS\" (\"HOLDATE\", \"DESCRIPTION\", \"HOLSTAT\") "
                     "VALUES (?1, ?2, ?3)",
                     -1, &insert, nullptr);
  Statement stmt(insert);
  if (!stmt) return DbError(db.get());
  for (const auto &[date, h] : holidays) {
    sqlite3_reset(stmt.get());
    sqlite3_bind_text(stmt.get(), 1, h.date.data(), static_cast<int>(h.date.size()), SQLITE_STATIC);
    sqlite3_bind_text(stmt.get(), 2, h.description.data(), static_cast<int>(h.description.size()),
                      SQLITE_STATIC);
    if (h.status.empty())
      sqlite3_bind_null(stmt.get(), 3);  // a holiday with no status
    else
      sqlite3_bind_text(stmt.get(), 3, h.status.data(), static_cast<int>(h.status.size()),
                        SQLITE_STATIC);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) return DbError(db.get());
  }
  stmt.reset();
  if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return DbError(db.get());
  if (sqlite3_close(db.release()) != SQLITE_OK) return "the file could not be closed";
  return {};
}

// Replaces the file `target` by a table of `holidays`, built in a temporary file beside it
// and renamed over it at the end; returns why it could not, or "". On failure the target is
// as it was and the temporary file is gone.
std::string ReplaceTable(const std::string &target,
                         const std::map<std::string, Holiday> &holidays) {
  const std::filesystem::path path(target);
  std::string temp =
      (path.parent_path() / ("." + path.filename().string() + ".import-XXXXXX")).string();
  const int fd = mkstemp(temp.data());
  if (fd < 0) return std::string("cannot create a file beside it: ") + std::strerror(errno);
  // mkstemp makes the file private; the table is as readable as any file the user creates.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  std::string problem = WriteTable(temp, holidays);
  if (problem.empty() && std::rename(temp.c_str(), target.c_str()) != 0)
    problem = std::string("cannot put the new table in its place: ") + std::strerror(errno);
  if (!problem.empty()) {
    std::remove(temp.c_str());
    std::remove((temp + "-journal").c_str());
  }
  return problem;
}

// Text for one CSV field: quoted when import would otherwise read it differently.
std::string CsvField(std::string_view s) {
  const bool plain =
      s.find_first_of(",\"\r\n") == std::string_view::npos &&
      (s.empty() || (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t'));
  if (plain) return std::string(s);
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

std::string_view ColumnText(sqlite3_stmt *stmt, int column) {
  const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string_view();
}

// ---- The commands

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
    if (optionsEnd || a.empty() || a[0] != '-') {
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

void Message(std::FILE *err, const std::string &text) {
  std::fprintf(err, "pelmira: holidays: %s\n", text.c_str());
}

// The whole content of `path`; returns why it cannot be read, or "".
std::string ReadFile(const std::string &path, std::string &content) {
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return std::strerror(errno);
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
  const int error = std::ferror(f) ? errno : 0;
  std::fclose(f);
  return error ? std::strerror(error) : std::string();
}

int Import(const Command &command, std::FILE *out, std::FILE *err) {
  std::string text;
  if (std::string problem = ReadFile(command.file, text); !problem.empty()) {
    Message(err, "cannot read " + command.file + ": " + problem);
    return 1;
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
    return 1;
  }
  if (std::string problem = ReplaceTable(command.db, holidays); !problem.empty()) {
    Message(err, "cannot write " + command.db + ": " + problem);
    return 1;
  }
  std::fprintf(out, "%zu holiday%s written to %s\n", holidays.size(),
               holidays.size() == 1 ? "" : "s", command.db.c_str());
  return 0;
}

int List(const Command &command, std::FILE *out, std::FILE *err) {
  sqlite3 *raw = nullptr;
  const int rc =
      sqlite3_open_v2(SqlitePath(command.db).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    Message(err, "cannot open " + command.db + ": " +
                     (std::filesystem::exists(command.db) ? DbError(db.get())
                                                          : std::string("there is no such file")));
    return 1;
  }
  sqlite3_stmt *select = nullptr;
  sqlite3_prepare_v2(db.get(),
                     "SELECT \"HOLDATE\", \"DESCRIPTION\", \"HOLSTAT\" FROM \"SYCFHOLS\" "
                     "ORDER BY \"HOLDATE\"",
                     -1, &select, nullptr);
  Statement stmt(select);
  if (!stmt) {
    Message(err, command.db + " is not a holiday table: " + DbError(db.get()));
    return 1;
  }
  std::fprintf(out, "%s\n", kHeaderLine);
  int step;
  while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::string line;
    for (int i = 0; i < 3; ++i) line += (i ? "," : "") + CsvField(ColumnText(stmt.get(), i));
    std::fprintf(out, "%s\n", line.c_str());
  }
  if (step != SQLITE_DONE) {
    Message(err, "cannot read " + command.db + ": " + DbError(db.get()));
    return 1;
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    Message(err, std::string("cannot write the list: ") + std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int RunHolidays(const std::vector<std::string> &args, std::FILE *out, std::FILE *err) {
  Command command;
  if (std::string wrong = ParseCommand(args, command); !wrong.empty()) {
    Message(err, wrong + " (see pelmira holidays --help)");
    return 2;
  }
  if (command.help) {
    std::fputs(kHelp, out);
    return 0;
  }
  return command.name == "import" ? Import(command, out, err) : List(command, out, err);
}

int RunHolidays(const std::vector<std::string> &args) {
  return RunHolidays(args, stdout, stderr);
}

}  // namespace cli
