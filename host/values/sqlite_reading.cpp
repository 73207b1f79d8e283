#include "host/values/sqlite_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "host/values/sqlite_handles.h"

namespace host::sqlite {

namespace {

constexpr char kMagic[] = "SQLite format 3";  // and its NUL: the first 16 bytes
constexpr std::size_t kHeaderBytes = 20;      // up to the read and write versions

// The file header's first 20 bytes, or fewer when the file is shorter or cannot be read.
std::string Header(const std::string &path) {
  char header[kHeaderBytes];
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {};
  const ssize_t n = ::read(fd, header, sizeof header);
  ::close(fd);
  return n > 0 ? std::string(header, static_cast<std::size_t>(n)) : std::string();
}

long long SizeOf(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

Trouble Say(Trouble trouble, std::string words, std::string &problem) {
  problem = std::move(words);
  return trouble;
}

}  // namespace

Trouble OpenToRead(const std::string &path, sqlite3 *&db, bool &immutable, std::string &problem) {
  db = nullptr;
  immutable = false;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? Say(Trouble::kNoFile, "there is no such file", problem)
                           : Say(Trouble::kDamaged, std::strerror(errno), problem);
  if (!S_ISREG(st.st_mode)) return Say(Trouble::kNotATable, "it is not a regular file", problem);
  const std::string header = Header(path);
  if (header.size() < kHeaderBytes || header.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
    return Say(Trouble::kNotATable, "it is not an SQLite database", problem);
  // Bytes 18 and 19 are 2 in a WAL database. Without its -shm file no writer is live, and the
  // file alone holds every commit unless a -wal file with content was left behind.
  const bool wal = header[18] == 2 || header[19] == 2;
  immutable = wal && SizeOf(path + "-shm") < 0;
  if (immutable && SizeOf(path + "-wal") > 0)
    return Say(Trouble::kLocked, "a writer keeps its log to itself (a -wal file without -shm)",
               problem);
  const std::string uri = FileUri(path, immutable ? "immutable=1" : "mode=ro");
  const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc == SQLITE_OK) return Trouble::kNone;
  const Trouble trouble = TroubleOf(db, rc, problem);
  sqlite3_close_v2(db);
  db = nullptr;
  return trouble;
}

Trouble CheckTable(sqlite3 *db, const std::string &table, std::string &problem) {
  Statement kind =
      Prepare(db, "SELECT type FROM main.sqlite_master WHERE name = ?1 COLLATE NOCASE");
  if (!kind || sqlite3_bind_text(kind.get(), 1, table.data(), static_cast<int>(table.size()),
                                 SQLITE_TRANSIENT) != SQLITE_OK)
    return TroubleOf(db, sqlite3_errcode(db), problem);
  const int rc = sqlite3_step(kind.get());
  if (rc == SQLITE_DONE) return Say(Trouble::kNotATable, "it holds no table " + table, problem);
  if (rc != SQLITE_ROW) return TroubleOf(db, rc, problem);
  const std::string type(ColumnText(kind.get(), 0));
  if (type != "table")
    return Say(Trouble::kNotATable, table + " is not a table (its type is " + type + ")", problem);
  return Trouble::kNone;
}

Trouble TroubleOf(sqlite3 *db, int rc, std::string &problem) {
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Say(Trouble::kLocked, "another program is writing it", problem);
    case SQLITE_NOTADB:
      return Say(Trouble::kNotATable, "it is not an SQLite database", problem);
    case SQLITE_INTERRUPT:
      return Say(Trouble::kDamaged, "reading it took too long and was stopped", problem);
    default:
      return Say(Trouble::kDamaged, db ? sqlite3_errmsg(db) : "out of memory", problem);
  }
}

}  // namespace host::sqlite
