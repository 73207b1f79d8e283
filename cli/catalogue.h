// The library's catalogue as the command line uses it: routines found by name, their
// signatures, and the texts that explain a routine name or arguments that do not fit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pelmira.h"
#include "pelmira_loader.h"

namespace cli {

// An argument as typed: a NUL-terminated text of `size` characters.
struct ArgText {
  const char *text;
  std::size_t size;
};

class Catalogue {
 public:
  explicit Catalogue(const pelmira_loader::EntryPoints &api);

  // The routine named `name` among the catalogue's and the extra routines, or nullptr.
  // Batches mostly repeat one name, so the last one found is tried first.
  const pelmira_routine *Find(std::string_view name);
  const std::vector<const pelmira_routine *> &routines() const { return routines_; }
  // The extra routines, listed under a heading of their own; empty for a library without.
  const std::vector<const pelmira_routine *> &extras() const { return extras_; }
  int max_args() const { return max_args_; }

  // Why `name` names no routine, with the routine of that name in another case if there is
  // one: no routine named "dafirstdom"; did you mean daFirstDOM?
  std::string Unknown(std::string_view name) const;

 private:
  std::vector<const pelmira_routine *> routines_;
  std::vector<const pelmira_routine *> extras_;
  const pelmira_routine *last_ = nullptr;
  int max_args_ = 0;
};

// The catalogue line of a routine: daNewMonth(daDate Date, siShift SmallInt) -> Date
std::string Signature(const pelmira_routine &routine);

// Reads `count` texts as the arguments of `routine` into `args` (room for max_args). Empty
// when they fit, else the usage message: a wrong count, or which argument cannot be read,
// its type and how one is written.
std::string ReadArguments(const pelmira_routine &routine, const ArgText *texts, int count,
                          pelmira_value *args);

}  // namespace cli
