// Shared by the date readers and Date::FromCivil.
#pragma once

#include <string>

#include "host/values/civil.h"

namespace host::detail {

// True when y-m-d is a date of years 1 to 32767.
constexpr bool IsDate(long long y, long long m, long long d) {
  return m >= 1 && m <= 12 && y >= 1 && y <= 32767 && d >= 1 &&
         d <= civil::LastDayOfMonth(static_cast<int>(y), static_cast<unsigned>(m));
}

// Empty when y-m-d is a date of years 1 to 32767, else why not, in words a user can act on:
// "there is no month 13", "year 32768 is outside the supported years 1 to 32767",
// "February 1995 has no day 30".
std::string DateProblem(long long y, long long m, long long d);

}  // namespace host::detail
