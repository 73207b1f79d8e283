// The ABI on any routine with any typed or blank arguments, by name, by index and over rows:
// every status is a published code, every failure has a message, every success a result of
// the routine's type, and a row gives what a lone call of it gives.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/input.h"
#include "pelmira.h"

namespace {

using fuzz::Require;

void Quiet(void *, int, const char *, const char *) {}

// The routine of a call index: the catalogue's, then the extra routines; null past them.
const pelmira_routine *RoutineOf(int index) {
  const int count = pelmira_routine_count();
  return index < count ? pelmira_routine_at(index) : pelmira_extra_at(index - count);
}

// A value of any type, the numbers past the published ones included, possibly blank.
pelmira_value Argument(fuzz::Input &in, std::vector<std::string> &texts) {
  pelmira_value v{};
  v.type = in.InRange<int>(-1, PELMIRA_STRING + 1);
  v.blank = in.Bool();
  switch (v.type) {
    case PELMIRA_DATE:
    case PELMIRA_TIME:
    case PELMIRA_LONGINT:
      v.as.longint = in.Integral<int32_t>();
      break;
    case PELMIRA_NUMBER:
      v.as.number = in.Double();
      break;
    case PELMIRA_SMALLINT:
      v.as.smallint = in.Integral<int16_t>();
      break;
    case PELMIRA_LOGICAL:
      v.as.logical = in.Integral<int>();
      break;
    case PELMIRA_STRING:
      texts.push_back(in.Text(64));
      break;
    default:
      break;
  }
  return v;
}

void CheckOutcome(pelmira *lib, int status, const pelmira_value &result, int resultType) {
  Require(status >= PELMIRA_OK && status <= PELMIRA_MISUSE);
  const char *message = pelmira_errmsg(lib);
  Require(message != nullptr);
  if (status != PELMIRA_OK) {
    Require(*message != '\0');
    Require(result.type == PELMIRA_NONE && result.blank);
    return;
  }
  Require(*message == '\0');
  Require(result.type == resultType);
  if (resultType == PELMIRA_STRING && !result.blank) {
    Require(result.as.string != nullptr);
    (void)std::strlen(result.as.string);  // read to its end: AddressSanitizer sees its bounds
  }
}

bool SameValue(const pelmira_value &a, const pelmira_value &b) {
  if (a.type != b.type || !a.blank != !b.blank) return false;
  if (a.blank) return true;
  switch (a.type) {
    case PELMIRA_NUMBER:
      return std::memcmp(&a.as.number, &b.as.number, sizeof(double)) == 0;
    case PELMIRA_SMALLINT:
      return a.as.smallint == b.as.smallint;
    case PELMIRA_LOGICAL:
      return !a.as.logical == !b.as.logical;
    case PELMIRA_STRING:
      return std::strcmp(a.as.string, b.as.string) == 0;
    default:
      return a.as.longint == b.as.longint;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::Input in(data, size);
  const pelmira_host host{nullptr, Quiet};
  pelmira *lib = pelmira_open(&host);
  Require(lib != nullptr);

  const int count = pelmira_routine_count() + pelmira_extra_count();
  const int index = in.InRange<int>(-1, count);
  const pelmira_routine *routine = RoutineOf(index);
  const int resultType = routine ? routine->result_type : PELMIRA_NONE;
  // Mostly the routine's own count, so that the calls get past the count check.
  const int nargs = in.Bool() && routine ? routine->nargs : in.InRange(0, 6);
  const size_t nrows = in.InRange<size_t>(1, 4);

  std::vector<std::string> texts;
  texts.reserve(nargs * nrows);  // the arguments point into it
  std::vector<pelmira_value> args;
  for (size_t i = 0; i < static_cast<size_t>(nargs) * nrows; ++i) {
    args.push_back(Argument(in, texts));
    if (args.back().type == PELMIRA_STRING) args.back().as.string = texts.back().c_str();
  }

  // A name of the catalogue, or any text.
  const std::string name = routine && in.Bool() ? std::string(routine->name) : in.Text(32);
  pelmira_value result;
  int status = pelmira_call(lib, name.c_str(), args.data(), nargs, &result);
  const pelmira_routine *named = RoutineOf(pelmira_routine_index(name.c_str()));
  CheckOutcome(lib, status, result, named ? named->result_type : PELMIRA_NONE);

  // Rows, when the routine's count fits the rows; each against a lone call by index.
  if (routine && nargs == routine->nargs) {
    std::vector<pelmira_value> results(nrows);
    std::vector<int> statuses(nrows);
    status = pelmira_call_rows(lib, index, args.data(), nrows, results.data(), statuses.data());
    Require(status >= PELMIRA_OK && status <= PELMIRA_MISUSE);
    Require(status == PELMIRA_OK || *pelmira_errmsg(lib) != '\0');
    std::vector<std::string> strings(nrows);
    for (size_t r = 0; r < nrows; ++r)
      if (statuses[r] == PELMIRA_OK && results[r].type == PELMIRA_STRING && !results[r].blank)
        strings[r] = results[r].as.string;
    for (size_t r = 0; r < nrows; ++r) {
      status = pelmira_call_at(lib, index, args.data() + r * nargs, nargs, &result);
      CheckOutcome(lib, status, result, resultType);
      Require(status == statuses[r]);
      if (status != PELMIRA_OK) continue;
      pelmira_value kept = results[r];
      if (kept.type == PELMIRA_STRING && !kept.blank) kept.as.string = strings[r].c_str();
      Require(SameValue(kept, result));
    }
  } else {
    status = pelmira_call_at(lib, index, args.data(), nargs, &result);
    CheckOutcome(lib, status, result, resultType);
  }
  pelmira_close(lib);
  return 0;
}
