// Easter Sunday, the week number and the spelled-out dates as first written, on floating
// point and date texts read back: the reference that the sweeps hold the day-number routines
// to. Each takes an opening of its own, whose tables it fills as the routine does.
#pragma once

#include "host/values/values.h"
#include "routines/opening.h"

namespace reference {

using host::Date;
using host::Logical;
using host::Number;
using host::SmallInt;
using host::String;

Date atEaster(routines::Opening &lib, SmallInt siYear);
SmallInt siWeekNum(routines::Opening &lib, Date daDate, const String &stWeekend);
String stAbrDOM(routines::Opening &lib, Date daDate, const String &stOutput);

}  // namespace reference
