// The Orlavo.Ini reader on any file: it reads or refuses, and what it reads is what the file
// says, line by line.
#include <string>

#include "frontend/orlavo_ini.h"
#include "fuzz/input.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const fuzz::ScratchDir dir;
  const std::string path = dir.path() / "Orlavo.Ini";
  fuzz::WriteFile(path, data, size);

  const orlavo::OrlavoIni ini = orlavo::ReadOrlavoIni(path);
  Require(ini.problem != orlavo::IniProblem::kCannotOpen);
  if (ini.problem != orlavo::IniProblem::kNone) {
    Require(ini.settings.empty());
    return 0;
  }
  // A name is the text before a line's first "=", so it never holds one, nor a line break.
  for (const auto &[name, value] : ini.settings) {
    Require(name.find_first_of("=\n") == std::string::npos);
    Require(value.find_first_of("=\n") == std::string::npos);
  }
  return 0;
}
