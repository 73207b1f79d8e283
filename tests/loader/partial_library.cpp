// A module with the calling entry points of the library but no catalogue: not a Pelmira
// library, however much of one it has.
#include "pelmira.h"

extern "C" {

PELMIRA_API pelmira *pelmira_open(const pelmira_host *) {
  return nullptr;
}

PELMIRA_API void pelmira_close(pelmira *) {}

PELMIRA_API int pelmira_call(pelmira *, const char *, const pelmira_value *, int, pelmira_value *) {
  return PELMIRA_MISUSE;
}

PELMIRA_API const char *pelmira_errmsg(pelmira *) {
  return "";
}
}
