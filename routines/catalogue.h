// The catalogue of public routines and their dispatch by name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pelmira.h"
#include "routines/opening.h"

namespace routines {

// The result of any call that did not return: a blank with no type.
inline constexpr pelmira_value kNoResult = {PELMIRA_NONE, 1, {}};

struct CatalogueEntry {
  pelmira_routine routine;
  struct pelmira_routine_doc doc;
  // The arguments that may not be blank (RefusedBlankMask of the routine's names).
  unsigned refused_blanks;
  // Calls the routine of `entry` (this one) with `nargs` arguments, checking them first, and
  // sets the result. Returns PELMIRA_OK, or the failure's status with its message in
  // lib.errmsg and kNoResult for the result.
  int (*call)(Opening &lib, const CatalogueEntry &entry, const pelmira_value *args, int nargs,
              pelmira_value *result);
  // Calls the routine of `entry` (this one) on each of `nrows` rows of nargs arguments,
  // checking every row, and sets each row's result and status; a failed row gets kNoResult.
  // Returns the status of the first row that failed, its message in lib.errmsg, or
  // PELMIRA_OK.
  int (*invoke_rows)(Opening &lib, const CatalogueEntry &entry, const pelmira_value *args,
                     std::size_t nrows, pelmira_value *results, int *statuses);
};

// The 24 entries of pelmira_routine_at, and the extra routines of pelmira_extra_at.
int CatalogueSize();
int ExtraSize();
// The entry at index i of both tables, 0 .. CatalogueSize() + ExtraSize() - 1: the catalogue's
// entries first, then the extra routines, extra routine j at CatalogueSize() + j.
const CatalogueEntry &CatalogueAt(int i);
// The index of the routine named `name` in either table, or -1.
int RoutineIndex(std::string_view name);

// Empty when the arguments fit the declaration, else what is wrong with them.
std::string CheckArguments(const pelmira_routine &r, const pelmira_value *args, int nargs);
// Inside a catch block: what the failure being handled says, as "routine: why".
std::string FailureMessage(const char *routine);

}  // namespace routines
