#include "frontend/pages.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace orlavo {

namespace {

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
const std::array<RoutinePage, 22> kPages{{
    {"atEaster",
     {"\nEnter Year\n####"},
     {},
     {},
     "Easter Sunday",
     false,
     "TITLE:\natEaster\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nThis routine calculates the "
     "date of Easter for any given year. If the year passed to the method is earlier than 1584 the "
     "method returns false.\nThe method return value is typed as AnyType which permits the return "
     "of False if the year is less than 1584.\n\n",
     {In(1)}},
    {"daFirstDOM",
     {"\nEnter Date\nmm/dd/yy"},
     {},
     {},
     "First Day of Month",
     false,
     "TITLE:\ndaFirstDOM\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nGiven any date returns the "
     "date of the first day of the month",
     {In(1)}},
    {"daFirstDOQ",
     {"\nEnter Date\nmm/dd/yy"},
     {"\n# of Qtrs. to Shift"},
     {},
     "First Day of Quarter",
     false,
     "TITLE:\ndaFirstDOQ\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a "
     "valid date variable, and returns the first day of the quarter.\nSpecifying the second "
     "argument to the method as anything other than 0 will shift the return date backward or "
     "forward that number of quarters.",
     {In(1), In(2)}},
    {"daFirstDOY",
     {"\nEnter Date\nmm/dd/yy"},
     {},
     {},
     "First Day of Year",
     false,
     "TITLE:\ndaFirstDOY\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a "
     "valid date variable, and returns the first day of the year for the argument supplied, i.e., "
     "1 January of the same year.",
     {In(1)}},
    {"daLastDOM",
     {"\nEnter Date\nmm/dd/yy"},
     {},
     {},
     "Last Day of Month",
     false,
     "TITLE:\ndaLastDOM\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a "
     "valid date variable, and returns the last day of the month for the argument supplied.",
     {In(1)}},
    {"daLastDOQ",
     {"\nEnter Date\nmm/dd/yy"},
     {"\n# of Qtrs. to Shift"},
     {},
     "Last Day of Quarter",
     false,
     "TITLE:\ndaLastDOQ\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nTakes any date and returns "
     "the last day of the quarter. If a second argument is provided then the quarter is shifted "
     "backward or forward by the number of quarters supplied by the argument. Set the second "
     "argument to 0 to return the last day of the current quarter.\n\nCALLS:\nThis method calls "
     "the custom method daFirstDOQ.",
     {In(1), In(2)}},
    {"daLastDOY",
     {"\nEnter Date\nmm/dd/yy"},
     {},
     {},
     "Last Day of Year",
     false,
     "TITLE:\ndaLastDOY\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\n\nGiven a valid date "
     "variable returns the date of the last day of the year.",
     {In(1)}},
    {"daNewMonth",
     {"\nEnter Date\nmm/dd/yy"},
     {"# Months\nBack or Forward"},
     {},
     "New Month",
     false,
     "TITLE:\ndaNewMonth\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nTakes two arguments, a date "
     "variable and an integer.\nIt returns a date with the same day but shifted forward or "
     "backward by the number of months indicated by the integer provided.\nIf the date returned is "
     "invalid, e.g., shifting 5/31/95 back by 1 month. This would result in an illegal date. If "
     "this happens then the return date is set to the last  day of the month returned.",
     {In(1), In(2)}},
    {"daNewYear",
     {"\nEnter Date\nmm/dd/yy"},
     {"# Years\nBack or Forward"},
     {},
     "New year",
     false,
     "TITLE:\ndaNewYear\n\nRETURNS:\nA date variable\n\nDESCRIPTION:\nThe date provided is moved "
     "backward or forward by the specified number of years. If the new date is illegal, e.g., "
     "2/29/92 moved forward 2 years would be 2/29/94.\nThis is an illegal date. If this happens "
     "the return date is set to the last day of the month.",
     {In(1), In(2)}},
    {"liWorkDays",
     {"Enter First\nDate dd/mm/yy"},
     {"Enter Last\nDate dd/mm/yy"},
     {},
     "Working Days",
     true,
     "TITLE:\nliWorkDays\n\nRETURNS:\nNumber of working days between two dates, or 0 if the "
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
     {"\nEnter Date\nmm/dd/yy"},
     {},
     {},
     "Days Remaining",
     false,
     "TITLE:\nsiDaysRem\n\nRETURNS:\nA short integer\n\nDESCRIPTION:\nTakes a date as its one "
     "argument and returns the number of days remaining to the end of the year.",
     {In(1)}},
    {"siWeekNum",
     {"\nEnter Date\nmm/dd/yy"},
     {"\nWeek Ends On Day #", true},
     {},
     "Week Number",
     true,
     "TITLE:\nsiWeekNum\n\nRETURNS:\nA short integer\n\nDESCRIPTION:\nCalculates the week # in the "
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
     {"\nEnter Date\nmm/dd/yy"},
     {"\nDAY/MTH/\nALL"},
     {},
     "Formatted Date",
     false,
     "TITLE:\nstAbrDOM\n\nRETURNS:\nReturns a string in one of the following formats:\n\n\t23rd - "
     "Abbreviated day of month\n\tJune 18th, 1995 - Full month\n\tSunday, June 18th, 1995 "
     "-\n\t\tFull day & Month\nDESCRIPTION:\nTakes any valid date and returns a string in one of "
     "the above formats. By declaring the string arrays before the start of the method the values "
     "assigned to the array elements remain after the method closes. This obviates the need to "
     "recreate them each time the method is called.\nIf the second argument is blank or doesn't "
     "equal one of the valid options it will default to ALL.",
     {In(1), In(2)}},
    {"stAbrYear",
     {"\nEnter Date\nmm/dd/yy"},
     {},
     {},
     "2 Digit Year",
     false,
     "TITLE:\nstAbrYear\n\nRETURNS:\nA string\n\nDESCRIPTION:\nReturns the last two digits of the "
     "year of the date passed as a string.",
     {In(1)}},
    {"nuCTtoDT",
     {"Enter Time\nhh:mm:ss am/pm"},
     {"\n# Decimal Places"},
     {},
     "Decimal Time",
     false,
     "TITLE:\nnuCTtoDT\n\nRETURNS:\nA decimal number\n\nDESCRIPTION:\nConverts civilian time to "
     "decimal time and returns it as a decimal number of hours, e.g., 2:20:00 PM returns 14.33 "
     "with 2 decimal places.\nThe second argument specifies the number of decimal places to which "
     "the result is rounded. If a blank value is provided for this argument the number of decimals "
     "defaults to 13.",
     {In(1), In(2)}},
    {"nuMTtoDT",
     {"\nEnter time\nhh:mm"},
     {"\n# Decimal places"},
     {},
     "Decimal Time",
     false,
     "TITLE:\nnuMTtoDT\n\nRETURNS:\nA decimal number\n\nDESCRIPTION:\nConverts military time to "
     "decimal time and returns it as a decimal number. Time must be provided as a string formated "
     "as HH:MM. The seperator may be ':', '-', or a space.",
     {In(1), In(2)}},
    {"nuTimeDiff",
     {"Start Time\nhh:mm:ss am/pm"},
     {"Finish Time\nhh:mm:ss am/pm"},
     {"\n# Decimal Places"},
     "Time Diff",
     false,
     "TITLE:\nnuTimeDiff\n\nRETURNS:\nA decimal number\n\nDESCRIPTION:\nTakes two valid time "
     "variables and calculates the difference between them. By specifying H, M, or S the returned "
     "number will be stated in Hours, Minutes, or Seconds. If stOutput = \"\" then the result will "
     "be expressed in milliseconds. (Time - Time returns the difference in milliseconds.) If the "
     "end time is earlier than the start time then a negative number is returned. The routine also "
     "uses an argument specifying the number of decimal places contained in the returned number. "
     "If a blank value is provided for this argument the number of decimals defaults to 13.",
     {In(1), In(2), Fixed("H"), In(3)}},
    {"nuTimeToNum",
     {"Enter Time\nhh:mm:ss am/pm"},
     {"\n\nH, M, or S"},
     {"# of Decimals"},
     "Decimal Time",
     false,
     "TITLE:\nnuTimeToNum\n\nRETURNS:\nA decimal number\n\nDESCRIPTION:\nTakes any valid time "
     "variable and converts it to a decimal time. The difference between this and nuCTtoDt is that "
     "you can specify the output to be either hours, minutes or seconds. If anything other than H, "
     "M, or S is provided as the second argument the method defaults to returning hours.",
     {In(1), Up(2), In(3)}},
    {"stCTtoMT",
     {"Enter Time\nhh:mm:ss am/pm"},
     {},
     {},
     "Military Time",
     false,
     "TITLE:\nstCTtoMT\n\nRETURNS:\nA string\n\nDESCRIPTION:\nConverts a time variable to military "
     "time and returns it as a string.",
     {In(1)}},
    {"stDTtoMT",
     {"Enter Decimal Time"},
     {"\n\nH/M/S"},
     {},
     "Military Time",
     false,
     "TITLE:\nstDTtoMT\n\nRETURNS:\nA string\n\nDESCRIPTION:\nConverts decimal time to military "
     "time output as a string.\nThe second argument specifies if the number passed is in hours, "
     "minutes, or seconds. If you pass the second argument as anything other than H, M, or S then "
     "the method assumes the number is in hours. If the number passed is greater than 24 hours the "
     "method only acts on the excess over a whole number of days.",
     {In(1), In(2)}},
    {"tmDTtoCT",
     {"Enter Decimal Time"},
     {"\n\nH/M/S"},
     {},
     "Civilian Time",
     false,
     "TITLE:\ntmDTtoCT\n\nRETURNS:\nA time variable\n\nDESCRIPTION:\nConverts a decimal number "
     "into time variable. The second arguent to the method specifies whether the decimal number is "
     "in hours, minutes, or seconds. Just in case a number greater than 24 hours is passed to the "
     "method this is converted to a time representing the time period in excess of whole days.",
     {In(1), In(2)}},
    {"tmMTtoCT",
     {"Enter Military Time\nhh:mm"},
     {},
     {},
     "Civilian Time",
     false,
     "TITLE:\ntmMTtoCT\n\nRETURNS:\nA time variable\n\nDESCRIPTION:\nGiven a string representing "
     "Military time, i.e., based on the 24 hour clock, returns a time variable. The seperator "
     "between the hours and the minutes may be ':', '-', or a space. Thus 11:15, 14 23, and 17-45 "
     "will all be accepted.",
     {In(1)}},
}};

constexpr int D = PELMIRA_DATE, T = PELMIRA_TIME, N = PELMIRA_NUMBER, SI = PELMIRA_SMALLINT,
              LI = PELMIRA_LONGINT, L = PELMIRA_LOGICAL, S = PELMIRA_STRING;

// The library's public routines, in the order in which its callers declare them.
const std::array<Declaration, 23> kDeclarations{{
    {"atEaster", {SI}, D},         {"daFirstDOM", {D}, D},
    {"daFirstDOQ", {D, SI}, D},    {"daFirstDOY", {D}, D},
    {"daLastDOM", {D}, D},         {"daLastDOQ", {D, SI}, D},
    {"daLastDOY", {D}, D},         {"daNewMonth", {D, SI}, D},
    {"daNewYear", {D, SI}, D},     {"nuTimeToNum", {T, S, SI}, N},
    {"liWorkDays", {D, D, L}, LI}, {"nuCTtoDT", {T, SI}, N},
    {"nuMTtoDT", {S, SI}, N},      {"nuTimeDiff", {T, T, S, SI}, N},
    {"siDaysRem", {D}, SI},        {"siWeekNum", {D, S}, SI},
    {"stAbrDOM", {D, S}, S},       {"stAbrYear", {D}, S},
    {"stCTtoMT", {T}, S},          {"stDTtoMT", {N, S}, S},
    {"tmDTtoCT", {N, S}, T},       {"tmMTtoCT", {S}, T},
    {"ynHolsArray", {}, L},
}};

}  // namespace

const QStringList kDateRoutines{"atEaster",  "daFirstDOM", "daFirstDOQ", "daFirstDOY", "daLastDOM",
                                "daLastDOQ", "daLastDOY",  "daNewMonth", "daNewYear",  "liWorkDays",
                                "siDaysRem", "siWeekNum",  "stAbrDOM",   "stAbrYear"};
const QStringList kTimeRoutines{"nuCTtoDT", "nuMTtoDT", "nuTimeDiff", "nuTimeToNum",
                                "stCTtoMT", "stDTtoMT", "tmDTtoCT",   "tmMTtoCT"};
const QStringList kTimeRoutinesOnScreen{"nuTimeDiff", "nuTimeToNum", "nuCTtoDT", "nuMTtoDT",
                                        "tmDTtoCT",   "tmMTtoCT",    "stCTtoMT", "stDTtoMT"};

const RoutinePage *FindPage(const QString &routine) {
  auto it = std::find_if(kPages.begin(), kPages.end(),
                         [&](const RoutinePage &page) { return routine == page.routine; });
  return it == kPages.end() ? nullptr : &*it;
}

const Declaration *FindDeclaration(const QString &routine) {
  auto it = std::find_if(kDeclarations.begin(), kDeclarations.end(),
                         [&](const Declaration &d) { return routine == d.routine; });
  return it == kDeclarations.end() ? nullptr : &*it;
}

}  // namespace orlavo
