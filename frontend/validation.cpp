#include "frontend/validation.h"

#include "frontend/orlavo_window.h"
#include "host/values/failure.h"
#include "host/values/grammar.h"

namespace orlavo {

namespace {

using enum EntryType;

namespace grammar = host::grammar;

[[noreturn]] void refuse(const std::string &t, const char *what, const std::string &why = {}) {
  throw host::Failure("\"" + t + "\" is not " + what + (why.empty() ? "" : ": " + why));
}

}  // namespace

QString RefusalMessage(EntryType type) {
  switch (type) {
    case SmallInt:
      return "Please enter an integer value.";
    case Date:
      return "Please enter a date value.";
    case Time:
      return "Please enter a time value.";
    case Number:
      return "Please enter a number value.";
  }
  return {};
}

host::SmallInt ReadSmallInt(const QString &input) {
  const QString t = input.trimmed();
  if (t.isEmpty()) return host::SmallInt::Blank();
  return host::SmallInt(host::String(t.toStdString()));
}

host::Date ReadDate(const QString &input) {
  const std::string t = input.trimmed().toStdString();
  if (t.empty()) return host::Date::Blank();
  const grammar::DateReading r = grammar::ReadDate(t, grammar::kWorkbenchDates);
  if (r.fault != grammar::DateFault::kNone) refuse(t, "a date", grammar::DateProblem(r));
  return host::Date::FromDays(r.days);
}

host::Time ReadTime(const QString &input) {
  const std::string t = input.trimmed().toStdString();
  if (t.empty()) return host::Time::Blank();
  const grammar::TimeReading r = grammar::ReadTime(t, grammar::kWorkbenchTimes);
  if (r.fault != grammar::TimeFault::kNone) refuse(t, "a time", grammar::TimeProblem(r));
  return host::Time::FromMilliseconds(r.milliseconds);
}

host::Number ReadNumber(const QString &input) {
  const std::string t = input.trimmed().toStdString();
  if (t.empty()) return host::Number::Blank();
  const grammar::NumberReading r = grammar::ReadNumber(t, grammar::kPlainDecimal);
  if (r.fault == grammar::NumberFault::kShape) refuse(t, "a number");
  if (r.fault == grammar::NumberFault::kTooLarge) refuse(t, "a number", "it is too large");
  return host::Number(r.value);  // a magnitude below the least double reads as 0
}

QString Normalise(EntryType type, const QString &input) {
  const auto shown = [](const auto &value) {
    return value.IsAssigned() ? QString::fromStdString(host::String(value).value()) : QString();
  };
  switch (type) {
    case SmallInt:
      return shown(ReadSmallInt(input));
    case Date:
      return shown(ReadDate(input));
    case Time:
      return shown(ReadTime(input));
    case Number:
      return shown(ReadNumber(input));
  }
  return {};
}

void OrlavoWindow::connectChecks() {
  for (int n = 1; n <= 3; ++n)
    input(n).onChangeValue([this, n](host::forms::ValueEvent &e) { checkEntry(n, e); });
}

// The page in force when the value is committed decides. It is the page of the routine
// chosen in the mode in force: the other mode's routine field plays no part.
void OrlavoWindow::checkEntry(int entry, host::forms::ValueEvent &e) {
  const RoutinePage *page = FindPage(chosenRoutine());
  if (!page || !page->entry(entry).type) return;
  const EntryType type = *page->entry(entry).type;
  try {
    e.SetNewValue(Normalise(type, e.newValue()));
  } catch (const host::Failure &) {
    e.DisableDefault();
    e.SetErrorCode(host::forms::CanNotDepart);
    siErrorFlag = host::forms::CanNotDepart;
    host::forms::MsgStop("Incorrect value entered", RefusalMessage(type));
  }
}

}  // namespace orlavo
