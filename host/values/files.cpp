// Case-insensitive lookup of bare file names.
#include "host/values/files.h"

#include <dirent.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "host/values/ascii.h"

namespace host {

std::string ResolveFileName(const std::string &name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path(name);
  if (name.empty() || fs::exists(fs::symlink_status(path, ec)) || !path.has_filename()) return name;
  const fs::path dir = path.parent_path();
  const std::string wanted = path.filename().string();
  // opendir rather than a directory_iterator, whose error_code form ends the program when it
  // cannot allocate.
  const std::unique_ptr<DIR, int (*)(DIR *)> entries(opendir(dir.empty() ? "." : dir.c_str()),
                                                     &closedir);
  if (!entries) return name;
  std::string match;
  int matches = 0;
  while (const dirent *entry = readdir(entries.get())) {
    if (!ascii::EqualIgnoringCase(entry->d_name, wanted)) continue;
    if (++matches > 1) break;
    match = entry->d_name;
  }
  return matches == 1 ? (dir / match).string() : name;
}

}  // namespace host
