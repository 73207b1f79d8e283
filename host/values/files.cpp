// Case-insensitive lookup of bare file names.
#include "host/values/files.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace {

bool SameIgnoringCase(const std::string &a, const std::string &b) {
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

}  // namespace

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
    if (!SameIgnoringCase(it->path().filename().string(), wanted)) continue;
    if (++matches > 1) return name;
    match = it->path().filename();
  }
  return matches == 1 ? (dir / match).string() : name;
}

}  // namespace host
