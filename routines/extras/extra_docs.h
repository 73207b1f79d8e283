// The written help of the extra calendar routines, as pelmira_routine_doc publishes it at their
// call indexes; the same form as the catalogue's in routines/routine_docs.h.
#pragma once

#include "routines/routine_docs.h"

namespace routines::docs {

inline constexpr const char *kMaskChoices =
    "seven 0s and 1s, Monday first, 1 for a working day; blank: 1111100";

// liWorkDaysMask
inline constexpr pelmira_argument_doc kWorkDaysMaskArgs[] = {
    {"the start date; counted only when ynInclDate1 is true", nullptr},
    {"the end date, counted", nullptr},
    {"whether the start date counts when the mask makes it a working day", "true or false"},
    {"the working days of the week", kMaskChoices},
};
inline constexpr pelmira_example kWorkDaysMaskExamples[] = {
    {"2024-01-01\t2024-01-31\tfalse\t1111100", "22", "Monday to Friday, no holiday table"},
    {"2024-01-01\t2024-01-31\ttrue\t1111110", "27", "Monday to Saturday, the start counted"},
    {"2024-01-01\t2024-01-31\tfalse\t", "22", "a blank mask works Monday to Friday"},
    {"2024-01-31\t2024-01-01\tfalse\t1111100", "0", "the end before the start"},
    {"2024-01-01\t2024-01-31\tfalse\t11111", nullptr, "not seven days"},
};
inline constexpr Help kWorkDaysMask = Describe(
    "The working days of a week mask from one date to another, less the holidays of the holiday "
    "table.",
    "LongInt: the working days after the start date up to and including the end date; 0 when the "
    "end is not after the start.",
    "A mask that is not seven 0s and 1s fails; a blank date fails. With no holiday table the box "
    "\"Advisory Notice\" (\"Holidays will not be calculated.\") and no holidays deducted.",
    "RETURNS:\nNumber of working days between two dates\n\nDESCRIPTION:\nCounts as liWorkDays "
    "does, with the working days of the week given by a mask as spreadsheets and numpy write it: "
    "\"1111100\" works Monday to Friday, \"1111110\" Monday to Saturday. A \"W\" holiday of the "
    "holiday table is deducted once, and only when it falls on a working day of the mask; "
    "\"0000000\" counts 0.",
    kWorkDaysMaskExamples);

// daAddWorkDays
inline constexpr pelmira_argument_doc kAddWorkDaysArgs[] = {
    {"the start date; a day off first rolls forward to the next working day", nullptr},
    {"the working days to move, forward when positive, back when negative", "a whole number"},
    {"the working days of the week", kMaskChoices},
};
inline constexpr pelmira_example kAddWorkDaysExamples[] = {
    {"2024-01-05\t1\t1111100", "2024-01-08", "Friday to Monday"},
    {"2024-01-06\t0\t1111100", "2024-01-08", "a Saturday start rolls forward to Monday"},
    {"2024-01-08\t-1\t1111100", "2024-01-05", "back from Monday to Friday"},
    {"2024-01-08\t1\t0000000", nullptr, "no working day in the mask"},
};
inline constexpr Help kAddWorkDays = Describe(
    "The date a number of working days away, skipping the days off of a week mask and the "
    "holidays of the holiday table.",
    "Date: the working day reached.",
    "A mask with no working day or not seven 0s and 1s fails, and so does a result outside the "
    "years 1 to 32767; a blank date or number of days fails.",
    "RETURNS:\nA date variable\n\nDESCRIPTION:\nA start on a day off first rolls forward to the "
    "next working day, then moves liDays working days forward or back, as numpy's busday_offset "
    "does with roll=\"forward\". A \"W\" holiday of the holiday table is a day off.",
    kAddWorkDaysExamples);

// siIsoWeek
inline constexpr pelmira_argument_doc kIsoWeekArgs[] = {
    {"any date", nullptr},
};
inline constexpr pelmira_example kIsoWeekExamples[] = {
    {"2024-01-01", "1", "a Monday: week 1 starts on it"},
    {"2021-01-03", "53", "a Sunday in week 53 of 2020"},
    {"2026-12-28", "53", nullptr},
};
inline constexpr Help kIsoWeek = Describe(
    "The ISO 8601 week number of a date.", "SmallInt: the week, 1 to 53.", "A blank date fails.",
    "RETURNS:\nA week number\n\nDESCRIPTION:\nWeeks run Monday to Sunday, and week 1 of a year is "
    "the week that holds its first Thursday, so the first days of January can lie in the last "
    "week of the year before; siIsoYear gives that year.",
    kIsoWeekExamples);

// siIsoYear
inline constexpr pelmira_example kIsoYearExamples[] = {
    {"2024-01-01", "2024", nullptr},
    {"2021-01-03", "2020", "in week 53 of 2020"},
    {"2024-12-30", "2025", "a Monday in week 1 of 2025"},
};
inline constexpr Help kIsoYear = Describe(
    "The ISO 8601 week-year of a date: the year its ISO week belongs to.",
    "SmallInt: the week-year, which differs from the date's year in the first and last days of "
    "January and December.",
    "A blank date fails.",
    "RETURNS:\nA year\n\nDESCRIPTION:\nThe year of the week that siIsoWeek numbers.",
    kIsoYearExamples);

// atEasterOrthodox
inline constexpr pelmira_argument_doc kEasterOrthodoxArgs[] = {
    {"the year, written in full", "326 to 32767"},
};
inline constexpr pelmira_example kEasterOrthodoxExamples[] = {
    {"2024", "2024-05-05", nullptr},
    {"2025", "2025-04-20", "the same Sunday as Easter that year"},
    {"325", nullptr, "before the first year given"},
};
inline constexpr Help kEasterOrthodox =
    Describe("The date of Orthodox Easter Sunday in a year, as a date of the Gregorian calendar.",
             "Date: Orthodox Easter Sunday.", "A year before 326 fails; a blank year fails.",
             "RETURNS:\nA date variable\n\nDESCRIPTION:\nOrthodox Easter is reckoned in the Julian "
             "calendar; this routine gives its Sunday as the Gregorian date on which it falls.",
             kEasterOrthodoxExamples);

}  // namespace routines::docs
