// Owning handles and small helpers over SQLite's C API, for every reader and writer of an
// SQLite file: the table cursor and the holidays tool.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace host::sqlite {

struct CloseDatabase {
  void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct Finalize {
  void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// `sql` prepared on `db`, or null when it does not prepare (sqlite3_errmsg says why).
inline Statement Prepare(sqlite3 *db, std::string_view sql) {
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  return Statement(stmt);
}

// The name to open `path` by: a relative path goes with "./" so that SQLite never takes it
// for a "file:" URI. "x.db" is "./x.db"; "/tmp/x.db" stays.
inline std::string FilePath(const std::string &path) {
  return std::filesystem::path(path).is_relative() ? "./" + path : path;
}

// The URI that opens the file `path` with the URI parameters `query`, every byte outside
// the unreserved set and "/" percent-encoded: "a b.db", "mode=ro" is "file:a%20b.db?mode=ro",
// "/x.db", "immutable=1" is "file:///x.db?immutable=1".
inline std::string FileUri(const std::string &path, std::string_view query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // An empty authority before an absolute path, so that "//x" is never taken for a host.
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
        std::string_view("-._~/").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 0xF];
    }
  }
  return uri + '?' + std::string(query);
}

// `identifier` as an SQL identifier in double quotes, a quote inside it doubled:
// HOLDATE is "HOLDATE".
inline std::string Quoted(std::string_view identifier) {
  std::string out = "\"";
  for (char c : identifier) out += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
  return out + '"';
}

// Column `column` of the statement's current row as text; empty for NULL.
inline std::string_view ColumnText(sqlite3_stmt *stmt, int column) {
  const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string_view();
}

}  // namespace host::sqlite
