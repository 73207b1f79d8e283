// The exported entry points. Everything else in the library is hidden.
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "pelmira.h"
#include "routines/blank_arguments.h"
#include "routines/catalogue.h"
#include "routines/opening.h"

struct pelmira : routines::Opening {
  using Opening::Opening;
};

namespace routines {

void Opening::Show(int kind, const std::string &title, const std::string &text) const {
  if (host_.message) {
    host_.message(host_.context, kind, title.c_str(), text.c_str());
    return;
  }
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

namespace {

const char *TypeName(int type) {
  static constexpr const char *names[] = {"None",     "Date",    "Time",    "Number",
                                          "SmallInt", "LongInt", "Logical", "String"};
  return type >= 0 && type <= PELMIRA_STRING ? names[type] : "unknown";
}

// Empty when the arguments fit the declaration, else what is wrong with them.
std::string CheckArguments(const pelmira_routine &r, const pelmira_value *args, int nargs) {
  if (nargs != r.nargs)
    return std::string(r.name) + " takes " + std::to_string(r.nargs) + " argument" +
           (r.nargs == 1 ? "" : "s") + ", not " + std::to_string(nargs);
  for (int i = 0; i < nargs; ++i)
    if (args[i].type != r.arg_types[i])
      return std::string(r.name) + ": argument " + r.arg_names[i] + " must be a " +
             TypeName(r.arg_types[i]) + ", not a " + TypeName(args[i].type);
  return {};
}

}  // namespace
}  // namespace routines

namespace {
// The result of any call that did not return: a blank with no type.
constexpr pelmira_value kNoResult = {PELMIRA_NONE, 1, {}};
}  // namespace

extern "C" {

pelmira *pelmira_open(const pelmira_host *host) {
  return new (std::nothrow) pelmira(host);
}

void pelmira_close(pelmira *lib) {
  delete lib;
}

int pelmira_call(pelmira *lib, const char *routine, const pelmira_value *args, int nargs,
                 pelmira_value *result) {
  if (result) *result = kNoResult;
  if (!lib) return PELMIRA_MISUSE;
  lib->errmsg.clear();
  if (!routine || !result || nargs < 0 || (nargs > 0 && !args)) {
    lib->errmsg = "pelmira_call: a null opening, routine name or result, or missing arguments";
    return PELMIRA_MISUSE;
  }
  const routines::CatalogueEntry *entry = routines::FindRoutine(routine);
  if (!entry) {
    lib->errmsg = std::string("no routine named \"") + routine + "\"";
    return PELMIRA_UNKNOWN_ROUTINE;
  }
  std::string wrong = routines::CheckArguments(entry->routine, args, nargs);
  if (!wrong.empty()) {
    lib->errmsg = std::move(wrong);
    return PELMIRA_BAD_ARGUMENTS;
  }
  try {
    routines::RefuseUndefinedBlanks(entry->routine, args);
    entry->invoke(*lib, args, result);
    return PELMIRA_OK;
  } catch (const std::bad_alloc &) {
    lib->errmsg = std::string(routine) + ": out of memory";
  } catch (const std::exception &e) {
    lib->errmsg = std::string(routine) + ": " + e.what();
  } catch (...) {
    lib->errmsg = std::string(routine) + ": an unexpected failure";
  }
  *result = kNoResult;
  return PELMIRA_FAILED;
}

const char *pelmira_errmsg(pelmira *lib) {
  return lib ? lib->errmsg.c_str() : "";
}

int pelmira_routine_count(void) {
  return routines::CatalogueSize();
}

const pelmira_routine *pelmira_routine_at(int i) {
  if (i < 0 || i >= routines::CatalogueSize()) return nullptr;
  return &routines::CatalogueAt(i).routine;
}

}  // extern "C"
