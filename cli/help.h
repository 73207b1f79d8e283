// `pelmira help [ROUTINE]`: a routine's help as the library's catalogue writes it, or every
// routine's one-line summary.
#pragma once

#include "pelmira_loader.h"

namespace cli {

// The help of `routine`, an entry of api's catalogue; null from a library that carries none.
const struct pelmira_routine_doc *RoutineDoc(const pelmira_loader::EntryPoints &api,
                                             const pelmira_routine *routine);

// Prints the help of the routine named `routine`: its signature and summary, each argument's
// meaning and choices, the result, the failures and the examples as command lines. With a
// null `routine`, every routine's signature and summary. An unknown name is a usage error.
int RunHelp(const pelmira_loader::EntryPoints &api, const char *routine);

}  // namespace cli
