// The extension as an SQL user meets it: the functions it registers and how they are
// declared, the SQL forms of each value type in and out, failures as SQL errors, the library's
// boxes in SQLite's log, and one opening with its own holiday file per connection.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "pelmira.h"
#include "tests/sqlite/sql_connection.h"
#include "tests/workdays/holiday_fixture.h"

namespace sqlite_test {
namespace {

using workdays_test::InFreshDirectory;
using workdays_test::WriteHolidayTable;

bool ReadsHolidays(const std::string &name) {
  return name == "liWorkDays" || name == "ynHolsArray" || name == "liWorkDaysMask" ||
         name == "daAddWorkDays";
}

// The catalogue's entries, then the extra routines.
std::vector<const pelmira_routine *> EveryRoutine() {
  std::vector<const pelmira_routine *> routines;
  for (int i = 0; i < pelmira_routine_count(); ++i) routines.push_back(pelmira_routine_at(i));
  for (int i = 0; i < pelmira_extra_count(); ++i) routines.push_back(pelmira_extra_at(i));
  return routines;
}

TEST(Registration, EveryRoutineIsAFunctionOfItsNameAndArgumentCount) {
  SqlConnection sql;
  for (const pelmira_routine *routine : EveryRoutine()) {
    const pelmira_routine &r = *routine;
    const std::string where =
        " FROM pragma_function_list WHERE name = lower('" + std::string(r.name) + "')";
    EXPECT_EQ(sql.Eval("SELECT count(*)" + where), "INTEGER 1") << r.name;
    EXPECT_EQ(sql.Eval("SELECT narg" + where), "INTEGER " + std::to_string(r.nargs)) << r.name;
    // A function that reads the holiday file gives other answers when the file changes.
    const long long declared = ReadsHolidays(r.name) ? 0 : SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    EXPECT_EQ(sql.Eval("SELECT flags & " +
                       std::to_string(SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS | SQLITE_DIRECTONLY) +
                       where),
              "INTEGER " + std::to_string(declared))
        << r.name;
  }
  EXPECT_EQ(sql.Eval("SELECT narg || ' ' || (flags & " + std::to_string(SQLITE_DIRECTONLY) +
                     ") FROM pragma_function_list WHERE name = 'pelmira_holidays'"),
            "TEXT 1 " + std::to_string(SQLITE_DIRECTONLY));
}

struct SqlCase {
  const char *sql;
  const char *answer;
};

void ExpectAnswers(SqlConnection &sql, const std::vector<SqlCase> &cases) {
  for (const SqlCase &c : cases)
    EXPECT_EQ(sql.Eval(std::string("SELECT ") + c.sql), c.answer) << c.sql;
}

TEST(Values, EachTypeInItsSqlForm) {
  SqlConnection sql;
  ExpectAnswers(sql, {
                         {"daNewMonth('2024-01-31', 1)", "TEXT 2024-02-29"},
                         {"daNewMonth('1995-05-31', -1)", "TEXT 1995-04-30"},
                         {"daLastDOQ('1995-05-15', -5)", "TEXT 1994-03-31"},
                         {"atEaster(2025)", "TEXT 2025-04-20"},
                         {"atEasterOrthodox(2024)", "TEXT 2024-05-05"},
                         {"siIsoWeek('2021-01-03')", "INTEGER 53"},
                         {"siIsoYear('2021-01-03')", "INTEGER 2020"},
                         {"daNewMonth('9999-12-31', 1)", "TEXT 10000-01-31"},
                         {"daFirstDOM('10000-01-31')", "TEXT 10000-01-01"},
                         {"daFirstDOY('0001-05-31')", "TEXT 0001-01-01"},
                         {"siWeekNum('1995-05-15', '7')", "INTEGER 20"},
                         {"siDaysRem('1995-12-25')", "INTEGER 6"},
                         {"liWorkDays('1995-06-19', '1995-06-23', 1)", "INTEGER 5"},
                         {"nuTimeDiff('08:00', '17:30', 'H', 2)", "REAL 9.5"},
                         {"nuCTtoDT('14:30:00.000', 2)", "REAL 14.5"},
                         {"tmDTtoCT(13.5, 'H')", "TEXT 13:30:00.000"},
                         {"tmMTtoCT('14:30')", "TEXT 14:30:00.000"},
                         {"stCTtoMT('14:30:15')", "TEXT 14:30 Hrs"},
                         {"stAbrDOM('1995-06-18', 'ALL')", "TEXT Sunday, \nJune 18th, 1995"},
                         {"stAbrYear('1995-06-18')", "TEXT 95"},
                         {"typeof(ynHolsArray())", "TEXT integer"},
                         {"Documentation()", "NULL"},
                         // SQLite's own dates and times go straight in.
                         {"daFirstDOM(date('1995-05-31'))", "TEXT 1995-05-01"},
                         {"stCTtoMT(time('1995-05-31 14:30:15'))", "TEXT 14:30 Hrs"},
                         // Numbers, whole numbers and choices in any form that holds their value.
                         {"daNewMonth('2024-01-31', 1.0)", "TEXT 2024-02-29"},
                         {"daNewMonth('2024-01-31', '+1')", "TEXT 2024-02-29"},
                         {"tmDTtoCT('13.5', 'H')", "TEXT 13:30:00.000"},
                         {"tmDTtoCT(13, 'H')", "TEXT 13:00:00.000"},
                         {"liWorkDays('1995-06-19', '1995-06-23', 'TRUE')", "INTEGER 5"},
                         {"liWorkDays('1995-06-19', '1995-06-23', 0.0)", "INTEGER 4"},
                         {"siWeekNum('1995-05-15', 7)", "INTEGER 20"},
                         // NULL is a blank: the routine decides what a blank means.
                         {"liWorkDays('1995-06-23', '1995-06-19', NULL)", "INTEGER 0"},
                         {"daFirstDOM(NULL)", "error: daFirstDOM: no date given: daDate is blank"},
                     });
}

TEST(Values, ArgumentsThatAreNotTheirTypeAreSqlErrorsNamingThem) {
  SqlConnection sql;
  ExpectAnswers(
      sql,
      {
          {"daNewMonth('2024-02-30', 1)",
           "error: daNewMonth: argument daDate: '2024-02-30' is not a Date: February 2024 has no "
           "day 30"},
          {"daNewMonth('2024-1-31', 1)",
           "error: daNewMonth: argument daDate: '2024-1-31' is not a Date: write it as text, "
           "'YYYY-MM-DD'"},
          {"daNewMonth('2024-01-31 10:00', 1)",
           "error: daNewMonth: argument daDate: '2024-01-31 10:00' is not a Date: write it as "
           "text, "
           "'YYYY-MM-DD'"},
          {"daNewMonth(20240131, 1)",
           "error: daNewMonth: argument daDate: 20240131 is not a Date: write it as text, "
           "'YYYY-MM-DD'"},
          {"daNewMonth('2024-01-31', 1.5)",
           "error: daNewMonth: argument siShift: 1.5 is not a SmallInt: it is not a whole number"},
          {"daNewMonth('2024-01-31', 40000)",
           "error: daNewMonth: argument siShift: 40000 is not a SmallInt: it is outside -32768 to "
           "32767"},
          {"daNewMonth('2024-01-31', '1e3')",
           "error: daNewMonth: argument siShift: '1e3' is not a SmallInt: it is not a whole "
           "number"},
          {"daNewMonth('2024-01-31', x'01')",
           "error: daNewMonth: argument siShift: a BLOB is not a SmallInt: give a whole number"},
          {"nuCTtoDT('24:00', 2)",
           "error: nuCTtoDT: argument tmTime: '24:00' is not a Time: there is no hour 24"},
          {"nuCTtoDT('2:30 PM', 2)",
           "error: nuCTtoDT: argument tmTime: '2:30 PM' is not a Time: write it as text, 'HH:MM', "
           "'HH:MM:SS' or 'HH:MM:SS.mmm'"},
          {"stDTtoMT('1,5', 'H')",
           "error: stDTtoMT: argument nuDecTime: '1,5' is not a Number: it is not a decimal "
           "number"},
          {"stDTtoMT('1e400', 'H')",
           "error: stDTtoMT: argument nuDecTime: '1e400' is not a Number: it is outside the range "
           "of "
           "a Number"},
          {"liWorkDays('1995-06-16', '1995-06-30', 'yes')",
           "error: liWorkDays: argument ynInclDate1: 'yes' is not a Logical: it is neither 'true' "
           "nor "
           "'false'"},
          {"stAbrDOM('1995-06-18', 'AL' || char(0) || 'L')",
           "error: stAbrDOM: argument stOutput: a text that holds a NUL character is not a String"},
          {"stAbrDOM('1995-06-18', x'414c4c')",
           "error: stAbrDOM: argument stOutput: a BLOB is not a String: give text"},
          {"daNewMonth('2024-01-31')", "error: wrong number of arguments to function daNewMonth()"},
          // A routine that fails: the library's own message.
          {"daNewMonth('32767-12-31', 1)",
           "error: daNewMonth: the result falls in the year 32768, outside the supported years 1 "
           "to "
           "32767"},
      });
}

// Records what SQLite logs at SQLITE_WARNING, for as long as it lives. The log is set up
// before SQLite starts, so no connection may be open across its life.
class WarningLog {
 public:
  WarningLog() { Configure(Record, this); }
  ~WarningLog() { Configure(nullptr, nullptr); }
  WarningLog(const WarningLog &) = delete;
  WarningLog &operator=(const WarningLog &) = delete;

  std::vector<std::string> warnings;

 private:
  static void Configure(void (*log)(void *, int, const char *), void *context) {
    sqlite3_shutdown();
    EXPECT_EQ(sqlite3_config(SQLITE_CONFIG_LOG, log, context), SQLITE_OK);
    sqlite3_initialize();
  }
  static void Record(void *context, int code, const char *message) {
    if (code == SQLITE_WARNING) static_cast<WarningLog *>(context)->warnings.push_back(message);
  }
};

using BoxesTest = InFreshDirectory;

TEST_F(BoxesTest, GoToTheLogAndTheResultStands) {
  WarningLog log;
  {
    SqlConnection sql;
    EXPECT_EQ(sql.Eval("SELECT atEaster(1500)"), "NULL");
    EXPECT_EQ(sql.Eval("SELECT liWorkDays('1995-06-16', '1995-06-30', 0)"), "INTEGER 10");
    EXPECT_EQ(sql.Eval("SELECT liWorkDays('1995-06-30', '1995-06-16', 0)"), "INTEGER 0");
  }
  EXPECT_EQ(log.warnings,
            (std::vector<std::string>{"atEaster: Error: You have entered an incorrect value.\n"
                                      "please enter a year later than 1583",
                                      "liWorkDays: Advisory Notice: Holidays will not be "
                                      "calculated."}));
}

using HolidaysTest = InFreshDirectory;

TEST_F(HolidaysTest, EachConnectionCountsWithTheFileItNamed) {
  WriteHolidayTable("one.db", {{"1995-06-20", "a", "W"}});
  WriteHolidayTable("two.db", {{"1995-06-20", "a", "W"}, {"1995-06-21", "b", "W"}});
  WriteHolidayTable("SYCFHOLS.DB",
                    {{"1995-06-22", "c", "W"}, {"1995-06-23", "d", "W"}, {"1995-06-26", "e", "W"}});
  const std::string count = "SELECT liWorkDays('1995-06-16', '1995-06-30', 0)";
  SqlConnection one, two, plain;
  EXPECT_EQ(one.Eval("SELECT pelmira_holidays('one.db')"), "TEXT one.db");
  EXPECT_EQ(two.Eval("SELECT pelmira_holidays('" + (dir() / "two.db").string() + "')"),
            "TEXT " + (dir() / "two.db").string());
  EXPECT_EQ(one.Eval(count), "INTEGER 9");
  EXPECT_EQ(two.Eval(count), "INTEGER 8");
  EXPECT_EQ(plain.Eval(count), "INTEGER 7");
  // Naming a file after a count forgets the holidays loaded; NULL is the default again.
  EXPECT_EQ(two.Eval("SELECT pelmira_holidays(NULL)"), "TEXT SYCFHOLS.DB");
  EXPECT_EQ(two.Eval(count), "INTEGER 7");
  EXPECT_EQ(one.Eval(count), "INTEGER 9");
}

TEST_F(HolidaysTest, FileIsNamedAsTextAndNeverByTheSchema) {
  SqlConnection sql;
  ExpectAnswers(
      sql,
      {
          {"pelmira_holidays(1)",
           "error: pelmira_holidays: name the holiday file as text, or NULL for SYCFHOLS.DB"},
          {"pelmira_holidays('')", "error: pelmira_set_holidays: an empty path names no file"},
          {"pelmira_holidays()", "error: wrong number of arguments to function pelmira_holidays()"},
      });
  // A database could otherwise make whoever opens it read a file of its choosing.
  sql.Exec("CREATE VIEW chosen AS SELECT pelmira_holidays('/etc/passwd') AS file");
  EXPECT_EQ(sql.Eval("SELECT file FROM chosen"), "error: unsafe use of pelmira_holidays()");
}

using LifetimeTest = InFreshDirectory;

TEST_F(LifetimeTest, LoadingAgainGivesTheConnectionAFreshOpening) {
  WriteHolidayTable("one.db", {{"1995-06-20", "a", "W"}});
  const std::string count = "SELECT liWorkDays('1995-06-16', '1995-06-30', 0)";
  SqlConnection sql;
  EXPECT_EQ(sql.Eval("SELECT pelmira_holidays('one.db')"), "TEXT one.db");
  EXPECT_EQ(sql.Eval(count), "INTEGER 9");
  // The first opening closes as its functions are replaced (the sanitizer build would report
  // it otherwise), and the new one reads the default file, which is absent.
  EXPECT_EQ(sql.Load(), "");
  EXPECT_EQ(sql.Eval(count), "INTEGER 10");
  EXPECT_EQ(sql.Eval("SELECT daNewMonth('2024-01-31', 1)"), "TEXT 2024-02-29");
}

}  // namespace
}  // namespace sqlite_test
