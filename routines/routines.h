// The routines of the library, callable inside it. Every one takes its arguments by value
// (strings by const reference, or as a StringView where the text is only read) and either
// returns a value of its result type or throws host::Failure; one that fails on ordinary
// input returns host::Outcome of its result type instead (failure.h). Routines that use the
// library-wide tables or show a box take the opening. A call through the catalogue never
// hands a routine a blank it has no meaning for: those are refused before it runs
// (blank_arguments.h).
#pragma once

#include "host/values/texts.h"
#include "host/values/values.h"
#include "routines/opening.h"

namespace routines {

using host::Date;
using host::Logical;
using host::LongInt;
using host::Number;
using host::SmallInt;
using host::String;
using host::StringView;
using host::Time;

// Calendar boundaries and shifts: calendar.cpp
Date daFirstDOM(Date daDate);
Date daFirstDOQ(Date daDate, SmallInt siShift);
Date daFirstDOY(Date daDate);
Date daLastDOM(Date daDate);
Date daLastDOQ(Date daDate, SmallInt siShift);
Date daLastDOY(Date daDate);
Date daNewMonth(Date daDate, SmallInt siShift);
Date daNewYear(Date daDate, SmallInt siShift);
SmallInt siDaysRem(Date daDate);
String stAbrYear(Date daDate);

// Easter Sunday: easter.cpp
Date atEaster(Opening &lib, SmallInt siYear);

// Week number: week_number.cpp
SmallInt siWeekNum(Opening &lib, Date daDate, const String &stWeekend);

// Working days and the holiday table: work_days.cpp
LongInt liWorkDays(Opening &lib, Date daDate1, Date daDate2, Logical ynInclDate1);
Logical ynHolsArray(Opening &lib);
// What a count does before it reads dyFhols: while the list is empty, load it again, and
// show the advisory when the table cannot be opened. Every routine that deducts holidays
// calls it.
void LoadHolidaysWhenEmpty(Opening &lib);

// Decimal time: decimal_time.cpp
Number nuTimeToNum(Time tmTime, StringView stOutput, SmallInt siDecimals);
Number nuCTtoDT(Time tmTime, SmallInt siDecimals);
host::Outcome<Number> nuMTtoDT(StringView stMilTime, SmallInt siDecimals);
Number nuTimeDiff(Time tmTime1, Time tmTime2, StringView stOutput, SmallInt siDecimals);

// Clock notation: clock_notation.cpp
String stCTtoMT(Time tmCivTime);
String stDTtoMT(Number nuDecTime, StringView stHMS);
Time tmDTtoCT(Number nuDecimalTime, StringView stHMS);
host::Outcome<Time> tmMTtoCT(StringView stMilTime);

// Spelled-out dates: spelled_dates.cpp
String stAbrDOM(Opening &lib, Date daDate, StringView stOutput);

// The library's written description; does nothing when called: catalogue.cpp
void Documentation();

}  // namespace routines
