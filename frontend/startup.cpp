// Start-up, configuration and shutdown of the main window.
#include "frontend/orlavo_ini.h"
#include "frontend/orlavo_window.h"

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

// A setting that no line names is an empty path, which fails where its module is opened.
bool OrlavoWindow::ynGetGlobals() {
  OrlavoIni ini = ReadOrlavoIni(stIniFile.toStdString());
  if (ini.problem == IniProblem::kCannotOpen) {
    MsgInfo("Error", "Cannot open ORLAVO.INI.\nThe Meridane cannot continue");
    return false;
  }
  if (ini.problem == IniProblem::kNotOrlavo) {
    MsgInfo("Error", "Ini file may be corrupt, please check it.\nThe Meridane cannot continue");
    return false;
  }
  stPelmira = QString::fromStdString(ini.settings["stPelmira"]);
  stQuisset = QString::fromStdString(ini.settings["stQuisset"]);
  return true;
}

}  // namespace orlavo
