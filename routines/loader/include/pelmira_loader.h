// Loading the routine library by path, for any program that calls it through its C ABI.
//
// A caller never links libpelmira: it loads the file it is given at run time and finds the
// six entry points of pelmira.h in it. PelmiraModule does that once for every caller:
//
//   pelmira_loader::PelmiraModule module;
//   std::string error;
//   if (!module.Load("libpelmira.so.1", error)) { ... }  // error says what and why
//   pelmira *lib = module.entries().open(&host);
//
// A path without a "/" names a file in the working directory, never one on the system's
// library search path: "libpelmira.so.1" loads "./libpelmira.so.1". The code stays mapped
// after the module is unloaded, since a library may keep objects of its own that an unmapping
// would strand; each opening's tables go with pelmira_close. No Qt and nothing of the
// library's insides: this needs only pelmira.h and dlopen.
#pragma once

#include <string>
#include <string_view>

#include "pelmira.h"

namespace pelmira_loader {

// The entry points of a loaded library, as pelmira.h declares them.
struct EntryPoints {
  pelmira *(*open)(const pelmira_host *host);
  void (*close)(pelmira *lib);
  int (*call)(pelmira *lib, const char *routine, const pelmira_value *args, int nargs,
              pelmira_value *result);
  const char *(*errmsg)(pelmira *lib);
  int (*routine_count)(void);
  const pelmira_routine *(*routine_at)(int i);
  // Appended to the ABI later than the six above, so null in a library that predates it.
  int (*set_holidays)(pelmira *lib, const char *path);
  // Appended later still: null in a library that predates it.
  const char *(*holiday_problem)(pelmira *lib);
  // Likewise, and both null in a library without the extra routines.
  int (*extra_count)(void);
  const pelmira_routine *(*extra_at)(int i);
  // Null for a library older than pelmira_routine_doc, which lacks it.
  const struct pelmira_routine_doc *(*routine_doc)(int i);
  // Calls by index; both null in a library that predates them, so that a caller tests one.
  int (*routine_index)(const char *name);
  int (*call_at)(pelmira *lib, int index, const pelmira_value *args, int nargs,
                 pelmira_value *result);
};

// The name to hand dlopen for `path`: `path` itself when it holds a "/", else the file of that
// name in the working directory. "lib/libpelmira.so" stays; "libpelmira.so" is
// "./libpelmira.so".
std::string ModulePath(std::string_view path);

class PelmiraModule {
 public:
  PelmiraModule() = default;
  PelmiraModule(const PelmiraModule &) = delete;
  PelmiraModule &operator=(const PelmiraModule &) = delete;
  ~PelmiraModule() { Unload(); }

  // Loads the library at `path` (ModulePath) and finds its six entry points, and the
  // appended ones that it has. False, with nothing loaded and `error` saying what was tried
  // and why, when the file does not load or lacks one of the six: "cannot open the library
  // ./x.so: ...", "cannot use the library ./x.so: it has no pelmira_call (is it the Pelmira
  // library?)". A module already loaded is unloaded first.
  bool Load(std::string_view path, std::string &error);
  // Loads `name` ("libpelmira.so.1") as the system's own search finds it: LD_LIBRARY_PATH,
  // the run path, ld.so.cache and the default directories; otherwise as Load.
  bool LoadBySystemSearch(std::string_view name, std::string &error);
  bool loaded() const { return handle_ != nullptr; }
  // Valid while loaded.
  const EntryPoints &entries() const { return entries_; }
  // Nothing when nothing is loaded. Openings made through it must be closed first.
  void Unload();

 private:
  bool LoadFile(const std::string &file, std::string &error);

  void *handle_ = nullptr;
  EntryPoints entries_{};
};

}  // namespace pelmira_loader
