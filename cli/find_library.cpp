#include "cli/find_library.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace cli {

namespace {

namespace fs = std::filesystem;

constexpr const char *kFileNames[] = {"libpelmira.so.1", "libpelmira.so"};
constexpr const char *kSystemName = "libpelmira.so.1";

// The folders to look in, in order, each once: beside the program, ../lib, the install
// library directory from the program, then as installed. The program's own path can be
// unknown (no /proc): then only the absolute one is left.
std::vector<fs::path> Folders(const InstallPlaces &install) {
  std::vector<fs::path> folders;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = exe.parent_path();
    folders = {beside, (beside / ".." / "lib").lexically_normal(),
               (beside / install.libdir_from_bindir).lexically_normal()};
  }
  folders.push_back(fs::path(install.libdir).lexically_normal());
  std::vector<fs::path> unique;
  for (fs::path &folder : folders)
    if (std::find(unique.begin(), unique.end(), folder) == unique.end())
      unique.push_back(std::move(folder));
  return unique;
}

}  // namespace

bool FindLibrary(std::string_view path, const InstallPlaces &install,
                 pelmira_loader::PelmiraModule &module, std::string &error) {
  if (!path.empty()) return module.Load(path, error);
  if (const char *env = std::getenv("PELMIRA_LIBRARY"); env && *env) return module.Load(env, error);

  const std::vector<fs::path> folders = Folders(install);
  for (const fs::path &dir : folders)
    for (const char *name : kFileNames) {
      const fs::path candidate = dir / name;
      if (access(candidate.c_str(), F_OK) == 0) return module.Load(candidate.string(), error);
    }
  std::string why;
  if (module.LoadBySystemSearch(kSystemName, why)) return true;

  std::string tried;
  for (std::size_t i = 0; i < folders.size(); ++i)
    tried += (i == 0 ? "" : i + 1 == folders.size() ? " or " : ", ") + folders[i].string();
  error = "cannot find the library: neither libpelmira.so.1 nor libpelmira.so is in " + tried +
          ", and the system's search finds no " + kSystemName + " (" + why +
          "); name it with --library PATH or PELMIRA_LIBRARY";
  return false;
}

}  // namespace cli
