// Start-up, configuration and shutdown of the main window.
#include <map>

#include "frontend/orlavo_window.h"
#include "host/values/text_stream.h"
#include "host/values/texts.h"

namespace orlavo {

using namespace host::forms;

void OrlavoWindow::open(Event &e) {
  if (e.isPreFilter()) return;
  e.DoDefault();
  Maximize();
  HideToolBar();
  if (!ynGetGlobals()) {
    Close();
    return;
  }
  if (!lbPelmira.Open(stPelmira)) {
    MsgInfo("Error",
            "Cannot open the PELMIRA library. Check that the library is installed correctly.");
    Close();
    return;
  }
  SetupEaster();
}

void OrlavoWindow::close(Event &e) {
  if (e.isPreFilter()) return;
  ShowToolbar();
}

// Line 1 must read "[ORLAVO]" in any letter case. Every further line is split at each "=":
// the first piece names a setting, the second is its value, and the last line for a name
// wins. Nothing is trimmed. A line without "=" names nothing and is skipped; a setting
// that no line names is an empty path, which fails where its module is opened.
bool OrlavoWindow::ynGetGlobals() {
  host::TextStream tsIni;
  if (!tsIni.Open(stIniFile.toStdString(), "r")) {
    MsgInfo("Error", "Cannot open ORLAVO.INI.\nThe Meridane cannot continue");
    return false;
  }
  const bool headerOk = !tsIni.Eof() && host::Upper(tsIni.ReadLine()) == host::String("[ORLAVO]");
  if (!headerOk) {
    MsgInfo("Error", "Ini file may be corrupt, please check it.\nThe Meridane cannot continue");
    return false;
  }
  std::map<std::string, std::string> dyGlobals;
  while (!tsIni.Eof()) {
    const host::String line = tsIni.ReadLine();
    const host::Pieces pieces = host::BreakApart(line, "=");
    if (pieces.Size() < 2) continue;
    dyGlobals[pieces[1].value()] = pieces[2].value();
  }
  stPelmira = QString::fromStdString(dyGlobals["stPelmira"]);
  stQuisset = QString::fromStdString(dyGlobals["stQuisset"]);
  return true;
}

}  // namespace orlavo
