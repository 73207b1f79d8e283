#include "routines/blank_arguments.h"

#include "host/values/failure.h"

namespace routines {

std::string NoValueGiven(const char *kind, const char *argName, const char *hint) {
  return std::string("no ") + kind + " given: " + argName + " is blank" + hint;
}

void RefuseBlank(const pelmira_routine &routine, int i) {
  const RefusedBlank &rule = kRefusedBlanks[RuleFor(routine.arg_names[i])];
  throw host::Failure(NoValueGiven(rule.kind, rule.argName, rule.hint));
}

}  // namespace routines
