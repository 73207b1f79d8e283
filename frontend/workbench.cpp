// The routine workbench: mode and routine choice, the page set-ups, Run and Reset.
#include <cmath>
#include <deque>
#include <string>

#include "frontend/orlavo_window.h"
#include "frontend/pages.h"
#include "frontend/validation.h"
#include "host/values/failure.h"
#include "host/values/numbers.h"
#include "host/values/texts.h"

namespace orlavo {

using namespace host::forms;

namespace {

// Results show as the entries do; numbers with up to 13 decimals and no trailing zeros.
QString resultText(const pelmira_value &v) {
  if (v.blank || v.type == PELMIRA_NONE) return {};
  const auto shown = [](const auto &value) {
    return QString::fromStdString(host::String(value).value());
  };
  switch (v.type) {
    case PELMIRA_DATE:
      return shown(host::Date::FromDays(v.as.date));
    case PELMIRA_TIME:
      return shown(host::Time::FromMilliseconds(v.as.time));
    case PELMIRA_NUMBER:
      if (!std::isfinite(v.as.number)) return QString::number(v.as.number);
      return shown(host::Round(host::Number(v.as.number), 13));
    case PELMIRA_SMALLINT:
      return QString::number(v.as.smallint);
    case PELMIRA_LONGINT:
      return QString::number(v.as.longint);
    case PELMIRA_LOGICAL:
      return shown(host::Logical(v.as.logical != 0));
    case PELMIRA_STRING:
      return QString::fromUtf8(v.as.string);
  }
  return {};
}

// An entry's value as an argument of the declared type. Strings are kept in `texts`, which
// must outlive the call.
pelmira_value argumentOf(int type, const QString &value, std::deque<std::string> &texts) {
  pelmira_value arg{};
  arg.type = type;
  switch (type) {
    case PELMIRA_DATE: {
      const host::Date d = ReadDate(value);
      arg.blank = !d.IsAssigned();
      if (d.IsAssigned()) arg.as.date = d.days();
      break;
    }
    case PELMIRA_TIME: {
      const host::Time t = ReadTime(value);
      arg.blank = !t.IsAssigned();
      if (t.IsAssigned()) arg.as.time = t.milliseconds();
      break;
    }
    case PELMIRA_NUMBER: {
      const host::Number n = ReadNumber(value);
      arg.blank = !n.IsAssigned();
      if (n.IsAssigned()) arg.as.number = n.value();
      break;
    }
    case PELMIRA_SMALLINT: {
      const host::SmallInt n = ReadSmallInt(value);
      arg.blank = !n.IsAssigned();
      if (n.IsAssigned()) arg.as.smallint = n.value();
      break;
    }
    case PELMIRA_STRING:
      arg.blank = value.isEmpty();
      arg.as.string = texts.emplace_back(value.toStdString()).c_str();
      break;
    default:
      throw host::Failure("an entry cannot give a value of type " + std::to_string(type));
  }
  return arg;
}

QString upper(const QString &value) {
  return QString::fromStdString(host::Upper(host::String(value.toStdString())).value());
}

}  // namespace

void OrlavoWindow::connectWorkbench() {
  SelectFLD->onOpen([this](Event &) { SelectFLD->setValue("Dates"); });
  SelectFLD->onNewValue([this](ValueEvent &e) { changeMode(e.newValue()); });
  DateRoutinesFLD->onOpen([this](Event &) { DateRoutinesFLD->setValue(FirstRoutine("Dates")); });
  DateRoutinesFLD->onNewValue([this](ValueEvent &e) {
    e.DoDefault();
    SetupPage(e.newValue());
  });
  TimesRoutinesFLD->onOpen([this](Event &) { TimesRoutinesFLD->setValue(FirstRoutine("Times")); });
  TimesRoutinesFLD->onNewValue([this](ValueEvent &e) {
    DelayScreenUpdates(true);
    SetupPage(e.newValue());
    DelayScreenUpdates(false);
  });
  Input2FLD->onOpen([this](Event &) { Input2FLD->setVisible(false); });
  Input3FLD->onOpen([this](Event &) { Input3FLD->setVisible(false); });
  RunBTN->onPushButton([this](Event &) { Run(); });
  CancelBTN->onPushButton([this](Event &) { Reset(); });
}

EntryField &OrlavoWindow::input(int n) const {
  return *(n == 1 ? Input1FLD : n == 2 ? Input2FLD : Input3FLD);
}

RadioField &OrlavoWindow::routineField(const QString &mode) const {
  return *(mode == "Times" ? TimesRoutinesFLD : DateRoutinesFLD);
}

QString OrlavoWindow::chosenRoutine() const {
  return routineField(SelectFLD->Value()).Value();
}

void OrlavoWindow::changeMode(const QString &mode) {
  const bool times = mode == "Times";
  DateGroupBOX->setVisible(!times);
  TimeGroupBOX->setVisible(times);
  showFirstPage(times ? "Times" : "Dates");
}

// Setting the field sets up the page through its newValue too; the second set-up changes
// nothing.
void OrlavoWindow::showFirstPage(const QString &mode) {
  const QString first = FirstRoutine(mode);
  routineField(mode).setValue(first);
  SetupPage(first);
}

void OrlavoWindow::SetupPage(const QString &routine) {
  const RoutinePage *p = FindPage(routine);
  if (!p) return;
  for (int n = 1; n <= 3; ++n) {
    const PageEntry &shown = p->entry(n);
    EntryField &entry = input(n);
    entry.setVisible(shown.label != nullptr);
    if (!shown.label) continue;
    entry.label().setValue(shown.label);
    if (!shown.keepValue) entry.setValue({});
  }
  OutputFLD->label().setValue(p->outputLabel);
  OutputFLD->setValue({});
  DescriptionTXT->setVerticalScrollBar(p->scrollBar);
  // The routine's title, then the help that the library's catalogue carries for it.
  const struct pelmira_routine_doc *doc = lbPelmira.routineDoc(routine.toStdString());
  DescriptionTXT->setValue("TITLE:\n" + routine + "\n\n" +
                           QString::fromUtf8(doc && doc->details ? doc->details : ""));
}

void OrlavoWindow::Run() {
  siErrorFlag = peOK;
  Active.MoveTo();
  Active.Action(EditCommitField);
  if (siErrorFlag != peOK) {
    Active.MoveTo();
    return;
  }
  const QString chosen = chosenRoutine();
  const RoutinePage *page = FindPage(chosen);
  if (!page) return;
  const std::string routine = chosen.toStdString();
  try {
    const pelmira_routine *declared = lbPelmira.routine(routine);
    if (!declared) throw host::Failure(routine + ": the routine library does not declare it");
    if (!FitsDeclaration(*page, *declared))
      throw host::Failure(routine + ": the page does not fit the library's declaration");
    std::deque<std::string> texts;
    std::vector<pelmira_value> args;
    const int *type = declared->arg_types;
    for (const Argument &a : page->arguments) {
      pelmira_value arg{};
      switch (a.kind) {
        case Argument::Entry:
          arg = argumentOf(*type, input(a.entry).Value(), texts);
          break;
        case Argument::UpperEntry:
          arg = argumentOf(*type, upper(input(a.entry).Value()), texts);
          break;
        case Argument::FixedText:
          arg = argumentOf(*type, a.text, texts);
          break;
        case Argument::FixedFalse:
          arg.type = PELMIRA_LOGICAL;
          arg.as.logical = 0;
          break;
      }
      args.push_back(arg);
      ++type;
    }
    OutputFLD->setValue(resultText(lbPelmira.call(routine, args)));
  } catch (const std::exception &failure) {
    MsgStop("Error", QString::fromUtf8(failure.what()));
  }
}

void OrlavoWindow::Reset() {
  showFirstPage(SelectFLD->Value() == "Dates" ? "Dates" : "Times");
}

}  // namespace orlavo
