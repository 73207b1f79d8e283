#include "cli/import_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace cli {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournal = "-journal";  // SQLite's, while a write is under way
constexpr std::size_t kRandomPart = 6;             // mkstemp's XXXXXX

// ".NAME.import-" for the target NAME.
std::string Prefix(const fs::path &target) {
  return std::string(".").append(target.filename().string()).append(".import-");
}

fs::path Directory(const fs::path &target) {
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens `path` and takes its lock without waiting, keeping it while the descriptor stays
// open; -1 when a live import holds it, or it is gone or no regular file.
int LockIfStale(const fs::path &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened {
  }, named{};
  // The name must still lead to the locked file: an import that finished renamed it away.
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      lstat(path.c_str(), &named) != 0 || !SameFile(opened, named)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Calls `visit(path, fd)` for each stale temporary file beside `target` while holding its
// lock (fd is -1 for a journal whose temporary file is gone: no import can own it).
template <typename Visit>
void ForEachStale(const std::string &target, Visit visit) {
  std::error_code ec;
  const fs::path path = fs::exists(target, ec) ? fs::canonical(target, ec) : fs::path(target);
  const std::string prefix = Prefix(path);
  for (fs::directory_iterator it(Directory(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.size() == kRandomPart) {
      const int fd = LockIfStale(it->path());
      if (fd < 0) continue;
      visit(it->path(), fd);
      ::close(fd);
    } else if (rest.size() == kRandomPart + kJournal.size() && rest.ends_with(kJournal)) {
      const fs::path main =
          it->path().parent_path() / name.substr(0, name.size() - kJournal.size());
      if (!fs::exists(fs::symlink_status(main, ec))) visit(it->path(), -1);
    }
  }
}

}  // namespace

ImportFile::~ImportFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string ImportFile::Create(const std::string &target) {
  const fs::path path(target);
  // A cleaner may take a fresh file's lock before this one does and remove the file; then
  // the name no longer leads to it, and a new one is made.
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string name =
        (path.parent_path() / (Prefix(path) + std::string(kRandomPart, 'X'))).string();
    const int fd = mkstemp(name.data());
    if (fd < 0) return std::string("cannot create a file beside it: ") + std::strerror(errno);
    struct stat opened {
    }, named{};
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &opened) == 0 && lstat(name.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
      path_ = std::move(name);
      fd_ = fd;
      return {};
    }
    ::close(fd);
  }
  return "cannot create a file beside it that stays in place";
}

std::vector<std::string> StaleImportFiles(const std::string &target) {
  std::vector<std::string> names;
  ForEachStale(target,
               [&](const fs::path &path, int) { names.push_back(path.filename().string()); });
  return names;
}

void RemoveStaleImportFiles(const std::string &target) {
  ForEachStale(target, [](const fs::path &path, int fd) {
    ::unlink(path.c_str());
    if (fd >= 0) ::unlink((path.string() + std::string(kJournal)).c_str());
  });
}

}  // namespace cli
