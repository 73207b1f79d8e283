// The host's `Library` handle: one opened routine library.
//
// Open() loads the module by its path (pelmira_loader.h) and opens it once, with the host's
// message boxes (messages.h) as the place where the library shows its own boxes. A bare file name
// is looked for in the working directory, never along a library search path; when the exact name is
// absent there, a single match that differs only in letter case is taken. Routines are then called
// by name with typed values; the library stays open while the handle lives.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pelmira.h"
#include "pelmira_loader.h"

namespace host::forms {

// A routine ended without a result; what() is the library's message.
class LibraryFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Library {
 public:
  Library() = default;
  Library(const Library &) = delete;
  Library &operator=(const Library &) = delete;
  ~Library() { Close(); }

  // False when nothing loads from `path` or what loads is not the routine library.
  bool Open(const QString &path);
  bool isOpen() const { return lib_ != nullptr; }
  // Closes the library and its tables; nothing when it is not open.
  void Close();

  // The entry of the loaded library's catalogue that names `routine`, with its argument and
  // result types; null when the library declares no such routine or is not open. It lives
  // while the library is open.
  const pelmira_routine *routine(std::string_view name) const;
  // The help that the loaded library's catalogue carries for `routine`; null when it has no
  // such routine, carries no help, or is not open. It lives while the library is open.
  const struct pelmira_routine_doc *routineDoc(std::string_view name) const;

  // Calls `routine` with `args`. A string result stays valid until the next call or the
  // close. Throws LibraryFailure when the library is not open, the routine fails, or the
  // arguments do not fit its declaration.
  pelmira_value call(const std::string &routine, const std::vector<pelmira_value> &args);

 private:
  // The catalogue index of `name` in the loaded library, or -1.
  int indexOf(std::string_view name) const;

  pelmira_loader::PelmiraModule module_;
  pelmira *lib_ = nullptr;
};

}  // namespace host::forms
