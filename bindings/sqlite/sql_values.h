// The routines' values as SQL values: how an SQL argument reads as a routine's argument type,
// and how a routine's result is given back.
//
//   type      an argument may be                               the result is
//   Date      TEXT 'YYYY-MM-DD', the year of 4 or 5 digits     TEXT 'YYYY-MM-DD'
//   Time      TEXT 'HH:MM', 'HH:MM:SS' or 'HH:MM:SS.mmm'       TEXT 'HH:MM:SS.mmm'
//   Number    INTEGER, REAL, or TEXT in decimal                REAL
//   SmallInt  a whole number in range: INTEGER, or a REAL      INTEGER
//   LongInt   or TEXT that holds one                           INTEGER
//   Logical   INTEGER or REAL (0 false, else true), or TEXT    INTEGER 1 or 0
//             'true' or 'false' in any case
//   String    TEXT, or an INTEGER or REAL as SQLite writes it  TEXT
//
// NULL reads as a blank of the argument's type, and a blank result, or none, is NULL. A BLOB
// is no argument of any type. Dates and times are the forms SQLite's own date() and time()
// write, so their results go straight in: daNewMonth(date('now'), 1).
#pragma once

#include <sqlite3ext.h>

#include <string>

#include "pelmira.h"

namespace pelmira_sqlite {

// Reads `in` as a value of `type` into `out`. Empty when it did, else why not, naming the
// value: "'2024-02-30' is not a Date: February 2024 has no day 30". A String points at the
// text of `in`, valid while `in` is unchanged.
std::string ReadArgument(sqlite3_value *in, int type, pelmira_value &out);

// Makes `value` the result of the SQL function call `ctx`.
void GiveResult(sqlite3_context *ctx, const pelmira_value &value);

}  // namespace pelmira_sqlite
