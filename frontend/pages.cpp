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

// Labels and descriptions are the window's texts exactly as it shows them.
const RoutinePage kPages[] = {
    {"atEaster",
     "Dates",
     0,
     {"\nEnter Year\n####", SmallInt},
     {},
     {},
     "Easter Sunday",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nThis routine calculates the "
     "date of Easter for any given year. If the year passed to the method is earlier than 1584 the "
     "method returns false.\nThe method return value is typed as AnyType which permits the return "
     "of False if the year is less than 1584.\n\n",
     {In(1)}},
    {"daFirstDOM",
     "Dates",
     1,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "First Day of Month",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nGiven any date returns the "
     "date of the first day of the month",
     {In(1)}},
    {"daFirstDOQ",
     "Dates",
     2,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\n# of Qtrs. to Shift", SmallInt},
     {},
     "First Day of Quarter",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a "
     "valid date variable, and returns the first day of the quarter.\nSpecifying the second "
     "argument to the method as anything other than 0 will shift the return date backward or "
     "forward that number of quarters.",
     {In(1), In(2)}},
    {"daFirstDOY",
     "Dates",
     3,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "First Day of Year",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a "
     "valid date variable, and returns the first day of the year for the argument supplied, i.e., "
     "1 January of the same year.",
     {In(1)}},
    {"daLastDOM",
     "Dates",
     4,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "Last Day of Month",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a "
     "valid date variable, and returns the last day of the month for the argument supplied.",
     {In(1)}},
    {"daLastDOQ",
     "Dates",
     5,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\n# of Qtrs. to Shift", SmallInt},
     {},
     "Last Day of Quarter",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nTakes any date and returns "
     "the last day of the quarter. If a second argument is provided then the quarter is shifted "
     "backward or forward by the number of quarters supplied by the argument. Set the second "
     "argument to 0 to return the last day of the current quarter.\n\nCALLS:\nThis method calls "
     "the custom method daFirstDOQ.",
     {In(1), In(2)}},
    {"daLastDOY",
     "Dates",
     6,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "Last Day of Year",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\n\nGiven a valid date "
     "variable returns the date of the last day of the year.",
     {In(1)}},
    {"daNewMonth",
     "Dates",
     7,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"# Months\nBack or Forward", SmallInt},
     {},
     "New Month",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nTakes two arguments, a date "
     "variable and an integer.\nIt returns a date with the same day but shifted forward or "
     "backward by the number of months indicated by the integer provided.\nIf the date returned is "
     "invalid, e.g., shifting 5/31/95 back by 1 month. This would result in an illegal date. If "
     "this happens then the return date is set to the last  day of the month returned.",
     {In(1), In(2)}},
    {"daNewYear",
     "Dates",
     8,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"# Years\nBack or Forward", SmallInt},
     {},
     "New year",
     false,
     "RETURNS:\nA date variable\n\nDESCRIPTION:\nThe date provided is moved "
     "backward or forward by the specified number of years. If the new date is illegal, e.g., "
     "2/29/92 moved forward 2 years would be 2/29/94.\nThis is an illegal date. If this happens "
     "the return date is set to the last day of the month.",
     {In(1), In(2)}},
    {"liWorkDays",
     "Dates",
     9,
     {"Enter First\nDate dd/mm/yy", Date},
     {"Enter Last\nDate dd/mm/yy", Date},
     {},
     "Working Days",
     true,
     "RETURNS:\nNumber of working days between two dates, or 0 if the "
     "parameters are invalid.\n\nDESCRIPTION:\nCalculates the number of working days between two "
     "dates including allowance for holidays. To calculate the number of holidays dynarray dyFhols "
     "must exist. If dyFhols is not assigned then the number of holidays is assumed to be "
     "0.\ndyFhols is created when this method calls ynHolsArray if dyFhols has not been "
     "initialised already, provided that the table SycFhols.Db is present.\nThe constant "
     "stSycFhols holding the name of the table containing the holiday calendar is set up in the "
     "Constant method of this library.\nIf the table does not exist then the number of holidays "
     "falling on working days defaults to 0.\n\nGLOBAL VARS:\n\ndy_fhols - if already assigned, "
     "global to this library.",
     {In(1), In(2), kFalse}},
    {"siDaysRem",
     "Dates",
     10,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "Days Remaining",
     false,
     "RETURNS:\nA short integer\n\nDESCRIPTION:\nTakes a date as its one "
     "argument and returns the number of days remaining to the end of the year.",
     {In(1)}},
    {"siWeekNum",
     "Dates",
     11,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\nWeek Ends On Day #", SmallInt, true},
     {},
     "Week Number",
     true,
     "RETURNS:\nA short integer\n\nDESCRIPTION:\nCalculates the week # in the "
     "year of any date. Allows the option of permitting a week to end on any day, i.e., Sunday, "
     "Monday etc. See comments embedded in code.\nThe first time this routine is run it calls "
     "ynSetupArray to setup an array of factors to be used in this routine.\nThe routine assumes "
     "that week #1 of the year is the period from Jan 1 to the first occurrence of the week ending "
     "day specifed in the second argument. Because of this week #1 may include dates from the "
     "previous year. At the end of the year the dates following the last occurrence of the week "
     "ending day wil have their week defaulted to week #1 of the following year.\n\nGLOBAL "
     "VARS:\ndyFactor[] Number (global to the library)",
     {In(1), In(2)}},
    {"stAbrDOM",
     "Dates",
     12,
     {"\nEnter Date\nmm/dd/yy", Date},
     {"\nDAY/MTH/\nALL"},
     {},
     "Formatted Date",
     false,
     "RETURNS:\nReturns a string in one of the following formats:\n\n\t23rd - "
     "Abbreviated day of month\n\tJune 18th, 1995 - Full month\n\tSunday, June 18th, 1995 "
     "-\n\t\tFull day & Month\nDESCRIPTION:\nTakes any valid date and returns a string in one of "
     "the above formats. By declaring the string arrays before the start of the method the values "
     "assigned to the array elements remain after the method closes. This obviates the need to "
     "recreate them each time the method is called.\nIf the second argument is blank or doesn't "
     "equal one of the valid options it will default to ALL.",
     {In(1), In(2)}},
    {"stAbrYear",
     "Dates",
     13,
     {"\nEnter Date\nmm/dd/yy", Date},
     {},
     {},
     "2 Digit Year",
     false,
     "RETURNS:\nA string\n\nDESCRIPTION:\nReturns the last two digits of the "
     "year of the date passed as a string.",
     {In(1)}},
    {"nuCTtoDT",
     "Times",
     2,
     {"Enter Time\nhh:mm:ss am/pm", Time},
     {"\n# Decimal Places", SmallInt},
     {},
     "Decimal Time",
     false,
     "RETURNS:\nA decimal number\n\nDESCRIPTION:\nConverts civilian time to "
     "decimal time and returns it as a decimal number of hours, e.g., 2:20:00 PM returns 14.33 "
     "with 2 decimal places.\nThe second argument specifies the number of decimal places to which "
     "the result is rounded. If a blank value is provided for this argument the number of decimals "
     "defaults to 13.",
     {In(1), In(2)}},
    {"nuMTtoDT",
     "Times",
     3,
     {"\nEnter time\nhh:mm"},
     {"\n# Decimal places", SmallInt},
     {},
     "Decimal Time",
     false,
     "RETURNS:\nA decimal number\n\nDESCRIPTION:\nConverts military time to "
     "decimal time and returns it as a decimal number. Time must be provided as a string formated "
     "as HH:MM. The seperator may be ':', '-', or a space.",
     {In(1), In(2)}},
    {"nuTimeDiff",
     "Times",
     0,
     {"Start Time\nhh:mm:ss am/pm", Time},
     {"Finish Time\nhh:mm:ss am/pm", Time},
     {"\n# Decimal Places", SmallInt},
     "Time Diff",
     false,
     "RETURNS:\nA decimal number\n\nDESCRIPTION:\nTakes two valid time "
     "variables and calculates the difference between them. By specifying H, M, or S the returned "
     "number will be stated in Hours, Minutes, or Seconds. If stOutput = \"\" then the result will "
     "be expressed in milliseconds. (Time - Time returns the difference in milliseconds.) If the "
     "end time is earlier than the start time then a negative number is returned. The routine also "
     "uses an argument specifying the number of decimal places contained in the returned number. "
     "If a blank value is provided for this argument the number of decimals defaults to 13.",
     {In(1), In(2), Fixed("H"), In(3)}},
    {"nuTimeToNum",
     "Times",
     1,
     {"Enter Time\nhh:mm:ss am/pm", Time},
     {"\n\nH, M, or S"},
     {"# of Decimals", SmallInt},
     "Decimal Time",
     false,
     "RETURNS:\nA decimal number\n\nDESCRIPTION:\nTakes any valid time "
     "variable and converts it to a decimal time. The difference between this and nuCTtoDt is that "
     "you can specify the output to be either hours, minutes or seconds. If anything other than H, "
     "M, or S is provided as the second argument the method defaults to returning hours.",
     {In(1), Up(2), In(3)}},
    {"stCTtoMT",
     "Times",
     6,
     {"Enter Time\nhh:mm:ss am/pm", Time},
     {},
     {},
     "Military Time",
     false,
     "RETURNS:\nA string\n\nDESCRIPTION:\nConverts a time variable to military "
     "time and returns it as a string.",
     {In(1)}},
    {"stDTtoMT",
     "Times",
     7,
     {"Enter Decimal Time", Number},
     {"\n\nH/M/S"},
     {},
     "Military Time",
     false,
     "RETURNS:\nA string\n\nDESCRIPTION:\nConverts decimal time to military "
     "time output as a string.\nThe second argument specifies if the number passed is in hours, "
     "minutes, or seconds. If you pass the second argument as anything other than H, M, or S then "
     "the method assumes the number is in hours. If the number passed is greater than 24 hours the "
     "method only acts on the excess over a whole number of days.",
     {In(1), In(2)}},
    {"tmDTtoCT",
     "Times",
     4,
     {"Enter Decimal Time", Number},
     {"\n\nH/M/S"},
     {},
     "Civilian Time",
     false,
     "RETURNS:\nA time variable\n\nDESCRIPTION:\nConverts a decimal number "
     "into time variable. The second arguent to the method specifies whether the decimal number is "
     "in hours, minutes, or seconds. Just in case a number greater than 24 hours is passed to the "
     "method this is converted to a time representing the time period in excess of whole days.",
     {In(1), In(2)}},
    {"tmMTtoCT",
     "Times",
     5,
     {"Enter Military Time\nhh:mm"},
     {},
     {},
     "Civilian Time",
     false,
     "RETURNS:\nA time variable\n\nDESCRIPTION:\nGiven a string representing "
     "Military time, i.e., based on the 24 hour clock, returns a time variable. The seperator "
     "between the hours and the minutes may be ':', '-', or a space. Thus 11:15, 14 23, and 17-45 "
     "will all be accepted.",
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

QString RoutinePage::description() const {
  return "TITLE:\n" + QString::fromUtf8(routine) + "\n\n" + QString::fromUtf8(body);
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
