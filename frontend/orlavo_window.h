// The workbench's main window.
//
// Start-up, configuration and shutdown live in startup.cpp, the pages, Run and Reset in
// workbench.cpp, the entry checks in validation.cpp and the title in marquee.cpp.
#pragma once

#include <memory>

#include "frontend/marquee.h"
#include "host/forms/form.h"
#include "host/forms/library.h"

namespace orlavo {

class OrlavoWindow : public host::forms::Form {
  Q_OBJECT

 public:
  static inline const QString stIniFile = "Orlavo.Ini";

  OrlavoWindow();
  ~OrlavoWindow() override;

  // The path of the About module, as the configuration gave it.
  const QString &quissetPath() const { return stQuisset; }
  host::forms::Library &library() { return lbPelmira; }
  Marquee &marquee() { return *marquee_; }

 protected:
  void open(host::forms::Event &e) override;
  void close(host::forms::Event &e) override;
  void arrive(host::forms::Event &e) override;
  void menuAction(host::forms::MenuEvent &e) override;

 private:
  void useCompactFont();
  void createSelector();
  void createRoutineBoxes();
  void createEntries();
  void createResult();
  void createDescription();
  void createButtons();
  void createMarquee();
  void connectWorkbench();
  void connectChecks();

  // startup.cpp
  bool ynGetGlobals();

  // workbench.cpp
  void changeMode(const QString &mode);
  void SetupPage(const QString &routine);
  void SetupEaster() { SetupPage("atEaster"); }
  void showFirstPage(const QString &mode);
  void Run();
  void Reset();
  host::forms::RadioField &routineField(const QString &mode) const;
  QString chosenRoutine() const;
  host::forms::EntryField &input(int n) const;

  // validation.cpp
  void checkEntry(int entry, host::forms::ValueEvent &e);

  host::forms::Library lbPelmira;
  QString stPelmira;
  QString stQuisset;
  host::forms::ErrorCode siErrorFlag = host::forms::peOK;

  host::forms::Box *SelectBOX;
  host::forms::RadioField *SelectFLD;
  host::forms::Box *DateGroupBOX;
  host::forms::RadioField *DateRoutinesFLD;
  host::forms::Box *TimeGroupBOX;
  host::forms::RadioField *TimesRoutinesFLD;
  host::forms::TextObject *InputTXT;
  host::forms::EntryField *Input1FLD;
  host::forms::EntryField *Input2FLD;
  host::forms::EntryField *Input3FLD;
  host::forms::TextObject *OutputTXT;
  host::forms::EntryField *OutputFLD;
  host::forms::TextBox *DescriptionTXT;
  host::forms::PushButton *RunBTN;
  host::forms::PushButton *CancelBTN;
  host::forms::TextObject *MarqueeTXT;
  std::unique_ptr<Marquee> marquee_;
};

}  // namespace orlavo
