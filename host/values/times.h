// Taking apart times of day. Reading and writing the 12-hour text form: `Time(text)` and
// `String(time)` in values.h.
#pragma once

#include "host/values/values.h"

namespace host {

// Inline, so that a routine taking a time apart reads its milliseconds once.
inline int Hour(const Time &t) {  // 0 to 23
  return t.milliseconds() / 3'600'000;
}
inline int Minute(const Time &t) {  // 0 to 59
  return t.milliseconds() / 60'000 % 60;
}
inline int Second(const Time &t) {  // 0 to 59
  return t.milliseconds() / 1'000 % 60;
}
inline int Millisecond(const Time &t) {  // 0 to 999
  return t.milliseconds() % 1'000;
}

}  // namespace host
