/*
** routines LIBRARY: opens the Pelmira library by its path, lists the catalogue with each
** routine's summary, calls three routines and handles a failure.
**
**   cc -I/usr/include routines.c -ldl -o routines && ./routines /usr/lib/x86_64-linux-gnu/libpelmira.so.1
*/
#include <dlfcn.h>
#include <pelmira.h>
#include <stdio.h>

/* The entry points this program uses, found by name in the loaded file. */
struct api {
  pelmira *(*open)(const pelmira_host *);
  void (*close)(pelmira *);
  int (*call)(pelmira *, const char *, const pelmira_value *, int, pelmira_value *);
  const char *(*errmsg)(pelmira *);
  int (*routine_count)(void);
  const pelmira_routine *(*routine_at)(int);
  const struct pelmira_routine_doc *(*routine_doc)(int);
};

static int find(void *handle, const char *name, void **slot) {
  *slot = dlsym(handle, name);
  if (!*slot) fprintf(stderr, "routines: the library has no %s\n", name);
  return *slot != NULL;
}

/* Days since 1970-01-01 as YYYY-MM-DD (Howard Hinnant's civil_from_days). */
static void print_date(int32_t days) {
  const long z = (long)days + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  printf("%04ld-%02ld-%02ld", yoe + era * 400 + (m <= 2), m, d);
}

/* Calls `routine` and prints its result, or the library's message when it fails. */
static int call(const struct api *api, pelmira *lib, const char *routine,
                const pelmira_value *args, int nargs) {
  pelmira_value result;
  const int status = api->call(lib, routine, args, nargs, &result);
  printf("%s: ", routine);
  if (status != PELMIRA_OK) {
    printf("failed (status %d): %s\n", status, api->errmsg(lib));
    return 0;
  }
  if (result.blank)
    printf("(blank)");
  else if (result.type == PELMIRA_DATE)
    print_date(result.as.date);
  else if (result.type == PELMIRA_SMALLINT)
    printf("%d", result.as.smallint);
  else if (result.type == PELMIRA_STRING)
    printf("%s", result.as.string);
  printf("\n");
  return 1;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: routines LIBRARY (the path of libpelmira.so.1)\n");
    return 2;
  }
  void *handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    fprintf(stderr, "routines: %s\n", dlerror());
    return 1;
  }
  struct api api;
  if (!(find(handle, "pelmira_open", (void **)&api.open) &&
        find(handle, "pelmira_close", (void **)&api.close) &&
        find(handle, "pelmira_call", (void **)&api.call) &&
        find(handle, "pelmira_errmsg", (void **)&api.errmsg) &&
        find(handle, "pelmira_routine_count", (void **)&api.routine_count) &&
        find(handle, "pelmira_routine_at", (void **)&api.routine_at) &&
        find(handle, "pelmira_routine_doc", (void **)&api.routine_doc)))
    return 1;

  for (int i = 0; i < api.routine_count(); ++i)
    printf("%-13s %s\n", api.routine_at(i)->name, api.routine_doc(i)->summary);

  pelmira *lib = api.open(NULL);
  if (!lib) {
    fprintf(stderr, "routines: out of memory\n");
    return 1;
  }
  const pelmira_value year = {PELMIRA_SMALLINT, 0, {.smallint = 2025}};
  const pelmira_value shift[] = {{PELMIRA_DATE, 0, {.date = 9281}}, /* 1995-05-31 */
                                 {PELMIRA_SMALLINT, 0, {.smallint = -1}}};
  const pelmira_value spelled[] = {{PELMIRA_DATE, 0, {.date = 9299}}, /* 1995-06-18 */
                                   {PELMIRA_STRING, 0, {.string = "MTH"}}};
  const pelmira_value weekend[] = {{PELMIRA_DATE, 0, {.date = 9265}}, /* 1995-05-15 */
                                   {PELMIRA_STRING, 0, {.string = "8"}}};
  int ok = call(&api, lib, "atEaster", &year, 1);
  ok &= call(&api, lib, "daNewMonth", shift, 2);
  ok &= call(&api, lib, "stAbrDOM", spelled, 2);
  /* There is no eighth weekday: the call fails and says why. */
  const int refused = !call(&api, lib, "siWeekNum", weekend, 2);
  api.close(lib);
  dlclose(handle);
  return ok && refused ? 0 : 1;
}
