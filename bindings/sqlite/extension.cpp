// libpelmira_sqlite: the routines of libpelmira as SQL functions of one SQLite connection.
//
//   .load ./libpelmira_sqlite
//   SELECT daNewMonth('2024-01-31', 1);   -- 2024-02-29
//
// Loading registers one function per catalogue entry under the routine's own name, with the
// routine's argument count, and pelmira_holidays(PATH). Each connection that loads the
// extension gets an opening of its own, shared by its functions and closed when the last of
// them goes, which is when the connection closes.
//
// The library's boxes are never shown. Both that routines show come with a result that
// stands: atEaster's year check with its blank date (NULL), liWorkDays' holiday advisory with
// the count less no holidays. So a box goes to SQLite's error log as a warning, and the
// function returns the result. A routine that fails gives an SQL error with the library's
// message; so does an argument that cannot be read as the routine's type.
#include <sqlite3ext.h>

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/sqlite/sql_values.h"
#include "pelmira.h"

SQLITE_EXTENSION_INIT1

namespace pelmira_sqlite {

namespace {

// Routines whose answer depends on the holiday file as well as on their arguments.
constexpr std::string_view kReadsHolidays[] = {"liWorkDays", "ynHolsArray", "liWorkDaysMask",
                                               "daAddWorkDays"};

struct Connection;

// What each registered routine function carries: its catalogue entry and a place for its
// arguments, reused by every call, since the connection makes one call at a time.
struct Function {
  Connection *connection;
  int index;
  const pelmira_routine *routine;
  std::vector<pelmira_value> args;
};

// One connection's opening. Each function registered on it holds a reference, and the
// registration holds one while it runs; the last to let go closes the opening.
struct Connection {
  pelmira *lib = nullptr;
  const char *calling = "";  // the routine being called, for the boxes it shows
  int references = 1;
  std::vector<Function> functions;

  ~Connection() { pelmira_close(lib); }
  void Release() {
    if (--references == 0) delete this;
  }
};

void LogBox(void *context, int, const char *title, const char *text) {
  sqlite3_log(SQLITE_WARNING, "%s: %s: %s", static_cast<Connection *>(context)->calling, title,
              text);
}

void ReleaseFunction(void *function) {
  static_cast<Function *>(function)->connection->Release();
}

void ReleaseConnection(void *connection) {
  static_cast<Connection *>(connection)->Release();
}

void CallRoutine(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  auto &f = *static_cast<Function *>(sqlite3_user_data(ctx));
  try {
    for (int i = 0; i < argc; ++i)
      if (std::string why = ReadArgument(argv[i], f.routine->arg_types[i], f.args[i]);
          !why.empty()) {
        why = std::string(f.routine->name) + ": argument " + f.routine->arg_names[i] + ": " + why;
        sqlite3_result_error(ctx, why.c_str(), -1);
        return;
      }
  } catch (const std::bad_alloc &) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  pelmira *lib = f.connection->lib;
  f.connection->calling = f.routine->name;
  pelmira_value result;
  const int status = pelmira_call_at(lib, f.index, f.args.data(), argc, &result);
  if (status != PELMIRA_OK) {
    sqlite3_result_error(ctx, pelmira_errmsg(lib), -1);
    return;
  }
  GiveResult(ctx, result);
}

// pelmira_holidays(PATH): names the holiday file of this connection's counts; NULL restores
// SYCFHOLS.DB of the working directory. Returns the file now named.
void SetHolidays(sqlite3_context *ctx, int, sqlite3_value **argv) {
  auto &connection = *static_cast<Connection *>(sqlite3_user_data(ctx));
  const int type = sqlite3_value_type(argv[0]);
  if (type != SQLITE_NULL && type != SQLITE_TEXT) {
    sqlite3_result_error(
        ctx, "pelmira_holidays: name the holiday file as text, or NULL for SYCFHOLS.DB", -1);
    return;
  }
  const auto *path = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
  if (type == SQLITE_TEXT && !path) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  if (pelmira_set_holidays(connection.lib, path) != PELMIRA_OK) {
    sqlite3_result_error(ctx, pelmira_errmsg(connection.lib), -1);
    return;
  }
  sqlite3_result_text(ctx, path ? path : "SYCFHOLS.DB", -1, SQLITE_TRANSIENT);
}

int Flags(const pelmira_routine &routine) {
  for (const std::string_view name : kReadsHolidays)
    if (name == routine.name) return SQLITE_UTF8;
  return SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
}

// The routine at call index `index`: the catalogue's entries, then the extra routines, which
// pelmira_call_at numbers on after them.
const pelmira_routine *RoutineAt(int index) {
  const int count = pelmira_routine_count();
  return index < count ? pelmira_routine_at(index) : pelmira_extra_at(index - count);
}

// Registers every function on `db`; SQLITE_OK, or the code of the registration that failed
// with `error` saying which.
int Register(sqlite3 *db, Connection &connection, std::string &error) {
  const int count = pelmira_routine_count() + pelmira_extra_count();
  // Reserved whole: each function's user data points into this vector.
  connection.functions.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const pelmira_routine *routine = RoutineAt(i);
    connection.functions.push_back(
        {&connection, i, routine,
         std::vector<pelmira_value>(static_cast<std::size_t>(routine->nargs))});
    ++connection.references;
    // A registration that fails releases its reference through ReleaseFunction.
    const int rc = sqlite3_create_function_v2(db, routine->name, routine->nargs, Flags(*routine),
                                              &connection.functions.back(), CallRoutine, nullptr,
                                              nullptr, ReleaseFunction);
    if (rc != SQLITE_OK) {
      error = std::string("cannot register ") + routine->name + ": " + sqlite3_errmsg(db);
      return rc;
    }
  }
  ++connection.references;
  // It makes the connection read a file that the caller names, so a view or trigger that a
  // database brings along may not call it.
  const int rc =
      sqlite3_create_function_v2(db, "pelmira_holidays", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                 &connection, SetHolidays, nullptr, nullptr, ReleaseConnection);
  if (rc != SQLITE_OK)
    error = std::string("cannot register pelmira_holidays: ") + sqlite3_errmsg(db);
  return rc;
}

}  // namespace

}  // namespace pelmira_sqlite

// The name SQLite derives from the file name libpelmira_sqlite.so, so that .load needs no
// entry point named.
extern "C" __attribute__((visibility("default"))) int sqlite3_pelmirasqlite_init(
    sqlite3 *db, char **errmsg, const sqlite3_api_routines *api) {
  SQLITE_EXTENSION_INIT2(api);
  using pelmira_sqlite::Connection;
  auto *connection = new (std::nothrow) Connection;
  if (!connection) return SQLITE_NOMEM;
  const pelmira_host host{connection, pelmira_sqlite::LogBox};
  connection->lib = pelmira_open(&host);
  if (!connection->lib) {
    connection->Release();
    return SQLITE_NOMEM;
  }
  std::string error;
  int rc = SQLITE_NOMEM;
  try {
    rc = pelmira_sqlite::Register(db, *connection, error);
  } catch (const std::bad_alloc &) {
    error = "out of memory";
  }
  if (rc != SQLITE_OK && errmsg) *errmsg = sqlite3_mprintf("pelmira_sqlite: %s", error.c_str());
  connection->Release();
  return rc;
}
