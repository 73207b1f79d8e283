// A stand-in for the routine library, opened by path like the real one: routines that hand
// back each value type unchanged, count openings, show a box or fail on request. It lets
// the command line's own side (reading, writing, escaping, openings) be tested whatever
// the real routines do.
#include <string>
#include <string_view>

#include "pelmira.h"

struct pelmira {
  pelmira_host host{nullptr, nullptr};
  std::string text;
  std::string errmsg;
};

namespace {

int openings = 0;

enum class Kind { kEcho, kTwoLines, kNothing, kOpenings, kShowBox, kFail };

struct Routine {
  pelmira_routine declared;
  Kind kind;
};

constexpr int kDate[] = {PELMIRA_DATE};
constexpr int kTime[] = {PELMIRA_TIME};
constexpr int kNumber[] = {PELMIRA_NUMBER};
constexpr int kSmallInt[] = {PELMIRA_SMALLINT};
constexpr int kLongInt[] = {PELMIRA_LONGINT};
constexpr int kLogical[] = {PELMIRA_LOGICAL};
constexpr int kString[] = {PELMIRA_STRING};
constexpr int kTwoStrings[] = {PELMIRA_STRING, PELMIRA_STRING};
constexpr const char *kValue[] = {"xxValue"};
constexpr const char *kFirstSecond[] = {"stFirst", "stSecond"};
constexpr const char *kTitleText[] = {"stTitle", "stText"};
constexpr const char *kWhy[] = {"stWhy"};

const Routine kRoutines[] = {
    {{"echoDate", PELMIRA_DATE, 1, kDate, kValue}, Kind::kEcho},
    {{"echoTime", PELMIRA_TIME, 1, kTime, kValue}, Kind::kEcho},
    {{"echoNumber", PELMIRA_NUMBER, 1, kNumber, kValue}, Kind::kEcho},
    {{"echoSmallInt", PELMIRA_SMALLINT, 1, kSmallInt, kValue}, Kind::kEcho},
    {{"echoLongInt", PELMIRA_LONGINT, 1, kLongInt, kValue}, Kind::kEcho},
    {{"echoLogical", PELMIRA_LOGICAL, 1, kLogical, kValue}, Kind::kEcho},
    {{"echoString", PELMIRA_STRING, 1, kString, kValue}, Kind::kEcho},
    {{"twoLines", PELMIRA_STRING, 2, kTwoStrings, kFirstSecond}, Kind::kTwoLines},
    {{"nothing", PELMIRA_NONE, 0, nullptr, nullptr}, Kind::kNothing},
    {{"openings", PELMIRA_LONGINT, 0, nullptr, nullptr}, Kind::kOpenings},
    {{"showBox", PELMIRA_LOGICAL, 2, kTwoStrings, kTitleText}, Kind::kShowBox},
    {{"fail", PELMIRA_NONE, 1, kString, kWhy}, Kind::kFail},
};

const char *Text(const pelmira_value &v) {
  return v.blank ? "" : v.as.string;
}

int Answer(pelmira *lib, const Routine &r, const pelmira_value *args, pelmira_value *result) {
  result->type = r.declared.result_type;
  switch (r.kind) {
    case Kind::kEcho:
      *result = args[0];
      if (r.declared.result_type == PELMIRA_STRING && !args[0].blank) {
        lib->text = args[0].as.string;
        result->as.string = lib->text.c_str();
      }
      return PELMIRA_OK;
    case Kind::kTwoLines:
      lib->text = std::string(Text(args[0])) + "\n" + Text(args[1]);
      result->as.string = lib->text.c_str();
      return PELMIRA_OK;
    case Kind::kNothing:
      return PELMIRA_OK;
    case Kind::kOpenings:
      result->as.longint = openings;
      return PELMIRA_OK;
    case Kind::kShowBox:
      if (lib->host.message) lib->host.message(lib->host.context, 1, Text(args[0]), Text(args[1]));
      result->as.logical = 1;
      return PELMIRA_OK;
    case Kind::kFail:
      *result = pelmira_value{};
      lib->errmsg = std::string("fail: ") + Text(args[0]);
      return PELMIRA_FAILED;
  }
  return PELMIRA_FAILED;
}

}  // namespace

extern "C" {

PELMIRA_API pelmira *pelmira_open(const pelmira_host *host) {
  ++openings;
  auto *lib = new pelmira;
  if (host) lib->host = *host;
  return lib;
}

PELMIRA_API void pelmira_close(pelmira *lib) {
  delete lib;
}

PELMIRA_API int pelmira_call(pelmira *lib, const char *routine, const pelmira_value *args,
                             int nargs, pelmira_value *result) {
  *result = pelmira_value{};
  lib->errmsg.clear();
  for (const Routine &r : kRoutines) {
    if (std::string_view(routine) != r.declared.name) continue;
    if (nargs != r.declared.nargs) return PELMIRA_BAD_ARGUMENTS;
    for (int i = 0; i < nargs; ++i)
      if (args[i].type != r.declared.arg_types[i]) return PELMIRA_BAD_ARGUMENTS;
    return Answer(lib, r, args, result);
  }
  lib->errmsg = "no routine named \"" + std::string(routine) + "\"";
  return PELMIRA_UNKNOWN_ROUTINE;
}

PELMIRA_API const char *pelmira_errmsg(pelmira *lib) {
  return lib->errmsg.c_str();
}

PELMIRA_API int pelmira_routine_count(void) {
  return std::size(kRoutines);
}

PELMIRA_API const pelmira_routine *pelmira_routine_at(int i) {
  return i >= 0 && i < pelmira_routine_count() ? &kRoutines[i].declared : nullptr;
}

}  // extern "C"
