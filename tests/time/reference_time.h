// The time routines as their algorithms are written: each result built as text and read back
// with the host's readers, every rounding done on the decimal text (ReferenceRound). The
// oracle that the library's direct computations are swept against. Each either returns its
// value or throws host::Failure with the message the library gives.
#pragma once

#include "host/values/values.h"

namespace reference_time {

using host::Number;
using host::SmallInt;
using host::String;
using host::Time;

Number nuTimeToNum(Time tmTime, const String &stOutput, SmallInt siDecimals);
Number nuCTtoDT(Time tmTime, SmallInt siDecimals);
Number nuMTtoDT(const String &stMilTime, SmallInt siDecimals);
Number nuTimeDiff(Time tmTime1, Time tmTime2, const String &stOutput, SmallInt siDecimals);

String stCTtoMT(Time tmCivTime);
String stDTtoMT(Number nuDecTime, const String &stHMS);
Time tmDTtoCT(Number nuDecimalTime, const String &stHMS);
Time tmMTtoCT(const String &stMilTime);

}  // namespace reference_time
