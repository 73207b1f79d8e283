#include "cli/find_library.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

constexpr const char *kFileNames[] = {"libpelmira.so.1", "libpelmira.so"};

}  // namespace

bool FindLibrary(std::string_view path, pelmira_loader::PelmiraModule &module, std::string &error) {
  if (!path.empty()) return module.Load(path, error);
  if (const char *env = std::getenv("PELMIRA_LIBRARY"); env && *env) return module.Load(env, error);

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
      if (access(candidate.c_str(), F_OK) == 0) return module.Load(candidate.string(), error);
    }
  error = "cannot find the library: neither libpelmira.so.1 nor libpelmira.so is in " +
          beside.string() + " or " + lib.string() +
          "; name it with --library PATH or PELMIRA_LIBRARY";
  return false;
}

}  // namespace cli
