/* A program that links the installed Pelmira as any outside C program would: it checks that
** the library is as new as its header and calls one routine. */
#include <pelmira.h>
#include <stdio.h>
#include <string.h>

int main(void) {
  const pelmira_value year = {PELMIRA_SMALLINT, 0, {.smallint = 2025}};
  pelmira_value easter;
  pelmira *lib;
  int status;

  if (pelmira_libversion_number() < PELMIRA_VERSION_NUMBER) {
    fprintf(stderr, "consumer: library %s is older than header %s\n", pelmira_libversion(),
            PELMIRA_VERSION);
    return 1;
  }
  lib = pelmira_open(NULL);
  if (!lib) return 1;
  status = pelmira_call(lib, "atEaster", &year, 1, &easter);
  if (status != PELMIRA_OK || easter.type != PELMIRA_DATE || easter.blank) {
    fprintf(stderr, "consumer: atEaster 2025 failed (%d): %s\n", status, pelmira_errmsg(lib));
    pelmira_close(lib);
    return 1;
  }
  /* Days since 1970-01-01: 2025-04-20 is day 20198. */
  printf("Pelmira %s: atEaster 2025 is day %ld\n", pelmira_libversion(), (long)easter.as.date);
  pelmira_close(lib);
  return 0;
}
