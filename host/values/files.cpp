// Case-insensitive lookup of bare file names.
#include "host/values/files.h"

#include <filesystem>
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
  fs::path match;
  int matches = 0;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!ascii::EqualIgnoringCase(it->path().filename().string(), wanted)) continue;
    if (++matches > 1) return name;
    match = it->path().filename();
  }
  return matches == 1 ? (dir / match).string() : name;
}

}  // namespace host
