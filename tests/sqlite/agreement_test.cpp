// Every routine answers in SQL what pelmira_call answers on the same inputs: over every
// combination of a set of edge values per argument type, and over a million rows made in SQL.
// The SQL side reads its arguments from bound values and SQLite's own date(); the expected
// answers are the library's values written here, independently of the extension's writers.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/values/civil.h"
#include "pelmira.h"
#include "support/pelmira_args.h"
#include "tests/sqlite/sql_connection.h"
#include "tests/support/pelmira_client.h"
#include "tests/support/sweep.h"
#include "tests/workdays/holiday_fixture.h"

namespace sqlite_test {
namespace {

using namespace testing_support;
using host::civil::DaysFromCivil;
using workdays_test::InFreshDirectory;

std::string IsoDate(int days) {
  const host::civil::YearMonthDay c = host::civil::CivilFromDays(days);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", c.year, c.month, c.day);
  return text;
}

std::string IsoTime(int ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", ms / 3'600'000, ms / 60'000 % 60,
                ms / 1000 % 60, ms % 1000);
  return text;
}

// What the extension should answer for a call that gave `status` and `result`.
std::string Expected(int status, const pelmira_value &result, const std::string &errmsg) {
  if (status != PELMIRA_OK) return "error: " + errmsg;
  if (result.blank) return "NULL";
  char number[32];
  switch (result.type) {
    case PELMIRA_DATE:
      return "TEXT " + IsoDate(result.as.date);
    case PELMIRA_TIME:
      return "TEXT " + IsoTime(result.as.time);
    case PELMIRA_NUMBER:
      std::snprintf(number, sizeof number, "%.17g", result.as.number);
      return std::string("REAL ") + number;
    case PELMIRA_SMALLINT:
      return "INTEGER " + std::to_string(result.as.smallint);
    case PELMIRA_LONGINT:
      return "INTEGER " + std::to_string(result.as.longint);
    case PELMIRA_LOGICAL:
      return result.as.logical ? "INTEGER 1" : "INTEGER 0";
    case PELMIRA_STRING:
      return std::string("TEXT ") + result.as.string;
    default:
      return "NULL";
  }
}

// Binds `value` to parameter `i` in the SQL form the extension reads.
void Bind(sqlite3_stmt *stmt, int i, const pelmira_value &value, std::string &text) {
  if (value.blank) {
    sqlite3_bind_null(stmt, i);
    return;
  }
  switch (value.type) {
    case PELMIRA_DATE:
    case PELMIRA_TIME:
      text = value.type == PELMIRA_DATE ? IsoDate(value.as.date) : IsoTime(value.as.time);
      sqlite3_bind_text(stmt, i, text.c_str(), -1, SQLITE_TRANSIENT);
      return;
    case PELMIRA_NUMBER:
      sqlite3_bind_double(stmt, i, value.as.number);
      return;
    case PELMIRA_SMALLINT:
      sqlite3_bind_int(stmt, i, value.as.smallint);
      return;
    case PELMIRA_LONGINT:
      sqlite3_bind_int(stmt, i, value.as.longint);
      return;
    case PELMIRA_LOGICAL:
      sqlite3_bind_int(stmt, i, value.as.logical);
      return;
    default:
      sqlite3_bind_text(stmt, i, value.as.string, -1, SQLITE_STATIC);
      return;
  }
}

// The edge values of each argument type, and a blank of it.
std::vector<pelmira_value> Pool(int type) {
  std::vector<pelmira_value> pool;
  switch (type) {
    case PELMIRA_DATE:
      for (const Ymd d :
           {Ymd{1, 1, 1}, Ymd{1582, 10, 15}, Ymd{1900, 2, 28}, Ymd{1970, 1, 1}, Ymd{1995, 5, 31},
            Ymd{1995, 6, 17}, Ymd{1995, 12, 25}, Ymd{2000, 2, 29}, Ymd{2024, 1, 31},
            Ymd{9999, 12, 31}, Ymd{10000, 1, 1}, Ymd{32767, 12, 31}})
        pool.push_back(DateArg(d.y, d.m, d.d));
      break;
    case PELMIRA_TIME:
      for (const int ms : {0, 1, 32'700'250, 43'200'000, 86'399'999}) {
        pelmira_value t = TimeArg(0, 0);
        t.as.time = ms;
        pool.push_back(t);
      }
      break;
    case PELMIRA_NUMBER:
      for (const double n : {-1.0, 0.0, 0.5, 1.25, 12.999, 23.99, 24.0, 1e300})
        pool.push_back(NumberArg(n));
      break;
    case PELMIRA_SMALLINT:
      for (const int n : {-32768, -13, -1, 0, 1, 4, 12, 1583, 2025, 32767})
        pool.push_back(SmallIntArg(static_cast<int16_t>(n)));
      break;
    case PELMIRA_LOGICAL:
      pool = {LogicalArg(true), LogicalArg(false)};
      break;
    case PELMIRA_STRING:
      // The choices of every String argument, and texts that are none of them.
      for (const char *s : {"H", "M", "S", "h", "ALL", "MTH", "DAY", "mth", "1", "7", "8", "0000",
                            "1430", "14:30", "23.59", "2400", "abc", ""})
        pool.push_back(StringArg(s));
      break;
  }
  pool.push_back(BlankArg(type));
  return pool;
}

TEST(Agreement, EveryRoutineOverEveryCombinationOfEdgeValues) {
  SqlConnection sql;
  Client lib;
  const int count = pelmira_routine_count();
  for (int i = 0; i < count + pelmira_extra_count(); ++i) {
    const pelmira_routine &r = i < count ? *pelmira_routine_at(i) : *pelmira_extra_at(i - count);
    std::string select = std::string("SELECT ") + r.name + "(";
    for (int a = 0; a < r.nargs; ++a) select += (a ? ", ?" : "?") + std::to_string(a + 1);
    sqlite3_stmt *stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(sql.db(), (select + ")").c_str(), -1, &stmt, nullptr), SQLITE_OK)
        << select << ": " << sqlite3_errmsg(sql.db());

    std::vector<std::vector<pelmira_value>> pools;
    for (int a = 0; a < r.nargs; ++a) pools.push_back(Pool(r.arg_types[a]));
    std::vector<std::size_t> at(static_cast<std::size_t>(r.nargs), 0);
    std::vector<pelmira_value> args(at.size());
    std::vector<std::string> texts(at.size());
    Mismatches mismatches;
    long long calls = 0;
    for (bool more = true; more; ++calls) {
      std::string call = r.name;
      for (std::size_t a = 0; a < at.size(); ++a) {
        args[a] = pools[a][at[a]];
        Bind(stmt, static_cast<int>(a) + 1, args[a], texts[a]);
        call += (a ? ", " : " ") + Describe(args[a]);
      }
      const int status = lib.Call(r.name, args);
      const std::string expected = Expected(status, lib.result, lib.errmsg());
      const int rc = sqlite3_step(stmt);
      const std::string answer =
          rc == SQLITE_ROW ? Answer(stmt, 0) : "error: " + std::string(sqlite3_errmsg(sql.db()));
      if (answer != expected) mismatches.Add(call + ": SQL " + answer + ", library " + expected);
      sqlite3_reset(stmt);
      // The next combination, the last argument turning fastest.
      more = false;
      for (std::size_t a = at.size(); a-- > 0 && !more;) {
        more = ++at[a] < pools[a].size();
        if (!more) at[a] = 0;
      }
    }
    sqlite3_finalize(stmt);
    EXPECT_EQ(mismatches.count(), 0) << r.name << ", " << calls << " calls:" << mismatches.text();
  }
}

using MillionRowsTest = InFreshDirectory;

// Day numbers of the rows that the SQL below makes: a start among 200 years from 1900 and an
// end up to 400 days after it.
constexpr int kRows = 1'000'000;
int StartDay(long long i) {
  return DaysFromCivil(1900, 1, 1) + static_cast<int>(i * 7919 % 73049);
}
int EndDay(long long i) {
  return StartDay(i) + static_cast<int>(i % 400);
}

TEST_F(MillionRowsTest, SqlAnswersOverAMillionRowsAreTheLibrarysRowAnswers) {
  // A working-day holiday every ninth day over the two centuries, written in one transaction.
  {
    SqlConnection table("holidays.db");
    table.Exec(
        "CREATE TABLE SYCFHOLS (HOLDATE TEXT PRIMARY KEY, DESCRIPTION TEXT, HOLSTAT TEXT);"
        "INSERT INTO SYCFHOLS WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n "
        "WHERE k < 73049 / 9) SELECT date('1900-01-01', '+' || (k * 9) || ' days'), 'h', 'W' "
        "FROM n");
  }
  SqlConnection sql;
  EXPECT_EQ(sql.Eval("SELECT pelmira_holidays('holidays.db')"), "TEXT holidays.db");
  sql.Exec(
      "CREATE TABLE spans AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
      "WHERE i < " +
      std::to_string(kRows - 1) +
      ") "
      "SELECT i, date('1900-01-01', '+' || (i * 7919 % 73049) || ' days') AS d1, "
      "date('1900-01-01', '+' || (i * 7919 % 73049 + i % 400) || ' days') AS d2 FROM n");

  Client lib;
  ASSERT_EQ(pelmira_set_holidays(lib.lib(), "holidays.db"), PELMIRA_OK);
  struct Column {
    const char *routine;
    std::vector<pelmira_value> args;  // row after row
    std::vector<pelmira_value> results;
    std::vector<int> statuses;
  } columns[] = {
      {"daNewMonth", {}, {}, {}}, {"liWorkDays", {}, {}, {}}, {"daFirstDOM", {}, {}, {}}};
  for (long long i = 0; i < kRows; ++i) {
    columns[0].args.insert(columns[0].args.end(),
                           {DayArg(StartDay(i)), SmallIntArg(static_cast<int16_t>(i % 37 - 18))});
    columns[1].args.insert(columns[1].args.end(),
                           {DayArg(StartDay(i)), DayArg(EndDay(i)), LogicalArg(i % 2 == 1)});
    columns[2].args.push_back(DayArg(StartDay(i)));
  }
  for (Column &c : columns) {
    c.results.resize(kRows);
    c.statuses.resize(kRows);
    ASSERT_EQ(pelmira_call_rows(lib.lib(), pelmira_routine_index(c.routine), c.args.data(), kRows,
                                c.results.data(), c.statuses.data()),
              PELMIRA_OK)
        << c.routine << ": " << lib.errmsg();
  }

  sqlite3_stmt *stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(sql.db(),
                               "SELECT i, d1, d2, daNewMonth(d1, i % 37 - 18), "
                               "liWorkDays(d1, d2, i % 2), daFirstDOM(d1) FROM spans ORDER BY i",
                               -1, &stmt, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(sql.db());
  Mismatches mismatches;
  long long rows = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const long long i = sqlite3_column_int64(stmt, 0);
    // SQLite's date() and the day numbers here name the same days.
    const std::string days[] = {"TEXT " + IsoDate(StartDay(i)), "TEXT " + IsoDate(EndDay(i))};
    for (int d = 0; d < 2; ++d)
      if (Answer(stmt, 1 + d) != days[d])
        mismatches.Add("row " + std::to_string(i) + " day: " + Answer(stmt, 1 + d));
    for (int c = 0; c < 3; ++c) {
      const std::string expected =
          Expected(columns[c].statuses[i], columns[c].results[i], "(a failed row)");
      if (Answer(stmt, 3 + c) != expected)
        mismatches.Add("row " + std::to_string(i) + " " + columns[c].routine + ": SQL " +
                       Answer(stmt, 3 + c) + ", library " + expected);
    }
    ++rows;
  }
  EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(sql.db());
  sqlite3_finalize(stmt);
  EXPECT_EQ(rows, kRows);
  EXPECT_EQ(mismatches.count(), 0) << mismatches.text();
}

}  // namespace
}  // namespace sqlite_test
