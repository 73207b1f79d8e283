#include "cli/version.h"

#include <dlfcn.h>

#include <cstdio>

#include "cli/commands.h"

namespace cli {

int PrintLibraryVersion(const pelmira_loader::EntryPoints &api) {
  // The entry points came from one loaded file: its name is found again from the address of
  // one of them, and RTLD_NOLOAD hands back that file's handle without loading anything.
  Dl_info info{};
  void *handle = nullptr;
  if (dladdr(reinterpret_cast<void *>(api.open), &info) && info.dli_fname)
    handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  const char *file = info.dli_fname ? info.dli_fname : "an unknown file";
  using Version = const char *(*)();
  const auto version =
      handle ? reinterpret_cast<Version>(dlsym(handle, "pelmira_libversion")) : nullptr;
  if (version)
    std::printf("libpelmira %s (%s)\n", version(), file);
  else
    std::printf("libpelmira of unknown version (%s has no pelmira_libversion)\n", file);
  if (handle) dlclose(handle);  // gives back only the reference that RTLD_NOLOAD took
  return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
}

}  // namespace cli
