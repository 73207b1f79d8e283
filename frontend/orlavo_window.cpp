#include "frontend/orlavo_window.h"

#include <QFont>

#include "frontend/application.h"
#include "frontend/menus.h"
#include "frontend/pages.h"

namespace orlavo {

using namespace host::forms;

namespace {

// The page as designed, in twips.
constexpr QSize kPageTwips{9604, 6336};

}  // namespace

OrlavoWindow::OrlavoWindow() : Form("Meridane Orlavo - Date and Time Workbench", kPageTwips) {
  setIcon(ProgramIcon());
  useCompactFont();
  createSelector();
  createRoutineBoxes();
  createEntries();
  createResult();
  createDescription();
  createButtons();
  createMarquee();
  connectWorkbench();
  connectChecks();
  // A wider window widens the entries, the description and the result.
  page().setWideningColumns({{2175, 1335}, {3660, 3585}, {7380, 1972}});
  // The library and its tables go with the window.
  connect(this, &Form::closed, this, [this] { lbPelmira.Close(); });
}

OrlavoWindow::~OrlavoWindow() = default;

// The design packs its labels and routine names tightly; a font a little below the
// desktop's keeps them whole within their twips.
void OrlavoWindow::useCompactFont() {
  QFont font = page().font();
  font.setPointSizeF(font.pointSizeF() * 0.8);
  page().setFont(font);
}

void OrlavoWindow::createSelector() {
  SelectBOX = &page().add<Box>("SelectBOX", QRect(315, 170, 1595, 955), " Select Routines ");
  SelectFLD = &SelectBOX->add<RadioField>("SelectFLD", QRect(90, 240, 1415, 650),
                                          QStringList{"Dates", "Times"});
}

void OrlavoWindow::createRoutineBoxes() {
  TimeGroupBOX = &page().add<Box>("TimeGroupBOX", QRect(210, 1080, 1740, 3530), " Time Routines ");
  TimesRoutinesFLD = &TimeGroupBOX->add<RadioField>("TimesRoutinesFLD", QRect(90, 240, 1560, 3200),
                                                    RoutinesOf("Times"), RoutinesOnScreen("Times"));
  TimeGroupBOX->setVisible(false);
  DateGroupBOX = &page().add<Box>("DateGroupBOX", QRect(179, 1168, 1741, 5027), " Date Routines ");
  DateRoutinesFLD = &DateGroupBOX->add<RadioField>("DateRoutinesFLD", QRect(90, 240, 1561, 4700),
                                                   RoutinesOf("Dates"), RoutinesOnScreen("Dates"));
}

void OrlavoWindow::createEntries() {
  InputTXT = &page().add<TextObject>("InputTXT", QRect(2198, 1080, 1185, 495), "Input");
  Input1FLD = &page().add<EntryField>("Input1FLD", QRect(2175, 1635, 1335, 1080));
  Input2FLD = &page().add<EntryField>("Input2FLD", QRect(2175, 2715, 1335, 990));
  Input3FLD = &page().add<EntryField>("Input3FLD", QRect(2175, 3705, 1335, 1050));
  // The labels before the first page set-up.
  Input1FLD->label().setValue("\nEnter Year\n####");
  Input2FLD->label().setValue("Finish Time\nhh:mm:ss am/pm");
  Input3FLD->label().setValue("\n# Decimal Places");
  Input2FLD->setVisible(false);
  Input3FLD->setVisible(false);
}

void OrlavoWindow::createResult() {
  OutputTXT = &page().add<TextObject>("OutputTXT", QRect(7538, 1080, 1185, 495), "Output");
  OutputFLD = &page().add<EntryField>("OutputFLD", QRect(7380, 1635, 1972, 1020), 2);
  OutputFLD->label().setValue("Easter Sunday");
}

void OrlavoWindow::createDescription() {
  DescriptionTXT = &page().add<TextBox>("DescriptionTXT", QRect(3660, 705, 3585, 5115));
}

void OrlavoWindow::createButtons() {
  RunBTN = &page().add<PushButton>("RunBTN", QRect(7680, 3300, 960, 315), "Run");
  CancelBTN = &page().add<PushButton>("CancelBTN", QRect(7680, 3960, 960, 315), "Reset");
}

void OrlavoWindow::createMarquee() {
  MarqueeTXT = &page().add<TextObject>("MarqueeTXT", QRect(2342, 15, 4920, 465));
  QFont font = MarqueeTXT->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  MarqueeTXT->setFont(font);
  marquee_ = std::make_unique<Marquee>(*MarqueeTXT);
}

// Every arrival, the window's own and, as the prefilter, each object's, builds the bar anew.
void OrlavoWindow::arrive(Event &) {
  appExpertBuildMenu(*this);
}

void OrlavoWindow::menuAction(MenuEvent &e) {
  if (e.isPreFilter()) return;
  if (appExpertMenuAction(*this, e)) e.DisableDefault();
}

}  // namespace orlavo
