// A stand-in for the routine library that answers every call with a text naming the routine
// and its arguments as they arrived: "nuTimeDiff(T 32400000, T 63000000, S \"H\", SI blank)".
// The workbench tests read in it exactly what Run handed over.
#include <dlfcn.h>

#include <cstdio>
#include <new>
#include <string>

#include "pelmira.h"

struct pelmira {
  std::string result;
};

namespace {

std::string describe(const pelmira_value &v) {
  static const char *const kTypes[] = {"NONE", "D", "T", "N", "SI", "LI", "L", "S"};
  const std::string type = v.type >= 0 && v.type <= 7 ? kTypes[v.type] : "?";
  if (v.blank) return type + " blank";
  char buf[64];
  switch (v.type) {
    case PELMIRA_DATE:
      return type + " " + std::to_string(v.as.date);
    case PELMIRA_TIME:
      return type + " " + std::to_string(v.as.time);
    case PELMIRA_NUMBER:
      std::snprintf(buf, sizeof buf, "%.17g", v.as.number);
      return type + " " + buf;
    case PELMIRA_SMALLINT:
      return type + " " + std::to_string(v.as.smallint);
    case PELMIRA_LONGINT:
      return type + " " + std::to_string(v.as.longint);
    case PELMIRA_LOGICAL:
      return type + (v.as.logical ? " true" : " false");
    case PELMIRA_STRING:
      return type + " \"" + v.as.string + "\"";
    default:
      return type;
  }
}

// The catalogue entry points of the built library, loaded once and kept for the process.
struct Catalogue {
  int (*count)(void) = nullptr;
  const pelmira_routine *(*at)(int i) = nullptr;
};

const Catalogue &realCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    if (void *module = dlopen(PELMIRA_MODULE, RTLD_NOW | RTLD_LOCAL)) {
      c.count = reinterpret_cast<int (*)(void)>(dlsym(module, "pelmira_routine_count"));
      c.at = reinterpret_cast<const pelmira_routine *(*)(int)>(dlsym(module, "pelmira_routine_at"));
    }
    return c;
  }();
  return catalogue;
}

}  // namespace

extern "C" {

PELMIRA_API pelmira *pelmira_open(const pelmira_host *) {
  return new (std::nothrow) pelmira;
}

PELMIRA_API void pelmira_close(pelmira *lib) {
  delete lib;
}

PELMIRA_API int pelmira_call(pelmira *lib, const char *routine, const pelmira_value *args,
                             int nargs, pelmira_value *result) {
  lib->result = std::string(routine) + "(";
  for (int i = 0; i < nargs; ++i) lib->result += (i ? ", " : "") + describe(args[i]);
  lib->result += ")";
  *result = pelmira_value{};
  result->type = PELMIRA_STRING;
  result->as.string = lib->result.c_str();
  return PELMIRA_OK;
}

PELMIRA_API const char *pelmira_errmsg(pelmira *) {
  return "";
}

// The built library's catalogue, so that Run converts the entries to the types it hands the
// real routines.
PELMIRA_API int pelmira_routine_count(void) {
  return realCatalogue().count ? realCatalogue().count() : 0;
}

PELMIRA_API const pelmira_routine *pelmira_routine_at(int i) {
  return realCatalogue().at ? realCatalogue().at(i) : nullptr;
}
}
