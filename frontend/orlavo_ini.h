// The reader of Orlavo.Ini, the workbench's settings file. Plain C++, so that it is tried
// without a window.
#pragma once

#include <map>
#include <string>

namespace orlavo {

enum class IniProblem {
  kNone,
  kCannotOpen,
  kNotOrlavo,  // line 1 is not "[ORLAVO]"
};

struct OrlavoIni {
  IniProblem problem = IniProblem::kNone;
  std::map<std::string, std::string> settings;  // name to value
};

// Line 1 must read "[ORLAVO]" in any letter case. Every further line is split at each "=":
// the first piece names a setting, the second is its value, and the last line for a name
// wins. Nothing is trimmed. A line without "=" names nothing and is skipped.
// "[orlavo]\nstPelmira=./libpelmira.so" sets stPelmira; "ORLAVO\n..." is kNotOrlavo.
OrlavoIni ReadOrlavoIni(const std::string &path);

}  // namespace orlavo
