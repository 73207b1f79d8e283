// The one rule for blank arguments. A routine that gives a blank argument a meaning of its
// own (a default unit, a default count of places, a layout) reads it; every other blank
// argument has nothing to work on, and the call fails before the routine runs, naming what
// is missing: "no date given: daDate is blank".
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "pelmira.h"

namespace routines {

struct RefusedBlank {
  const char *argName;
  const char *kind;
  const char *hint;
};

// Every argument name that a routine cannot do without, by the catalogue's names; a name
// means the same in every routine that takes it. Those not here (siDecimals, stOutput,
// stHMS, ynInclDate1, stMask) are read by their routines, blank or not.
inline constexpr RefusedBlank kRefusedBlanks[] = {
    {"daDate", "date", ""},
    {"daDate1", "start date", ""},
    {"daDate2", "end date", ""},
    {"siShift", "shift", ""},
    {"liDays", "number of working days", ""},
    {"siYear", "year", ""},
    {"stWeekend", "week-ending day", "; expected \"1\" (Sunday) to \"7\" (Saturday)"},
    {"tmTime", "time", ""},
    {"tmTime1", "start time", ""},
    {"tmTime2", "end time", ""},
    {"tmCivTime", "time", ""},
    {"stMilTime", "24-hour time", ""},
    {"nuDecTime", "decimal time", ""},
    {"nuDecimalTime", "decimal time", ""},
};

// The index in kRefusedBlanks of the rule for a blank argument named `argName`, or -1 when
// its routine reads a blank. An index, not a pointer: GCC does not compare the address of a
// constant while compiling under AddressSanitizer.
constexpr int RuleFor(std::string_view argName) {
  for (std::size_t i = 0; i < std::size(kRefusedBlanks); ++i)
    if (argName == kRefusedBlanks[i].argName) return static_cast<int>(i);
  return -1;
}

// The arguments of a routine that may not be blank, bit i for argument i; worked out while
// compiling, so that a call tests a blank with one mask instead of comparing names.
template <std::size_t N>
constexpr unsigned RefusedBlankMask(const char *const (&argNames)[N]) {
  static_assert(N <= 32, "one bit per argument");
  unsigned mask = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (RuleFor(argNames[i]) >= 0) mask |= 1u << i;
  return mask;
}

// The message for a blank argument `argName` that stands for a `kind`, with `hint` after it:
// NoValueGiven("date", "daDate") is "no date given: daDate is blank".
std::string NoValueGiven(const char *kind, const char *argName, const char *hint = "");

// Throws host::Failure with NoValueGiven for argument i of `routine`, a blank it refuses.
[[noreturn]] void RefuseBlank(const pelmira_routine &routine, int i);

}  // namespace routines
