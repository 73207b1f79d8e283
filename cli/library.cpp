#include "cli/library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

constexpr const char *kFileNames[] = {"libpelmira.so.1", "libpelmira.so"};

// dlopen searches the system's library path for a name without a "/"; a user who names a
// file means the one in front of them.
std::string AsFilePath(std::string_view path) {
  if (path.find('/') != std::string_view::npos) return std::string(path);
  return "./" + std::string(path);
}

template <typename F>
bool Resolve(void *handle, const char *name, F &slot, const std::string &path, std::string &error) {
  void *symbol = dlsym(handle, name);
  if (!symbol) {
    error =
        "cannot use the library " + path + ": it has no " + name + " (is it the Pelmira library?)";
    return false;
  }
  slot = reinterpret_cast<F>(symbol);
  return true;
}

// The library is never closed: the process ends soon after its last call, and unloading it
// would only strand what its static tables still hold.
bool Open(const std::string &path, Api &api, std::string &error) {
  void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char *why = dlerror();
    error = "cannot open the library " + path + ": " + (why ? why : "unknown reason");
    return false;
  }
  return Resolve(handle, "pelmira_open", api.open, path, error) &&
         Resolve(handle, "pelmira_close", api.close, path, error) &&
         Resolve(handle, "pelmira_call", api.call, path, error) &&
         Resolve(handle, "pelmira_errmsg", api.errmsg, path, error) &&
         Resolve(handle, "pelmira_routine_count", api.routine_count, path, error) &&
         Resolve(handle, "pelmira_routine_at", api.routine_at, path, error);
}

}  // namespace

bool LoadLibrary(std::string_view path, Api &api, std::string &error) {
  if (!path.empty()) return Open(AsFilePath(path), api, error);
  if (const char *env = std::getenv("PELMIRA_LIBRARY"); env && *env)
    return Open(AsFilePath(env), api, error);

  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    error = "cannot find the library: the program's own path is unknown (" + ec.message() +
            "); name the library with --library PATH or PELMIRA_LIBRARY";
    return false;
  }
  const std::filesystem::path beside = exe.parent_path();
  const std::filesystem::path lib = (beside / ".." / "lib").lexically_normal();
  for (const std::filesystem::path &dir : {beside, lib})
    for (const char *name : kFileNames) {
      const std::filesystem::path candidate = dir / name;
      if (access(candidate.c_str(), F_OK) == 0) return Open(candidate.string(), api, error);
    }
  error = "cannot find the library: neither libpelmira.so.1 nor libpelmira.so is in " +
          beside.string() + " or " + lib.string() +
          "; name it with --library PATH or PELMIRA_LIBRARY";
  return false;
}

}  // namespace cli
