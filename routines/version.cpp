// The library's own version: the numbers of the header it was built with.
#include "pelmira.h"

extern "C" {

const char *pelmira_libversion(void) {
  return PELMIRA_VERSION;
}

int pelmira_libversion_number(void) {
  return PELMIRA_VERSION_NUMBER;
}

}  // extern "C"
