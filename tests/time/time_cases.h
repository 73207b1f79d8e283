// Helpers shared by the time routine tests: argument builders that read like the cases they
// come from, and their text for failure messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/pelmira_client.h"

namespace time_cases {

// A time of day as a case gives it, 24-hour: {14, 30, 45, 900} is 2:30:45.900 PM.
struct Clock {
  int h, m, s = 0, ms = 0;
  pelmira_value Arg() const { return testing_support::TimeArg(h, m, s, ms); }
  int32_t Milliseconds() const { return ((h * 60 + m) * 60 + s) * 1000 + ms; }
  std::string Text() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", h, m, s, ms);
    return buf;
  }
};

// A text argument, blank when null.
inline pelmira_value Unit(const char *s) {
  return s ? testing_support::StringArg(s) : testing_support::BlankArg(PELMIRA_STRING);
}
inline std::string UnitText(const char *s) {
  return s ? std::string("\"") + s + "\"" : "blank";
}

// A count of places, blank when absent.
using Places = std::optional<int16_t>;
inline pelmira_value PlacesArg(Places p) {
  return p ? testing_support::SmallIntArg(*p) : testing_support::BlankArg(PELMIRA_SMALLINT);
}
inline std::string PlacesText(Places p) {
  return p ? std::to_string(*p) : "blank";
}

}  // namespace time_cases
