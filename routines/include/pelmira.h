/*
** pelmira.h: the interface of the Pelmira date and time routine library.
**
** This header is the authority on the library: what it does not declare is not published.
** A program opens libpelmira.so by path at run time (dlopen), looks up the entry points
** below (dlsym) and calls routines by name. Every routine takes and returns typed values;
** the catalogue tells each routine's argument and result types.
**
** Threading: openings are independent of each other; one opening is used by one thread at
** a time. The catalogue is constant and may be read from any thread.
**
** No C++ exception ever leaves the library.
*/
#ifndef PELMIRA_H
#define PELMIRA_H

#include <stddef.h>
#include <stdint.h>

/*
** Version of this header. PELMIRA_VERSION is the text "MAJOR.MINOR.PATCH" ("1.0.0");
** PELMIRA_VERSION_NUMBER the same as one number, MAJOR * 1000000 + MINOR * 1000 + PATCH
** (1000000). Both come from pelmira_version.h, which the build writes beside this header.
** The library a program loads may be newer than the header it was built with:
** pelmira_libversion and pelmira_libversion_number tell the loaded library's version.
*/
#include "pelmira_version.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PELMIRA_API __attribute__((visibility("default")))

/*
** Value types. Numbers never change once published.
**
**   PELMIRA_NONE      0  no value (the result of Documentation)
**   PELMIRA_DATE      1  as.date: days since 1970-01-01, proleptic Gregorian,
**                        years 1 to 32767
**   PELMIRA_TIME      2  as.time: milliseconds since midnight, 0 to 86399999
**   PELMIRA_NUMBER    3  as.number: a double
**   PELMIRA_SMALLINT  4  as.smallint: -32768 to 32767
**   PELMIRA_LONGINT   5  as.longint
**   PELMIRA_LOGICAL   6  as.logical: 0 false, otherwise true
**   PELMIRA_STRING    7  as.string: UTF-8, NUL-terminated
*/
#define PELMIRA_NONE 0
#define PELMIRA_DATE 1
#define PELMIRA_TIME 2
#define PELMIRA_NUMBER 3
#define PELMIRA_SMALLINT 4
#define PELMIRA_LONGINT 5
#define PELMIRA_LOGICAL 6
#define PELMIRA_STRING 7

/*
** pelmira_type_name: the name of a value type as the catalogue's callers write it, "Date"
** for PELMIRA_DATE ... "String" for PELMIRA_STRING, "None" for PELMIRA_NONE; NULL for a
** number that is no type. Static text. Defined here, so it adds no entry point.
*/
static inline const char *pelmira_type_name(int type) {
  static const char *const names[] = {"None",     "Date",    "Time",    "Number",
                                      "SmallInt", "LongInt", "Logical", "String"};
  return type >= PELMIRA_NONE && type <= PELMIRA_STRING ? names[type] : NULL;
}

/*
** A typed value. A blank value has `blank` non-zero, `type` set to the type it stands for,
** and `as` unused. An argument string is read during the call only. A result string is
** owned by the opening and stays valid until the next call on that opening (pelmira_call,
** pelmira_call_at or pelmira_call_rows) or its close, whichever comes first.
*/
typedef struct pelmira_value {
  int type;
  int blank;
  union {
    int32_t date;
    int32_t time;
    double number;
    int16_t smallint;
    int32_t longint;
    int logical;
    const char *string;
  } as;
} pelmira_value;

/*
** Status codes of pelmira_call. Numbers never change once published.
**
**   PELMIRA_OK               0  the routine returned; *result holds its value
**   PELMIRA_FAILED           1  the routine ended without a result; pelmira_errmsg says
**                               which routine and why
**   PELMIRA_UNKNOWN_ROUTINE  2  no public routine has that name (or that index)
**   PELMIRA_BAD_ARGUMENTS    3  the count or the types of the arguments differ from the
**                               routine's declaration
**   PELMIRA_MISUSE           4  a NULL opening, name or result, or args NULL with nargs > 0
*/
#define PELMIRA_OK 0
#define PELMIRA_FAILED 1
#define PELMIRA_UNKNOWN_ROUTINE 2
#define PELMIRA_BAD_ARGUMENTS 3
#define PELMIRA_MISUSE 4

/*
** Message kinds that the library shows through its host.
**
**   PELMIRA_MSG_INFO  1  an information box (Easter's year check, the holiday advisory)
**   PELMIRA_MSG_STOP  2  a stop box
*/
#define PELMIRA_MSG_INFO 1
#define PELMIRA_MSG_STOP 2

/*
** What the caller offers the library. `message` shows a modal box with a title and a text
** and returns when the user has closed it; the library waits for it. Both strings are valid
** during the callback only. With a NULL host or a NULL `message`, the library writes
** "title: text" and a line break to standard error instead.
*/
typedef struct pelmira_host {
  void *context;
  void (*message)(void *context, int kind, const char *title, const char *text);
} pelmira_host;

/* An opening of the library: its tables and its last error. Opaque. */
typedef struct pelmira pelmira;

/*
** One catalogue entry: a routine's name, result type, argument count, and per argument its
** type and its name ("daDate", "siShift" ...). All of it is static and lives as long as
** the library stays loaded.
*/
typedef struct pelmira_routine {
  const char *name;
  int result_type;
  int nargs;
  const int *arg_types;
  const char *const *arg_names;
} pelmira_routine;

/*
** pelmira_open: opens the library once. The opening's four tables (holiday dates,
** week-number factors, month and weekday names) start empty and fill on first use. `host`
** may be NULL; the structure is copied. Returns NULL only when memory runs out. The caller
** owns the opening and ends it with pelmira_close.
*/
PELMIRA_API pelmira *pelmira_open(const pelmira_host *host);

/* pelmira_close: ends the opening and discards its tables. pelmira_close(NULL) does nothing. */
PELMIRA_API void pelmira_close(pelmira *lib);

/*
** pelmira_call: calls the public routine `routine`, of the catalogue or an extra routine,
** with `nargs` arguments. On PELMIRA_OK,
** *result (an out-parameter) holds the routine's value, of the routine's result type and
** possibly blank; on any other status *result is set to a blank of type PELMIRA_NONE.
*/
PELMIRA_API int pelmira_call(pelmira *lib, const char *routine, const pelmira_value *args,
                             int nargs, pelmira_value *result);

/*
** pelmira_errmsg: the text of the last failure on this opening, "" when the last call
** succeeded. Owned by the opening; valid until the next call on it or its close.
*/
PELMIRA_API const char *pelmira_errmsg(pelmira *lib);

/*
** The catalogue: the 23 public routines in the order in which callers declare them, then
** Documentation; 24 entries. pelmira_routine_at returns NULL outside 0 .. count - 1.
*/
PELMIRA_API int pelmira_routine_count(void);
PELMIRA_API const pelmira_routine *pelmira_routine_at(int i);

/*
** The extra routines: calendar routines beside the catalogue, kept apart from it so that
** its 24 entries stay as they are. pelmira_extra_at returns NULL outside
** 0 .. pelmira_extra_count() - 1; its entries are of the same form as the catalogue's.
**
**   liWorkDaysMask(daDate1 Date, daDate2 Date, ynInclDate1 Logical, stMask String) -> LongInt
**       the working days after daDate1 up to and including daDate2, and daDate1 itself when
**       ynInclDate1 is true and it is a working day, less the holidays of the holiday table
**       that fall on working days (each date once; the table is loaded and its advisory
**       shown as for liWorkDays); 0 when daDate2 is not later than daDate1. stMask names
**       the working weekdays, seven "1" or "0" from Monday to Sunday: "1111100", the
**       default for a blank or empty mask, works Monday to Friday. A mask of any other form
**       fails; "0000000" counts 0.
**   daAddWorkDays(daDate Date, liDays LongInt, stMask String) -> Date
**       the date liDays working days after daDate (before it when negative), skipping the
**       same holidays; a daDate that is no working day first rolls forward to the next one
**       (numpy's busday_offset with roll="forward"). Fails for "0000000" and when the date
**       it arrives at lies outside the years 1 to 32767.
**   siIsoWeek(daDate Date) -> SmallInt, siIsoYear(daDate Date) -> SmallInt
**       the ISO 8601 week (1 to 53) and week-year: 2005-01-01 is week 53 of 2004.
**   atEasterOrthodox(siYear SmallInt) -> Date
**       Orthodox Easter Sunday, by the Julian reckoning, as a (Gregorian) Date: 2025-04-20.
**       Years 326 to 32767; an earlier year fails.
**
** A blank date or liDays fails the call, as a blank date does in the catalogue's routines.
*/
PELMIRA_API int pelmira_extra_count(void);
PELMIRA_API const pelmira_routine *pelmira_extra_at(int i);

/*
** Routine indexes. pelmira_call_at and pelmira_call_rows take an index instead of a name:
** the catalogue's routines have the indexes 0 .. pelmira_routine_count() - 1 (the i of
** pelmira_routine_at), and extra routine i (of pelmira_extra_at) has the index
** pelmira_routine_count() + i, so the extra routines count on after the catalogue. An
** index never changes while the library stays loaded.
**
** pelmira_routine_index: the index of the public or extra routine `name`, or -1 when no
** routine has that name or `name` is NULL. Names match exactly. A caller that makes many
** calls looks a name up once and calls by index.
*/
PELMIRA_API int pelmira_routine_index(const char *name);

/*
** pelmira_call_at: pelmira_call for the routine at index `index`, without the lookup of its
** name. An index that names no routine gives PELMIRA_UNKNOWN_ROUTINE; every other status,
** the result and pelmira_errmsg are as pelmira_call gives them.
*/
PELMIRA_API int pelmira_call_at(pelmira *lib, int index, const pelmira_value *args, int nargs,
                                pelmira_value *result);

/*
** pelmira_call_rows: calls the routine at index `index` once for each of `nrows`
** rows. `args` holds the rows one after the other, each the routine's nargs values in the
** order of its declaration (row r starts at args[r * nargs]); `args` may be NULL for a
** routine without arguments. For every row, results[r] (an out-parameter) and statuses[r]
** (an out-parameter) receive what pelmira_call would have given for that row: the status,
** and the value on PELMIRA_OK or a blank of type PELMIRA_NONE otherwise. A failing row does
** not stop the others.
**
** Returns PELMIRA_OK when every row succeeded, else the status of the first row that failed,
** whose message pelmira_errmsg then gives. PELMIRA_UNKNOWN_ROUTINE for an index that names
** no routine and PELMIRA_MISUSE for NULL results, statuses or args (with nrows > 0) leave
** results and statuses untouched. nrows 0 does nothing and returns PELMIRA_OK.
**
** The string results of all rows are owned by the opening and stay valid together until the
** next call on that opening or its close.
*/
PELMIRA_API int pelmira_call_rows(pelmira *lib, int index, const pelmira_value *args, size_t nrows,
                                  pelmira_value *results, int *statuses);

/*
** pelmira_libversion: the loaded library's version as text, in the form of PELMIRA_VERSION
** ("1.0.0"). The string is static: never NULL, never freed.
** pelmira_libversion_number: the same as a number, in the form of PELMIRA_VERSION_NUMBER
** (1000000). A program that needs what its header declares checks
** pelmira_libversion_number() >= PELMIRA_VERSION_NUMBER after loading the library.
** Both need no opening and may be called from any thread.
*/
PELMIRA_API const char *pelmira_libversion(void);
PELMIRA_API int pelmira_libversion_number(void);

/*
** pelmira_set_holidays: names the file of the holiday table that this opening's liWorkDays
** and ynHolsArray read: an SQLite file holding the table SYCFHOLS, as `pelmira holidays
** import --db PATH` writes it. A relative path is taken from the working directory at each
** load, as the default is. NULL restores the default, "SYCFHOLS.DB" in the working directory,
** which is what an opening reads until it is told otherwise. The file is not opened here: one
** that is absent or unreadable is found so at the next count, as the default would be.
**
** Call it before the first count. A call after holidays were loaded forgets them, so that the
** next count reads the file now named, also when it is the same file. Other openings keep
** their own files.
**
** Returns PELMIRA_OK; PELMIRA_MISUSE for a NULL opening or an empty path, and PELMIRA_FAILED
** when memory runs out; on either the opening reads the file it read before, and
** pelmira_errmsg says why.
*/
PELMIRA_API int pelmira_set_holidays(pelmira *lib, const char *path);

/*
** pelmira_holiday_problem: why the last call on this opening could not load the holiday
** table, the case behind its holiday advisory, whose own text never varies; "" when that
** call loaded the table or did not try. It names the file as the opening does
** (SYCFHOLS.DB unless pelmira_set_holidays named another), and is one of:
**   "there is no holiday table SYCFHOLS.DB"
**   "SYCFHOLS.DB is not a holiday table: ..." (not a regular file, not an SQLite database,
**                                              no table SYCFHOLS, a field missing ...)
**   "SYCFHOLS.DB is damaged: ..."            (unreadable, or not read within its time)
**   "SYCFHOLS.DB is locked: ..."             (a writer holds it)
** Owned by the opening; valid until the next call on it or its close. A caller that may meet
** a library without it looks it up and does without it.
*/
PELMIRA_API const char *pelmira_holiday_problem(pelmira *lib);

/*
** The written help of one catalogue entry: what the command line's help, its manual and
** the workbench show. Every text is static UTF-8 and lives as long as the library stays
** loaded; the caller frees nothing. Fields may be appended in later versions, never
** reordered.
**
**   summary     one line: what the routine gives
**   result      one line: what the result holds, its blank cases included
**   failures    when the routine ends without a result (PELMIRA_FAILED) or shows a box;
**               NULL when it never does
**   details     the routine's long description as its authors wrote it, in paragraphs
**               headed "RETURNS:", "DESCRIPTION:" and on some "CALLS:" or "GLOBAL VARS:";
**               NULL for an entry that has none
**   args        one pelmira_argument_doc per argument, in the order of arg_names; NULL
**               when the routine takes none
**   examples    nexamples calls with their results, the edge cases among them
**
** pelmira_routine_doc below returns it.
*/
typedef struct pelmira_argument_doc {
  const char *help;    /* one line: what the argument means */
  const char *choices; /* the values it takes and what others give; NULL: any of its type */
} pelmira_argument_doc;

/*
** One example call. `args` are the arguments as a line of `pelmira --batch` gives them
** after the routine's name: texts separated by tabs, in the command line's grammar (Date
** YYYY-MM-DD, Time HH:MM[:SS] or h:mm AM|PM, an empty text for a blank). "" is no argument
** for a routine that takes none, and one blank for a routine that takes one.
** `result` is what the command line prints for it, NULL when the call fails; `note` says
** why the case is worth showing, or is NULL.
*/
typedef struct pelmira_example {
  const char *args;
  const char *result;
  const char *note;
} pelmira_example;

struct pelmira_routine_doc {
  const char *summary;
  const char *result;
  const char *failures;
  const char *details;
  const pelmira_argument_doc *args;
  int nexamples;
  const pelmira_example *examples;
};

/*
** pelmira_routine_doc: the help of the routine at call index `i`: the catalogue entry at `i`
** (the i of pelmira_routine_at) below pelmira_routine_count(), then the extra routine at
** i - pelmira_routine_count(), as pelmira_call_at numbers them; NULL outside those. Needs no opening and may be called from any thread. The
** structure has no typedef, since the function takes its name, as stat() does in POSIX:
**
**   const struct pelmira_routine_doc *doc = pelmira_routine_doc(i);
*/
PELMIRA_API const struct pelmira_routine_doc *pelmira_routine_doc(int i);

#ifdef __cplusplus
}
#endif

#endif /* PELMIRA_H */
