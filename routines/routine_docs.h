// The written help of each catalogue entry, as pelmira_routine_doc publishes it. The
// catalogue includes this file alone, entry by entry; every text here is shown as it
// stands by the command line's help, the manual pages and the workbench.
#pragma once

#include <cstddef>

#include "pelmira.h"

namespace routines::docs {

// The library's written description, which Documentation carries.
inline constexpr const char *kLibraryDescription = "Library containing date and time functions.";

// A routine's help, less its arguments', which the catalogue pairs with its argument names.
struct Help {
  const char *summary;
  const char *result;
  const char *failures;
  const char *details;
  const pelmira_example *examples;
  int nexamples;
};

template <std::size_t E>
constexpr Help Describe(const char *summary, const char *result, const char *failures,
                        const char *details, const pelmira_example (&examples)[E]) {
  return {summary, result, failures, details, examples, static_cast<int>(E)};
}

// atEaster
inline constexpr pelmira_argument_doc kEasterArgs[] = {
    {"the year, written in full (1995, not 95)",
     "1584 to 32767; an earlier year gives the box and a blank date"},
};
inline constexpr pelmira_example kEasterExamples[] = {
    {"2025", "2025-04-20", nullptr},
    {"1818", "1818-03-22", "the earliest Easter, 22 March"},
    {"1943", "1943-04-25", "the latest Easter, 25 April"},
    {"1584", "1584-04-01", "the first year accepted"},
    {"1583", "", "shows the box, then gives a blank date"},
    {"32767", "32767-04-02", "the largest SmallInt"},
};
inline constexpr Help kEaster = Describe(
    "The date of Easter Sunday in a year of the Gregorian calendar.",
    "Date: Easter Sunday; blank when the year is before 1584.",
    "A year before 1584 shows the box \"Error\" (\"You have entered an incorrect value.\" and "
    "\"please enter a year later than 1583\") and gives a blank date; a blank year fails.",
    "RETURNS:\nA date variable\n\nDESCRIPTION:\nThis routine calculates the date of Easter for any "
    "given year. If the year passed to the method is earlier than 1584 the method returns "
    "false.\nThe method return value is typed as AnyType which permits the return of False if the "
    "year is less than 1584.\n\n",
    kEasterExamples);

// daFirstDOM
inline constexpr pelmira_argument_doc kFirstDOMArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kFirstDOMExamples[] = {
    {"1995-05-15", "1995-05-01", nullptr},
    {"", nullptr, "a blank date fails"},
};
inline constexpr Help kFirstDOM =
    Describe("The first day of the month of a date.", "Date: the 1st of the same month.",
             "A blank date fails.",
             "RETURNS:\nA date variable\n\nDESCRIPTION:\nGiven any date returns the date of the "
             "first day of the month",
             kFirstDOMExamples);

// daFirstDOQ
inline constexpr pelmira_argument_doc kFirstDOQArgs[] = {
    {"any date", nullptr},
    {"quarters to move: negative back, positive forward",
     "-32768 to 32767; 0 gives the date's own quarter"},
};
inline constexpr pelmira_example kFirstDOQExamples[] = {
    {"1995-05-15\t0", "1995-04-01", "the date's own quarter"},
    {"1995-05-15\t-2", "1994-10-01", nullptr},
    {"1995-05-15\t2", "1995-10-01", "a shifted quarter of 4 is the fourth quarter"},
    {"1995-01-01\t-1", "1994-10-01", "back across a year end"},
};
inline constexpr Help kFirstDOQ = Describe(
    "The first day of the quarter of a date, shifted by a number of quarters.",
    "Date: 1 January, 1 April, 1 July or 1 October.", "A blank date or a blank shift fails.",
    "RETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a valid date variable, and "
    "returns the first day of the quarter.\nSpecifying the second argument to the method as "
    "anything other than 0 will shift the return date backward or forward that number of quarters.",
    kFirstDOQExamples);

// daFirstDOY
inline constexpr pelmira_argument_doc kFirstDOYArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kFirstDOYExamples[] = {
    {"1995-05-15", "1995-01-01", nullptr},
};
inline constexpr Help kFirstDOY =
    Describe("The first day of the year of a date.", "Date: 1 January of the same year.",
             "A blank date fails.",
             "RETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a valid date "
             "variable, and returns the first day of the year for the argument supplied, i.e., 1 "
             "January of the same year.",
             kFirstDOYExamples);

// daLastDOM
inline constexpr pelmira_argument_doc kLastDOMArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kLastDOMExamples[] = {
    {"1996-02-15", "1996-02-29", "a leap year"},
    {"1995-02-15", "1995-02-28", nullptr},
    {"1900-02-01", "1900-02-28", "1900 is a common year"},
};
inline constexpr Help kLastDOM =
    Describe("The last day of the month of a date.", "Date: the 28th to 31st of the same month.",
             "A blank date fails.",
             "RETURNS:\nA date variable\n\nDESCRIPTION:\nAccepts one argument, a valid date "
             "variable, and returns the last day of the month for the argument supplied.",
             kLastDOMExamples);

// daLastDOQ
inline constexpr pelmira_argument_doc kLastDOQArgs[] = {
    {"any date", nullptr},
    {"quarters to move: negative back, positive forward",
     "-32768 to 32767; 0 gives the date's own quarter"},
};
inline constexpr pelmira_example kLastDOQExamples[] = {
    {"1995-05-15\t0", "1995-06-30", nullptr},
    {"1995-05-15\t-5", "1994-03-31", nullptr},
    {"1995-11-20\t0", "1995-12-31", nullptr},
    {"1995-05-15\t8", "1997-06-30", nullptr},
};
inline constexpr Help kLastDOQ = Describe(
    "The last day of the quarter of a date, shifted by a number of quarters.",
    "Date: 31 March, 30 June, 30 September or 31 December.", "A blank date or a blank shift fails.",
    "RETURNS:\nA date variable\n\nDESCRIPTION:\nTakes any date and returns the last day of the "
    "quarter. If a second argument is provided then the quarter is shifted backward or forward by "
    "the number of quarters supplied by the argument. Set the second argument to 0 to return the "
    "last day of the current quarter.\n\nCALLS:\nThis method calls the custom method daFirstDOQ.",
    kLastDOQExamples);

// daLastDOY
inline constexpr pelmira_argument_doc kLastDOYArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kLastDOYExamples[] = {
    {"1995-05-15", "1995-12-31", nullptr},
};
inline constexpr Help kLastDOY =
    Describe("The last day of the year of a date.", "Date: 31 December of the same year.",
             "A blank date fails.",
             "RETURNS:\nA date variable\n\nDESCRIPTION:\n\nGiven a valid date variable returns the "
             "date of the last day of the year.",
             kLastDOYExamples);

// daNewMonth
inline constexpr pelmira_argument_doc kNewMonthArgs[] = {
    {"any date", nullptr},
    {"months to move: negative back, positive forward", "-32768 to 32767; 0 gives the date itself"},
};
inline constexpr pelmira_example kNewMonthExamples[] = {
    {"1995-05-31\t-1", "1995-04-30", "April has no 31st"},
    {"1995-05-31\t12", "1996-05-31", nullptr},
    {"1995-05-31\t-13", "1994-04-30", nullptr},
    {"1996-01-31\t1", "1996-02-29", "a leap year"},
    {"1995-12-15\t1", "1996-01-15", "across a year end"},
};
inline constexpr Help kNewMonth = Describe(
    "The same day a number of months away, or the last day of that month when it is shorter.",
    "Date: the shifted date.", "A blank date or a blank shift fails.",
    "RETURNS:\nA date variable\n\nDESCRIPTION:\nTakes two arguments, a date variable and an "
    "integer.\nIt returns a date with the same day but shifted forward or backward by the number "
    "of months indicated by the integer provided.\nIf the date returned is invalid, e.g., shifting "
    "5/31/95 back by 1 month. This would result in an illegal date. If this happens then the "
    "return date is set to the last  day of the month returned.",
    kNewMonthExamples);

// daNewYear
inline constexpr pelmira_argument_doc kNewYearArgs[] = {
    {"any date", nullptr},
    {"years to move: negative back, positive forward", "-32768 to 32767; 0 gives the date itself"},
};
inline constexpr pelmira_example kNewYearExamples[] = {
    {"1992-02-29\t2", "1994-02-28", nullptr},
    {"1992-02-29\t4", "1996-02-29", nullptr},
    {"1896-02-29\t4", "1900-02-28", "1900 is a common year"},
};
inline constexpr Help kNewYear = Describe(
    "The same month and day a number of years away; 29 February becomes the 28th in a common year.",
    "Date: the shifted date.", "A blank date or a blank shift fails.",
    "RETURNS:\nA date variable\n\nDESCRIPTION:\nThe date provided is moved backward or forward by "
    "the specified number of years. If the new date is illegal, e.g., 2/29/92 moved forward 2 "
    "years would be 2/29/94.\nThis is an illegal date. If this happens the return date is set to "
    "the last day of the month.",
    kNewYearExamples);

// nuTimeToNum
inline constexpr pelmira_argument_doc kTimeToNumArgs[] = {
    {"the time of day", nullptr},
    {"the unit",
     "H hours, M minutes, S whole seconds, in either case; anything else, empty included: hours"},
    {"decimal places to round to; not used for seconds", "a whole number; blank: not rounded"},
};
inline constexpr pelmira_example kTimeToNumExamples[] = {
    {"14:30:45\tH\t4", "14.5125", nullptr},
    {"14:30:45\tM\t2", "870.75", nullptr},
    {"14:30:45\tS\t2", "52245", "seconds are always whole"},
    {"09:10:20\tm\t3", "550.333", "the unit in either case"},
    {"14:30:45\tX\t1", "14.5", "an unknown unit gives hours"},
};
inline constexpr Help kTimeToNum = Describe(
    "A time of day as a number of hours, minutes or whole seconds.",
    "Number: the time in the unit chosen, rounded; its milliseconds do not count.",
    "A blank time fails.",
    "RETURNS:\nA decimal number\n\nDESCRIPTION:\nTakes any valid time variable and converts it to "
    "a decimal time. The difference between this and nuCTtoDt is that you can specify the output "
    "to be either hours, minutes or seconds. If anything other than H, M, or S is provided as the "
    "second argument the method defaults to returning hours.",
    kTimeToNumExamples);

// liWorkDays
inline constexpr pelmira_argument_doc kWorkDaysArgs[] = {
    {"the start date; counted only when ynInclDate1 is true", nullptr},
    {"the end date, counted", nullptr},
    {"whether the start date counts when it is a Monday to Friday", "true or false"},
};
inline constexpr pelmira_example kWorkDaysExamples[] = {
    {"1995-06-19\t1995-06-23\tfalse", "4", "Monday to Friday, no holiday table"},
    {"1995-06-19\t1995-06-23\ttrue", "5", nullptr},
    {"1995-06-17\t1995-06-26\ttrue", "6", "a Saturday start never counts"},
    {"1995-06-23\t1995-06-19\tfalse", "0", "the end before the start"},
};
inline constexpr Help kWorkDays = Describe(
    "The Monday-to-Friday days from one date to another, less the holidays of the holiday table.",
    "LongInt: the working days after the start date up to and including the end date; 0 when the "
    "end is not after the start.",
    "With no holiday table the box \"Advisory Notice\" (\"Holidays will not be calculated.\") and "
    "no holidays deducted; a blank date fails.",
    "RETURNS:\nNumber of working days between two dates, or 0 if the parameters are "
    "invalid.\n\nDESCRIPTION:\nCalculates the number of working days between two dates including "
    "allowance for holidays. To calculate the number of holidays dynarray dyFhols must exist. If "
    "dyFhols is not assigned then the number of holidays is assumed to be 0.\ndyFhols is created "
    "when this method calls ynHolsArray if dyFhols has not been initialised already, provided that "
    "the table SycFhols.Db is present.\nThe constant stSycFhols holding the name of the table "
    "containing the holiday calendar is set up in the Constant method of this library.\nIf the "
    "table does not exist then the number of holidays falling on working days defaults to "
    "0.\n\nGLOBAL VARS:\n\ndy_fhols - if already assigned, global to this library.",
    kWorkDaysExamples);

// nuCTtoDT
inline constexpr pelmira_argument_doc kCTtoDTArgs[] = {
    {"the time of day", nullptr},
    {"decimal places to round to", "a whole number; blank: 13"},
};
inline constexpr pelmira_example kCTtoDTExamples[] = {
    {"9:20:00 AM\t", "9.3333333333333", "blank places round to 13"},
    {"2:20:00 PM\t2", "14.33", nullptr},
    {"12:15:00 AM\t2", "0.25", "the hour after midnight is 0"},
};
inline constexpr Help kCTtoDT = Describe(
    "A time of day as decimal hours.", "Number: the hours, rounded.", "A blank time fails.",
    "RETURNS:\nA decimal number\n\nDESCRIPTION:\nConverts civilian time to decimal time and "
    "returns it as a decimal number of hours, e.g., 2:20:00 PM returns 14.33 with 2 decimal "
    "places.\nThe second argument specifies the number of decimal places to which the result is "
    "rounded. If a blank value is provided for this argument the number of decimals defaults to "
    "13.",
    kCTtoDTExamples);

// nuMTtoDT
inline constexpr pelmira_argument_doc kMTtoDTArgs[] = {
    {"the 24-hour text, hours \":\" minutes; later pieces are ignored",
     "any hour, 25:30 included; only \":\" separates"},
    {"decimal places to round to", "a whole number; blank: 13"},
};
inline constexpr pelmira_example kMTtoDTExamples[] = {
    {"14:45\t2", "14.75", nullptr},
    {"7:20\t", "7.3333333333333", nullptr},
    {"25:30\t1", "25.5", "hours are not held to a day"},
    {"1430\t2", nullptr, "no \":\" fails"},
};
inline constexpr Help kMTtoDT = Describe(
    "A 24-hour text such as 14:45 as decimal hours.", "Number: the hours, rounded.",
    "A text with no \":\" (1430), hours or minutes that are not numbers, or a blank text fail.",
    "RETURNS:\nA decimal number\n\nDESCRIPTION:\nConverts military time to decimal time and "
    "returns it as a decimal number. Time must be provided as a string formated as HH:MM. The "
    "seperator may be ':', '-', or a space.",
    kMTtoDTExamples);

// nuTimeDiff
inline constexpr pelmira_argument_doc kTimeDiffArgs[] = {
    {"the start time", nullptr},
    {"the end time", nullptr},
    {"the unit",
     "H hours, M minutes, S seconds, in either case; anything else, empty included: milliseconds"},
    {"decimal places to round to", "a whole number; blank: 13"},
};
inline constexpr pelmira_example kTimeDiffExamples[] = {
    {"09:00\t17:30\tH\t2", "8.5", nullptr},
    {"17:30\t09:00\tH\t2", "-8.5", "the end earlier than the start"},
    {"09:00\t17:30\tM\t", "510", nullptr},
    {"09:00\t17:30\t\t", "30600000", "no unit: milliseconds"},
    {"10:00:00.250\t10:00:01\tS\t2", "0.75", "milliseconds count"},
};
inline constexpr Help kTimeDiff = Describe(
    "The difference of two times of day in hours, minutes, seconds or milliseconds.",
    "Number: the end less the start, negative when the end is earlier; no wrap past midnight.",
    "A blank start or end time fails.",
    "RETURNS:\nA decimal number\n\nDESCRIPTION:\nTakes two valid time variables and calculates the "
    "difference between them. By specifying H, M, or S the returned number will be stated in "
    "Hours, Minutes, or Seconds. If stOutput = \"\" then the result will be expressed in "
    "milliseconds. (Time - Time returns the difference in milliseconds.) If the end time is "
    "earlier than the start time then a negative number is returned. The routine also uses an "
    "argument specifying the number of decimal places contained in the returned number. If a blank "
    "value is provided for this argument the number of decimals defaults to 13.",
    kTimeDiffExamples);

// siDaysRem
inline constexpr pelmira_argument_doc kDaysRemArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kDaysRemExamples[] = {
    {"1995-05-15", "230", nullptr},
    {"1996-01-01", "365", "a leap year"},
    {"1995-12-31", "0", nullptr},
};
inline constexpr Help kDaysRem =
    Describe("The days from a date to the end of its year.",
             "SmallInt: 0 on 31 December, 365 on 1 January of a leap year.", "A blank date fails.",
             "RETURNS:\nA short integer\n\nDESCRIPTION:\nTakes a date as its one argument and "
             "returns the number of days remaining to the end of the year.",
             kDaysRemExamples);

// siWeekNum
inline constexpr pelmira_argument_doc kWeekNumArgs[] = {
    {"any date", nullptr},
    {"the weekday weeks end on", "one digit, 1 Sunday, 2 Monday ... 7 Saturday"},
};
inline constexpr pelmira_example kWeekNumExamples[] = {
    {"1995-05-15\t7", "20", nullptr},
    {"1995-12-31\t7", "1", "its week ends on 6 January 1996"},
    {"1995-12-31\t1", "53", "the date ends its own week"},
    {"1996-12-31\t2", "54", nullptr},
    {"1995-05-15\t8", nullptr, "no such weekday"},
};
inline constexpr Help kWeekNum =
    Describe("The week of the year of a date, for weeks that end on a chosen weekday.",
             "SmallInt: 1 to 53, or 54 for 31 December of a leap year that began on the "
             "week-ending day; days after the last week-ending day of December are week 1.",
             "A week-ending day other than \"1\" to \"7\", or a blank date, fails.",
             "RETURNS:\nA short integer\n\nDESCRIPTION:\nCalculates the week # in the year of any "
             "date. Allows the option of permitting a week to end on any day, i.e., Sunday, Monday "
             "etc. See comments embedded in code.\nThe first time this routine is run it calls "
             "ynSetupArray to setup an array of factors to be used in this routine.\nThe routine "
             "assumes that week #1 of the year is the period from Jan 1 to the first occurrence of "
             "the week ending day specifed in the second argument. Because of this week #1 may "
             "include dates from the previous year. At the end of the year the dates following the "
             "last occurrence of the week ending day wil have their week defaulted to week #1 of "
             "the following year.\n\nGLOBAL VARS:\ndyFactor[] Number (global to the library)",
             kWeekNumExamples);

// stAbrDOM
inline constexpr pelmira_argument_doc kAbrDOMArgs[] = {
    {"any date", nullptr},
    {"the layout", "DAY, MTH or ALL, in any case; anything else, empty included: ALL"},
};
inline constexpr pelmira_example kAbrDOMExamples[] = {
    {"1995-06-18\tDAY", "18th", nullptr},
    {"1995-06-18\tMTH", "June 18th, 1995", nullptr},
    {"1995-06-18\tALL", "Sunday, \nJune 18th, 1995", "two lines"},
    {"1995-07-03\tday", "3rd", "the layout in any case"},
    {"1995-11-11\txyz", "Saturday, \nNovember 11th, 1995", "an unknown layout gives ALL"},
};
inline constexpr Help kAbrDOM =
    Describe("A date spelled out in words: \"18th\", \"June 18th, 1995\", or with its weekday.",
             "String: the day with its suffix, the month name, day and year, or the weekday, a "
             "line break and the month name, day and year.",
             "A blank date fails.",
             "RETURNS:\nReturns a string in one of the following formats:\n\n\t23rd - Abbreviated "
             "day of month\n\tJune 18th, 1995 - Full month\n\tSunday, June 18th, 1995 -\n\t\tFull "
             "day & Month\nDESCRIPTION:\nTakes any valid date and returns a string in one of the "
             "above formats. By declaring the string arrays before the start of the method the "
             "values assigned to the array elements remain after the method closes. This obviates "
             "the need to recreate them each time the method is called.\nIf the second argument is "
             "blank or doesn't equal one of the valid options it will default to ALL.",
             kAbrDOMExamples);

// stAbrYear
inline constexpr pelmira_argument_doc kAbrYearArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kAbrYearExamples[] = {
    {"1995-05-15", "95", nullptr},
    {"2005-03-01", "05", nullptr},
};
inline constexpr Help kAbrYear =
    Describe("The last two digits of the year of a date.",
             "String: two characters, a leading zero kept.", "A blank date fails.",
             "RETURNS:\nA string\n\nDESCRIPTION:\nReturns the last two digits of the year of the "
             "date passed as a string.",
             kAbrYearExamples);

// stCTtoMT
inline constexpr pelmira_argument_doc kCTtoMTArgs[] = {
    {"the time of day", nullptr},
};
inline constexpr pelmira_example kCTtoMTExamples[] = {
    {"9:05:00 AM", "9:05 Hrs", nullptr},
    {"2:30:00 PM", "14:30 Hrs", nullptr},
    {"12:30:00 AM", "0:30 Hrs", "the hour after midnight"},
    {"11:59:59 PM", "23:59 Hrs", "seconds are dropped"},
};
inline constexpr Help kCTtoMT =
    Describe("A time of day as 24-hour text such as 14:30 Hrs.",
             "String: hour \":\" two-digit minutes \" Hrs\"; the seconds are dropped.",
             "A blank time fails.",
             "RETURNS:\nA string\n\nDESCRIPTION:\nConverts a time variable to military time and "
             "returns it as a string.",
             kCTtoMTExamples);

// stDTtoMT
inline constexpr pelmira_argument_doc kDTtoMTArgs[] = {
    {"the decimal time", nullptr},
    {"its unit",
     "H hours, M minutes, S seconds, in either case; anything else, empty included: hours"},
};
inline constexpr pelmira_example kDTtoMTExamples[] = {
    {"14.75\tH", "14:45 Hrs", nullptr},
    {"9.0833333\tH", "9:5 Hrs", "minutes have no leading zero"},
    {"25.5\t", "1:30 Hrs", "whole days are dropped"},
    {"870.75\tM", "14:31 Hrs", nullptr},
};
inline constexpr Help kDTtoMT =
    Describe("Decimal time as 24-hour text such as 14:45 Hrs.",
             "String: hour \":\" minutes \" Hrs\", the minutes without a leading zero; only the "
             "part within one day counts.",
             "A blank decimal time fails.",
             "RETURNS:\nA string\n\nDESCRIPTION:\nConverts decimal time to military time output as "
             "a string.\nThe second argument specifies if the number passed is in hours, minutes, "
             "or seconds. If you pass the second argument as anything other than H, M, or S then "
             "the method assumes the number is in hours. If the number passed is greater than 24 "
             "hours the method only acts on the excess over a whole number of days.",
             kDTtoMTExamples);

// tmDTtoCT
inline constexpr pelmira_argument_doc kDTtoCTArgs[] = {
    {"the decimal time", nullptr},
    {"its unit",
     "H hours, M minutes, S seconds, in either case; anything else, empty included: hours"},
};
inline constexpr pelmira_example kDTtoCTExamples[] = {
    {"13.75\tH", "13:45:00", nullptr},
    {"0.5\tH", "00:30:00", nullptr},
    {"25.5\t", "01:30:00", "whole days are dropped"},
    {"750\tm", "12:30:00", nullptr},
};
inline constexpr Help kDTtoCT = Describe(
    "Decimal time as a time of day.",
    "Time: the hours and minutes, seconds 0; only the part within one day counts.",
    "A blank decimal time fails.",
    "RETURNS:\nA time variable\n\nDESCRIPTION:\nConverts a decimal number into time variable. The "
    "second arguent to the method specifies whether the decimal number is in hours, minutes, or "
    "seconds. Just in case a number greater than 24 hours is passed to the method this is "
    "converted to a time representing the time period in excess of whole days.",
    kDTtoCTExamples);

// tmMTtoCT
inline constexpr pelmira_argument_doc kMTtoCTArgs[] = {
    {"the 24-hour text, hours and minutes separated by \":\", \" \", \"-\" or \".\"; later pieces "
     "are ignored",
     nullptr},
};
inline constexpr pelmira_example kMTtoCTExamples[] = {
    {"14 23", "14:23:00", nullptr},
    {"17-45", "17:45:00", nullptr},
    {"36:45", "12:45:00", "less one whole day"},
    {"14:30 Hrs", "14:30:00", nullptr},
    {"1430", nullptr, "no separator fails"},
};
inline constexpr Help kMTtoCT = Describe(
    "A 24-hour text such as 14:30 as a time of day.",
    "Time: the hour and minutes, seconds 0; hours from 24 on are taken less whole days.",
    "A text with none of \":\", \" \", \"-\" or \".\" (1430), an hour that is not a number, "
    "minutes that are not 0 to 59, or a blank text fail.",
    "RETURNS:\nA time variable\n\nDESCRIPTION:\nGiven a string representing Military time, i.e., "
    "based on the 24 hour clock, returns a time variable. The seperator between the hours and the "
    "minutes may be ':', '-', or a space. Thus 11:15, 14 23, and 17-45 will all be accepted.",
    kMTtoCTExamples);

// ynHolsArray
inline constexpr pelmira_example kHolsArrayExamples[] = {
    {"", "false", "with no holiday table"},
};
inline constexpr Help kHolsArray =
    Describe("Loads the working-day holidays of the holiday table for the counts of liWorkDays.",
             "Logical: true when the table opened, whether or not it holds a \"W\" holiday; false "
             "when it cannot be opened.",
             nullptr, nullptr, kHolsArrayExamples);

// Documentation
inline constexpr pelmira_example kDocumentationExamples[] = {
    {"", "", "does nothing"},
};
inline constexpr Help kDocumentation =
    Describe(kLibraryDescription, "None: no value.", nullptr, nullptr, kDocumentationExamples);

}  // namespace routines::docs
