// The description box of every page, byte for byte as the workbench has always shown it: the
// routine's title, then the text that the loaded library's catalogue carries for it.
#include "workbench_fixture.h"

using namespace testing_workbench;

namespace {

struct Described {
  const char *mode, *routine, *text;
};

const Described kDescriptions[] = {
    {"Dates", "atEaster",
     "TITLE:\n"
     "atEaster\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "This routine calculates the date of Easter for any given year. If the year passed to the "
     "method is earlier than 1584 the method returns false.\n"
     "The method return value is typed as AnyType which permits the return of False if the year is "
     "less than 1584.\n"
     "\n"},
    {"Dates", "daFirstDOM",
     "TITLE:\n"
     "daFirstDOM\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Given any date returns the date of the first day of the month"},
    {"Dates", "daFirstDOQ",
     "TITLE:\n"
     "daFirstDOQ\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Accepts one argument, a valid date variable, and returns the first day of the quarter.\n"
     "Specifying the second argument to the method as anything other than 0 will shift the return "
     "date backward or forward that number of quarters."},
    {"Dates", "daFirstDOY",
     "TITLE:\n"
     "daFirstDOY\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Accepts one argument, a valid date variable, and returns the first day of the year for the "
     "argument supplied, i.e., 1 January of the same year."},
    {"Dates", "daLastDOM",
     "TITLE:\n"
     "daLastDOM\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Accepts one argument, a valid date variable, and returns the last day of the month for the "
     "argument supplied."},
    {"Dates", "daLastDOQ",
     "TITLE:\n"
     "daLastDOQ\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Takes any date and returns the last day of the quarter. If a second argument is provided "
     "then the quarter is shifted backward or forward by the number of quarters supplied by the "
     "argument. Set the second argument to 0 to return the last day of the current quarter.\n"
     "\n"
     "CALLS:\n"
     "This method calls the custom method daFirstDOQ."},
    {"Dates", "daLastDOY",
     "TITLE:\n"
     "daLastDOY\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "\n"
     "Given a valid date variable returns the date of the last day of the year."},
    {"Dates", "daNewMonth",
     "TITLE:\n"
     "daNewMonth\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Takes two arguments, a date variable and an integer.\n"
     "It returns a date with the same day but shifted forward or backward by the number of months "
     "indicated by the integer provided.\n"
     "If the date returned is invalid, e.g., shifting 5/31/95 back by 1 month. This would result "
     "in an illegal date. If this happens then the return date is set to the last  day of the "
     "month returned."},
    {"Dates", "daNewYear",
     "TITLE:\n"
     "daNewYear\n"
     "\n"
     "RETURNS:\n"
     "A date variable\n"
     "\n"
     "DESCRIPTION:\n"
     "The date provided is moved backward or forward by the specified number of years. If the new "
     "date is illegal, e.g., 2/29/92 moved forward 2 years would be 2/29/94.\n"
     "This is an illegal date. If this happens the return date is set to the last day of the "
     "month."},
    {"Dates", "liWorkDays",
     "TITLE:\n"
     "liWorkDays\n"
     "\n"
     "RETURNS:\n"
     "Number of working days between two dates, or 0 if the parameters are invalid.\n"
     "\n"
     "DESCRIPTION:\n"
     "Calculates the number of working days between two dates including allowance for holidays. To "
     "calculate the number of holidays dynarray dyFhols must exist. If dyFhols is not assigned "
     "then the number of holidays is assumed to be 0.\n"
     "dyFhols is created when this method calls ynHolsArray if dyFhols has not been initialised "
     "already, provided that the table SycFhols.Db is present.\n"
     "The constant stSycFhols holding the name of the table containing the holiday calendar is set "
     "up in the Constant method of this library.\n"
     "If the table does not exist then the number of holidays falling on working days defaults to "
     "0.\n"
     "\n"
     "GLOBAL VARS:\n"
     "\n"
     "dy_fhols - if already assigned, global to this library."},
    {"Dates", "siDaysRem",
     "TITLE:\n"
     "siDaysRem\n"
     "\n"
     "RETURNS:\n"
     "A short integer\n"
     "\n"
     "DESCRIPTION:\n"
     "Takes a date as its one argument and returns the number of days remaining to the end of the "
     "year."},
    {"Dates", "siWeekNum",
     "TITLE:\n"
     "siWeekNum\n"
     "\n"
     "RETURNS:\n"
     "A short integer\n"
     "\n"
     "DESCRIPTION:\n"
     "Calculates the week # in the year of any date. Allows the option of permitting a week to end "
     "on any day, i.e., Sunday, Monday etc. See comments embedded in code.\n"
     "The first time this routine is run it calls ynSetupArray to setup an array of factors to be "
     "used in this routine.\n"
     "The routine assumes that week #1 of the year is the period from Jan 1 to the first "
     "occurrence of the week ending day specifed in the second argument. Because of this week #1 "
     "may include dates from the previous year. At the end of the year the dates following the "
     "last occurrence of the week ending day wil have their week defaulted to week #1 of the "
     "following year.\n"
     "\n"
     "GLOBAL VARS:\n"
     "dyFactor[] Number (global to the library)"},
    {"Dates", "stAbrDOM",
     "TITLE:\n"
     "stAbrDOM\n"
     "\n"
     "RETURNS:\n"
     "Returns a string in one of the following formats:\n"
     "\n"
     "\t23rd - Abbreviated day of month\n"
     "\tJune 18th, 1995 - Full month\n"
     "\tSunday, June 18th, 1995 -\n"
     "\t\tFull day & Month\n"
     "DESCRIPTION:\n"
     "Takes any valid date and returns a string in one of the above formats. By declaring the "
     "string arrays before the start of the method the values assigned to the array elements "
     "remain after the method closes. This obviates the need to recreate them each time the method "
     "is called.\n"
     "If the second argument is blank or doesn't equal one of the valid options it will default to "
     "ALL."},
    {"Dates", "stAbrYear",
     "TITLE:\n"
     "stAbrYear\n"
     "\n"
     "RETURNS:\n"
     "A string\n"
     "\n"
     "DESCRIPTION:\n"
     "Returns the last two digits of the year of the date passed as a string."},
    {"Times", "nuCTtoDT",
     "TITLE:\n"
     "nuCTtoDT\n"
     "\n"
     "RETURNS:\n"
     "A decimal number\n"
     "\n"
     "DESCRIPTION:\n"
     "Converts civilian time to decimal time and returns it as a decimal number of hours, e.g., "
     "2:20:00 PM returns 14.33 with 2 decimal places.\n"
     "The second argument specifies the number of decimal places to which the result is rounded. "
     "If a blank value is provided for this argument the number of decimals defaults to 13."},
    {"Times", "nuMTtoDT",
     "TITLE:\n"
     "nuMTtoDT\n"
     "\n"
     "RETURNS:\n"
     "A decimal number\n"
     "\n"
     "DESCRIPTION:\n"
     "Converts military time to decimal time and returns it as a decimal number. Time must be "
     "provided as a string formated as HH:MM. The seperator may be ':', '-', or a space."},
    {"Times", "nuTimeDiff",
     "TITLE:\n"
     "nuTimeDiff\n"
     "\n"
     "RETURNS:\n"
     "A decimal number\n"
     "\n"
     "DESCRIPTION:\n"
     "Takes two valid time variables and calculates the difference between them. By specifying H, "
     "M, or S the returned number will be stated in Hours, Minutes, or Seconds. If stOutput = \"\" "
     "then the result will be expressed in milliseconds. (Time - Time returns the difference in "
     "milliseconds.) If the end time is earlier than the start time then a negative number is "
     "returned. The routine also uses an argument specifying the number of decimal places "
     "contained in the returned number. If a blank value is provided for this argument the number "
     "of decimals defaults to 13."},
    {"Times", "nuTimeToNum",
     "TITLE:\n"
     "nuTimeToNum\n"
     "\n"
     "RETURNS:\n"
     "A decimal number\n"
     "\n"
     "DESCRIPTION:\n"
     "Takes any valid time variable and converts it to a decimal time. The difference between this "
     "and nuCTtoDt is that you can specify the output to be either hours, minutes or seconds. If "
     "anything other than H, M, or S is provided as the second argument the method defaults to "
     "returning hours."},
    {"Times", "stCTtoMT",
     "TITLE:\n"
     "stCTtoMT\n"
     "\n"
     "RETURNS:\n"
     "A string\n"
     "\n"
     "DESCRIPTION:\n"
     "Converts a time variable to military time and returns it as a string."},
    {"Times", "stDTtoMT",
     "TITLE:\n"
     "stDTtoMT\n"
     "\n"
     "RETURNS:\n"
     "A string\n"
     "\n"
     "DESCRIPTION:\n"
     "Converts decimal time to military time output as a string.\n"
     "The second argument specifies if the number passed is in hours, minutes, or seconds. If you "
     "pass the second argument as anything other than H, M, or S then the method assumes the "
     "number is in hours. If the number passed is greater than 24 hours the method only acts on "
     "the excess over a whole number of days."},
    {"Times", "tmDTtoCT",
     "TITLE:\n"
     "tmDTtoCT\n"
     "\n"
     "RETURNS:\n"
     "A time variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Converts a decimal number into time variable. The second arguent to the method specifies "
     "whether the decimal number is in hours, minutes, or seconds. Just in case a number greater "
     "than 24 hours is passed to the method this is converted to a time representing the time "
     "period in excess of whole days."},
    {"Times", "tmMTtoCT",
     "TITLE:\n"
     "tmMTtoCT\n"
     "\n"
     "RETURNS:\n"
     "A time variable\n"
     "\n"
     "DESCRIPTION:\n"
     "Given a string representing Military time, i.e., based on the 24 hour clock, returns a time "
     "variable. The seperator between the hours and the minutes may be ':', '-', or a space. Thus "
     "11:15, 14 23, and 17-45 will all be accepted."},
};

}  // namespace

class DescriptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageShowsItsDescriptionExactly() {
    Workbench w;
    w.open();
    for (const Described &d : kDescriptions) {
      w.goTo(d.mode, d.routine);
      QCOMPARE(w.description(), QString::fromUtf8(d.text));
    }
  }

  // The stand-in library carries no help: each page still shows its routine's title.
  void aLibraryWithoutHelpLeavesTheTitleAlone() {
    Workbench w(standardIni(echoLibrary()));
    w.open();
    QCOMPARE(w.description(), "TITLE:\natEaster\n\n");
    w.goTo("Times", "stDTtoMT");
    QCOMPARE(w.description(), "TITLE:\nstDTtoMT\n\n");
  }
};

QTEST_MAIN(DescriptionsTest)
#include "descriptions_test.moc"
