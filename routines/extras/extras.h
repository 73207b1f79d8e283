// The extra calendar routines: a second catalogue beside the 24 routines, for what users of
// spreadsheets and numpy most often ask of a date library and the 24 do not answer. They
// take and return the host value types like the rest and throw host::Failure when they
// cannot give a result.
#pragma once

#include "routines/routines.h"

namespace routines {

// Working days under a week mask: mask_work_days.cpp
LongInt liWorkDaysMask(Opening &lib, Date daDate1, Date daDate2, Logical ynInclDate1,
                       const String &stMask);
Date daAddWorkDays(Opening &lib, Date daDate, LongInt liDays, const String &stMask);

// ISO 8601 weeks: iso_week.cpp
SmallInt siIsoWeek(Date daDate);
SmallInt siIsoYear(Date daDate);

// Orthodox Easter: orthodox_easter.cpp
Date atEasterOrthodox(SmallInt siYear);

}  // namespace routines
