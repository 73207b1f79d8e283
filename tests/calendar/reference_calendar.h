// The calendar routines as first written, building each result as "M/D/Y" text and reading
// it back: the reference that the sweeps hold the day-number routines to.
#pragma once

#include "host/values/values.h"

namespace reference {

using host::Date;
using host::SmallInt;
using host::String;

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

}  // namespace reference
