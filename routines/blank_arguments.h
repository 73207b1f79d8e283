// The one rule for blank arguments. A routine that gives a blank argument a meaning of its
// own (a default unit, a default count of places, a layout) reads it; every other blank
// argument has nothing to work on, and the call fails before the routine runs, naming what
// is missing: "no date given: daDate is blank".
#pragma once

#include <string>

#include "pelmira.h"

namespace routines {

// The message for a blank argument `argName` that stands for a `kind`, with `hint` after it:
// NoValueGiven("date", "daDate") is "no date given: daDate is blank".
std::string NoValueGiven(const char *kind, const char *argName, const char *hint = "");

// Throws host::Failure with NoValueGiven for the first blank argument of `routine` whose
// name has no meaning as a blank; `args` fit the routine's declaration.
void RefuseUndefinedBlanks(const pelmira_routine &routine, const pelmira_value *args);

}  // namespace routines
