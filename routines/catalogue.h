// The catalogue of public routines and their dispatch by name.
#pragma once

#include <string_view>

#include "pelmira.h"
#include "routines/opening.h"

namespace routines {

// The library's written description, as Documentation carries it.
inline constexpr const char *kDescription = "Library containing date and time functions.";

struct CatalogueEntry {
  pelmira_routine routine;
  // Calls the routine with arguments already checked against `routine`; throws
  // host::Failure when the routine ends without a result.
  void (*invoke)(Opening &lib, const pelmira_value *args, pelmira_value *result);
};

int CatalogueSize();
const CatalogueEntry &CatalogueAt(int i);
// The entry named `name`, or nullptr.
const CatalogueEntry *FindRoutine(std::string_view name);

}  // namespace routines
