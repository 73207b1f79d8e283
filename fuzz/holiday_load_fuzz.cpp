// The holiday loader on any SYCFHOLS.DB: the input's bytes as the file, or as SQL that builds
// it (any schema, views and triggers included). liWorkDays gives a count or a failure with a
// message, never more days than the span has without holidays; the holiday tool's listing
// reads the same file without harm.
#include <sqlite3.h>
#include <unistd.h>

#include <string>

#include "cli/holiday_table.h"
#include "fuzz/input.h"
#include "pelmira.h"

using fuzz::Require;

namespace {

void Quiet(void *, int, const char *, const char *) {}

// Only what builds a database in the file itself: no ATTACH (nor VACUUM INTO, which attaches),
// no PRAGMA, so that the SQL writes nowhere else and changes no setting of the process.
int Authorize(void *, int action, const char *, const char *, const char *, const char *) {
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_PRAGMA:
      return SQLITE_DENY;
    default:
      return SQLITE_OK;
  }
}

// Builds the file from SQL; what fails to run leaves what ran before it.
void Build(const std::string &path, const std::string &sql) {
  sqlite3 *db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_set_authorizer(db, Authorize, nullptr);
    int steps = 0;  // a recursive statement stops after a bounded amount of work
    sqlite3_progress_handler(
        db, 1000, [](void *n) { return ++*static_cast<int *>(n) > 1000 ? 1 : 0; }, &steps);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

long long WorkDays(pelmira *lib, int32_t from, int32_t to, bool inclusive) {
  pelmira_value args[3]{};
  args[0].type = args[1].type = PELMIRA_DATE;
  args[0].as.date = from;
  args[1].as.date = to;
  args[2].type = PELMIRA_LOGICAL;
  args[2].as.logical = inclusive;
  pelmira_value result;
  const int status = pelmira_call(lib, "liWorkDays", args, 3, &result);
  Require(status == PELMIRA_OK || status == PELMIRA_FAILED);
  if (status != PELMIRA_OK) {
    Require(*pelmira_errmsg(lib) != '\0');
    return -1;
  }
  Require(result.type == PELMIRA_LONGINT && !result.blank);
  return result.as.longint;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const fuzz::ScratchDir dir;  // the library reads the table of its working directory
  static const bool moved = chdir(dir.path().c_str()) == 0;
  Require(moved);
  fuzz::Input in(data, size);
  const int32_t from = in.InRange<int32_t>(9000, 11000);  // 1994 to 2000
  const int32_t to = from + in.InRange<int32_t>(0, 1000);
  const bool inclusive = in.Bool();
  const bool asSql = in.Bool();
  const std::string rest = in.Text(size);
  unlink("SYCFHOLS.DB");
  if (asSql)
    Build("SYCFHOLS.DB", rest);
  else
    fuzz::WriteFile("SYCFHOLS.DB", reinterpret_cast<const uint8_t *>(rest.data()), rest.size());

  {
    cli::TableReader table;
    cli::Holiday h;
    if (table.Open("SYCFHOLS.DB").empty() && table.Select().empty())
      while (table.Next(h)) {
      }
  }

  const pelmira_host host{nullptr, Quiet};
  pelmira *lib = pelmira_open(&host);
  Require(lib != nullptr);
  const long long counted = WorkDays(lib, from, to, inclusive);
  pelmira_close(lib);
  // The same span with no table at all: holidays only ever take days away.
  unlink("SYCFHOLS.DB");
  lib = pelmira_open(&host);
  Require(lib != nullptr);
  const long long plain = WorkDays(lib, from, to, inclusive);
  pelmira_close(lib);
  Require(plain >= 0 && counted <= plain);
  return 0;
}
