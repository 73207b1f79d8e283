// Taking apart times of day. Reading and writing the 12-hour text form: `Time(text)` and
// `String(time)` in values.h.
#pragma once

#include "host/values/values.h"

namespace host {

int Hour(const Time &t);         // 0 to 23
int Minute(const Time &t);       // 0 to 59
int Second(const Time &t);       // 0 to 59
int Millisecond(const Time &t);  // 0 to 999

}  // namespace host
