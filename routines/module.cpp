// The exported entry points. Everything else in the library is hidden.
#include <new>
#include <string>

#include "pelmira.h"
#include "routines/catalogue.h"
#include "routines/opening.h"

struct pelmira : routines::Opening {
  using Opening::Opening;
};

namespace {

using routines::CatalogueEntry;
using routines::kNoResult;

// The entry at `index`, or null with the opening's message set.
const CatalogueEntry *EntryAt(pelmira *lib, int index) {
  if (index >= 0 && index < routines::CatalogueSize() + routines::ExtraSize())
    return &routines::CatalogueAt(index);
  lib->errmsg = "no routine at index " + std::to_string(index);
  return nullptr;
}

// Runs the entry point's `body` on the opening `lib`. What escapes it can only be a failure to
// allocate while building a message; it becomes PELMIRA_FAILED with a text that fits the
// string's own storage, so that no exception leaves the library.
template <typename Body>
int Guarded(pelmira *lib, pelmira_value *result, Body body) noexcept {
  try {
    return body();
  } catch (...) {
    lib->errmsg.assign("out of memory");
  }
  if (result) *result = kNoResult;
  return PELMIRA_FAILED;
}

}  // namespace

extern "C" {

pelmira *pelmira_open(const pelmira_host *host) {
  try {
    return new pelmira(host);
  } catch (...) {
    return nullptr;  // memory ran out
  }
}

void pelmira_close(pelmira *lib) {
  delete lib;
}

int pelmira_call(pelmira *lib, const char *routine, const pelmira_value *args, int nargs,
                 pelmira_value *result) {
  if (result) *result = kNoResult;
  if (!lib) return PELMIRA_MISUSE;
  return Guarded(lib, result, [&] {
    lib->errmsg.clear();
    lib->holidayProblem.clear();
    if (!routine || !result || nargs < 0 || (nargs > 0 && !args)) {
      lib->errmsg = "pelmira_call: a null opening, routine name or result, or missing arguments";
      return PELMIRA_MISUSE;
    }
    const int index = routines::RoutineIndex(routine);
    if (index < 0) {
      lib->errmsg = std::string("no routine named \"") + routine + "\"";
      return PELMIRA_UNKNOWN_ROUTINE;
    }
    const CatalogueEntry &entry = routines::CatalogueAt(index);
    return entry.call(*lib, entry, args, nargs, result);
  });
}

int pelmira_call_at(pelmira *lib, int index, const pelmira_value *args, int nargs,
                    pelmira_value *result) {
  if (result) *result = kNoResult;
  if (!lib) return PELMIRA_MISUSE;
  return Guarded(lib, result, [&] {
    lib->errmsg.clear();
    lib->holidayProblem.clear();
    if (!result || nargs < 0 || (nargs > 0 && !args)) {
      lib->errmsg = "pelmira_call_at: a null opening or result, or missing arguments";
      return PELMIRA_MISUSE;
    }
    const CatalogueEntry *entry = EntryAt(lib, index);
    if (!entry) return PELMIRA_UNKNOWN_ROUTINE;
    return entry->call(*lib, *entry, args, nargs, result);
  });
}

int pelmira_call_rows(pelmira *lib, int index, const pelmira_value *args, size_t nrows,
                      pelmira_value *results, int *statuses) {
  if (!lib) return PELMIRA_MISUSE;
  return Guarded(lib, nullptr, [&] {
    lib->errmsg.clear();
    lib->holidayProblem.clear();
    const CatalogueEntry *entry = EntryAt(lib, index);
    if (!entry) return PELMIRA_UNKNOWN_ROUTINE;
    if (nrows == 0) return PELMIRA_OK;
    if (!results || !statuses || (entry->routine.nargs > 0 && !args)) {
      lib->errmsg = "pelmira_call_rows: a null opening, results or statuses, or missing arguments";
      return PELMIRA_MISUSE;
    }
    return entry->invoke_rows(*lib, *entry, args, nrows, results, statuses);
  });
}

const char *pelmira_errmsg(pelmira *lib) {
  return lib ? lib->errmsg.c_str() : "";
}

const char *pelmira_holiday_problem(pelmira *lib) {
  return lib ? lib->holidayProblem.c_str() : "";
}

int pelmira_routine_count(void) {
  return routines::CatalogueSize();
}

const pelmira_routine *pelmira_routine_at(int i) {
  if (i < 0 || i >= routines::CatalogueSize()) return nullptr;
  return &routines::CatalogueAt(i).routine;
}

int pelmira_extra_count(void) {
  return routines::ExtraSize();
}

const pelmira_routine *pelmira_extra_at(int i) {
  if (i < 0 || i >= routines::ExtraSize()) return nullptr;
  return &routines::CatalogueAt(routines::CatalogueSize() + i).routine;
}

const struct pelmira_routine_doc *pelmira_routine_doc(int i) {
  if (i < 0 || i >= routines::CatalogueSize() + routines::ExtraSize()) return nullptr;
  return &routines::CatalogueAt(i).doc;
}

int pelmira_routine_index(const char *name) {
  return name ? routines::RoutineIndex(name) : -1;
}

int pelmira_set_holidays(pelmira *lib, const char *path) {
  if (!lib) return PELMIRA_MISUSE;
  lib->errmsg.clear();
  if (path && !*path) {
    lib->errmsg = "pelmira_set_holidays: an empty path names no file";
    return PELMIRA_MISUSE;
  }
  try {
    lib->SetHolidayFile(path ? path : routines::stSycFhols);
  } catch (...) {
    lib->errmsg = "pelmira_set_holidays: out of memory";
    return PELMIRA_FAILED;
  }
  return PELMIRA_OK;
}

}  // extern "C"
