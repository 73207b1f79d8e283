// Finding files by the names the system uses.
//
// Bare names ("Orlavo.Ini", "SYCFHOLS.DB") are looked for in the working directory. The
// platform the system was written for matched file names without regard to case, so when the
// exact name is absent and exactly one entry of that directory matches it case-insensitively,
// that entry is taken. A name with a directory part is resolved the same way in its directory.
#pragma once

#include <string>

namespace host {

// The path to open for `name`: `name` itself when it exists or when no single
// case-insensitive match exists (the open then fails on it as usual), else the match.
std::string ResolveFileName(const std::string &name);

}  // namespace host
