#include "frontend/orlavo_ini.h"

#include "host/values/text_stream.h"
#include "host/values/texts.h"

namespace orlavo {

OrlavoIni ReadOrlavoIni(const std::string &path) {
  OrlavoIni ini;
  host::TextStream tsIni;
  if (!tsIni.Open(path, "r")) {
    ini.problem = IniProblem::kCannotOpen;
    return ini;
  }
  if (tsIni.Eof() || host::Upper(tsIni.ReadLine()) != host::String("[ORLAVO]")) {
    ini.problem = IniProblem::kNotOrlavo;
    return ini;
  }
  while (!tsIni.Eof()) {
    const host::String line = tsIni.ReadLine();
    const host::Pieces pieces = host::BreakApart(line, "=");
    if (pieces.Size() < 2) continue;
    ini.settings[pieces[1].value()] = pieces[2].value();
  }
  return ini;
}

}  // namespace orlavo
