#include "frontend/validation.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

#include "frontend/orlavo_window.h"
#include "host/values/dates.h"
#include "host/values/failure.h"

namespace orlavo {

namespace {

using enum EntryType;

const std::array<Rule, 9> kRules{{
    {1, "Dates", {"atEaster"}, SmallInt},
    {1,
     "Dates",
     {"daFirstDOM", "daFirstDOQ", "daFirstDOY", "daLastDOM", "daLastDOQ", "daLastDOY", "daNewMonth",
      "daNewYear", "liWorkDays", "siDaysRem", "siWeekNum", "stAbrDOM", "stAbrYear"},
     Date},
    {1, "Times", {"nuCTtoDT", "nuTimeDiff", "nuTimeToNum", "stCTtoMT"}, Time},
    {1, "Times", {"stDTtoMT", "tmDTtoCT"}, Number},
    {2, "Dates", {"daFirstDOQ", "daLastDOQ", "daNewMonth", "daNewYear", "siWeekNum"}, SmallInt},
    {2, "Times", {"nuCTtoDT", "nuMTtoDT"}, SmallInt},
    {2, "Dates", {"liWorkDays"}, Date},
    {2, "Times", {"nuTimeDiff"}, Time},
    {3, "Times", {"nuTimeToNum", "nuTimeDiff"}, SmallInt},
}};

host::String text(const QString &t) {
  return host::String(t.toStdString());
}

bool matches(const char *pattern, const QString &t, QRegularExpressionMatch *match = nullptr) {
  const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
  QRegularExpressionMatch m = re.match(t);
  if (match) *match = m;
  return m.hasMatch();
}

[[noreturn]] void refuse(const QString &t, const char *what) {
  throw host::Failure("\"" + t.toStdString() + "\" is not " + what);
}

}  // namespace

const Rule *FindRule(int entry, const QString &mode, const QString &routine) {
  auto it = std::find_if(kRules.begin(), kRules.end(), [&](const Rule &rule) {
    return rule.entry == entry && mode == rule.mode &&
           std::any_of(rule.routines.begin(), rule.routines.end(),
                       [&](const char *r) { return routine == r; });
  });
  return it == kRules.end() ? nullptr : &*it;
}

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
  return host::SmallInt(text(t));
}

host::Date ReadDate(const QString &input) {
  const QString t = input.trimmed();
  if (t.isEmpty()) return host::Date::Blank();
  QRegularExpressionMatch m;
  if (matches(R"((\d{1,2})/(\d{1,2})/(\d{2}))", t, &m)) {
    const int yy = m.captured(3).toInt();
    const int year = yy < 50 ? 2000 + yy : 1900 + yy;
    return host::DateVal(text(m.captured(1) + "/" + m.captured(2) + "/" + QString::number(year)));
  }
  if (matches(R"(\d{1,2}/\d{1,2}/\d{4})", t)) return host::DateVal(text(t));
  if (matches(R"((\d{4})-(\d{2})-(\d{2}))", t, &m))
    return host::Date::FromCivil(m.captured(1).toInt(), m.captured(2).toInt(),
                                 m.captured(3).toInt());
  refuse(t, "a date");
}

host::Time ReadTime(const QString &input) {
  const QString t = input.trimmed();
  if (t.isEmpty()) return host::Time::Blank();
  QRegularExpressionMatch m;
  if (matches(R"((\d{1,2}):(\d{2})(?::(\d{2}))?)", t, &m))
    return host::Time::FromParts(m.captured(1).toInt(), m.captured(2).toInt(),
                                 m.captured(3).toInt());
  if (matches(R"(\d{1,2}:\d{1,2}(:\d{1,2})? +[AaPp][Mm])", t)) return host::Time(text(t));
  refuse(t, "a time");
}

host::Number ReadNumber(const QString &input) {
  const QString t = input.trimmed();
  if (t.isEmpty()) return host::Number::Blank();
  if (!matches(R"([+-]?(\d+(\.\d*)?|\.\d+))", t)) refuse(t, "a number");
  return host::Number(text(t));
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

// The rule of the page in force when the value is committed decides.
void OrlavoWindow::checkEntry(int entry, host::forms::ValueEvent &e) {
  const Rule *rule = FindRule(entry, SelectFLD->Value(), chosenRoutine());
  if (!rule) return;
  try {
    e.SetNewValue(Normalise(rule->type, e.newValue()));
  } catch (const host::Failure &) {
    e.DisableDefault();
    e.SetErrorCode(host::forms::CanNotDepart);
    siErrorFlag = host::forms::CanNotDepart;
    host::forms::MsgStop("Incorrect value entered", RefusalMessage(rule->type));
  }
}

}  // namespace orlavo
