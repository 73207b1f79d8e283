#include "frontend/pages.h"

#include <algorithm>
#include <iterator>

namespace orlavo {

namespace {

using enum EntryType;

constexpr Argument In(int entry) {
  return {Argument::Entry, entry};
}
constexpr Argument Up(int entry) {
  return {Argument::UpperEntry, entry};
}
constexpr Argument Fixed(const char *text) {
  return {Argument::FixedText, 0, text};
}
constexpr Argument kFalse{Argument::FixedFalse};

// Labels are the window's texts exactly as it shows them.
const RoutinePage kPages[] = {
    {"atEaster",
     "Dates",
     0,
     {"\nEnter Year\n####", SmallInt},
     {},
     {},
     "Easter Sunday",
     false,
     {In(1)}},
    {"daFirstDOM",
     "Dates",
     1,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "First Day of Month",
     false,
     {In(1)}},
    {"daFirstDOQ",
     "Dates",
     2,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\n# of Qtrs. to Shift", SmallInt},
     {},
     "First Day of Quarter",
     false,
     {In(1), In(2)}},
    {"daFirstDOY",
     "Dates",
     3,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "First Day of Year",
     false,
     {In(1)}},
    {"daLastDOM",
     "Dates",
     4,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "Last Day of Month",
     false,
     {In(1)}},
    {"daLastDOQ",
     "Dates",
     5,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\n# of Qtrs. to Shift", SmallInt},
     {},
     "Last Day of Quarter",
     false,
     {In(1), In(2)}},
    {"daLastDOY",
     "Dates",
     6,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "Last Day of Year",
     false,
     {In(1)}},
    {"daNewMonth",
     "Dates",
     7,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"# Months\nBack or Forward", SmallInt},
     {},
     "New Month",
     false,
     {In(1), In(2)}},
    {"daNewYear",
     "Dates",
     8,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"# Years\nBack or Forward", SmallInt},
     {},
     "New year",
     false,
     {In(1), In(2)}},
    {"liWorkDays",
     "Dates",
     9,
     {"Enter First\nDate dd/mm/yy", Date},
     {"Enter Last\nDate dd/mm/yy", Date},
     {},
     "Working Days",
     true,
     {In(1), In(2), kFalse}},
    {"siDaysRem",
     "Dates",
     10,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "Days Remaining",
     false,
     {In(1)}},
    {"siWeekNum",
     "Dates",
     11,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\nWeek Ends On Day #", SmallInt, true},
     {},
     "Week Number",
     true,
     {In(1), In(2)}},
    {"stAbrDOM",
     "Dates",
     12,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\nDAY/MTH/\nALL"},
     {},
     "Formatted Date",
     false,
     {In(1), In(2)}},
    {"stAbrYear",
     "Dates",
     13,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "2 Digit Year",
     false,
     {In(1)}},
    {"nuCTtoDT",
     "Times",
     2,
     {"Enter Time\nhh:mm:ss am/pm", Time},
     {"\n# Decimal Places", SmallInt},
     {},
     "Decimal Time",
     false,
     {In(1), In(2)}},
    {"nuMTtoDT",
     "Times",
     3,
     {"\nEnter time\nhh:mm"},
     {"\n# Decimal places", SmallInt},
     {},
     "Decimal Time",
     false,
     {In(1), In(2)}},
    {"nuTimeDiff",
     "Times",
     0,
     {"Start Time\nhh:mm:ss am/pm", Time},
     {"Finish Time\nhh:mm:ss am/pm", Time},
     {"\n# Decimal Places", SmallInt},
     "Time Diff",
     false,
     {In(1), In(2), Fixed("H"), In(3)}},
    {"nuTimeToNum",
     "Times",
     1,
     {"Enter Time\nhh:mm:ss am/pm", Time},
     {"\n\nH, M, or S"},
     {"# of Decimals", SmallInt},
     "Decimal Time",
     false,
     {In(1), Up(2), In(3)}},
    {"stCTtoMT",
     "Times",
     6,
     {"Enter Time\nhh:mm:ss am/pm", Time},
     {},
     {},
     "Military Time",
     false,
     {In(1)}},
    {"stDTtoMT",
     "Times",
     7,
     {"Enter Decimal Time", Number},
     {"\n\nH/M/S"},
     {},
     "Military Time",
     false,
     {In(1), In(2)}},
    {"tmDTtoCT",
     "Times",
     4,
     {"Enter Decimal Time", Number},
     {"\n\nH/M/S"},
     {},
     "Civilian Time",
     false,
     {In(1), In(2)}},
    {"tmMTtoCT",
     "Times",
     5,
     {"Enter Military Time\nhh:mm"},
     {},
     {},
     "Civilian Time",
     false,
     {In(1)}},
};

int pelmiraType(EntryType type) {
  switch (type) {
    case SmallInt:
      return PELMIRA_SMALLINT;
    case Date:
      return PELMIRA_DATE;
    case Time:
      return PELMIRA_TIME;
    case Number:
      return PELMIRA_NUMBER;
  }
  return PELMIRA_NONE;
}

// Whether `argument` of `page` gives a value of the declared `type`.
bool gives(const RoutinePage &page, const Argument &argument, int type) {
  switch (argument.kind) {
    case Argument::Entry: {
      const PageEntry &entry = page.entry(argument.entry);
      if (!entry.label) return false;  // a hidden entry holds nothing typed for this page
      return type == PELMIRA_STRING || (entry.type && type == pelmiraType(*entry.type));
    }
    case Argument::UpperEntry:
      return page.entry(argument.entry).label && type == PELMIRA_STRING;
    case Argument::FixedText:
      return type == PELMIRA_STRING;
    case Argument::FixedFalse:
      return type == PELMIRA_LOGICAL;
  }
  return false;
}

}  // namespace

const PageEntry &RoutinePage::entry(int n) const {
  return n == 1 ? input1 : n == 2 ? input2 : input3;
}

std::span<const RoutinePage> Pages() {
  return kPages;
}

const RoutinePage *FindPage(const QString &routine) {
  auto it = std::find_if(std::begin(kPages), std::end(kPages),
                         [&](const RoutinePage &page) { return routine == page.routine; });
  return it == std::end(kPages) ? nullptr : &*it;
}

QStringList RoutinesOf(const QString &mode) {
  QStringList routines;
  for (const RoutinePage &page : kPages)
    if (mode == page.mode) routines << page.routine;
  return routines;
}

QStringList RoutinesOnScreen(const QString &mode) {
  QStringList routines = RoutinesOf(mode);
  std::stable_sort(routines.begin(), routines.end(), [](const QString &a, const QString &b) {
    return FindPage(a)->place < FindPage(b)->place;
  });
  return routines;
}

QString FirstRoutine(const QString &mode) {
  const QStringList onScreen = RoutinesOnScreen(mode);
  return onScreen.isEmpty() ? QString() : onScreen.front();
}

bool FitsDeclaration(const RoutinePage &page, const pelmira_routine &declared) {
  if (declared.nargs != static_cast<int>(page.arguments.size())) return false;
  int i = 0;
  for (const Argument &argument : page.arguments)
    if (!gives(page, argument, declared.arg_types[i++])) return false;
  return true;
}

}  // namespace orlavo
