#include "routines/blank_arguments.h"

#include <cstring>

#include "host/values/failure.h"

namespace routines {

namespace {

struct RefusedBlank {
  const char *argName;
  const char *kind;
  const char *hint;
};

// Every argument name that a routine cannot do without, by the catalogue's names; a name
// means the same in every routine that takes it. Those not here (siDecimals, stOutput,
// stHMS, ynInclDate1, stMask) are read by their routines, blank or not.
constexpr RefusedBlank kRefusedBlanks[] = {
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

const RefusedBlank *RuleFor(const char *argName) {
  for (const RefusedBlank &rule : kRefusedBlanks)
    if (std::strcmp(rule.argName, argName) == 0) return &rule;
  return nullptr;
}

}  // namespace

std::string NoValueGiven(const char *kind, const char *argName, const char *hint) {
  return std::string("no ") + kind + " given: " + argName + " is blank" + hint;
}

void RefuseUndefinedBlanks(const pelmira_routine &routine, const pelmira_value *args) {
  for (int i = 0; i < routine.nargs; ++i) {
    if (!args[i].blank) continue;
    if (const RefusedBlank *rule = RuleFor(routine.arg_names[i]))
      throw host::Failure(NoValueGiven(rule->kind, rule->argName, rule->hint));
  }
}

}  // namespace routines
