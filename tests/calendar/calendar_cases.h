// Calling a calendar routine through the ABI from a table row: a date, a shift for the
// routines that take one, and the call written out for failure messages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pelmira.h"
#include "tests/support/pelmira_client.h"

namespace calendar_cases {

using testing_support::Ymd;

struct Call {
  const char *routine;
  Ymd date;
  std::optional<int16_t> shift = std::nullopt;  // only for the routines that take one

  std::vector<pelmira_value> Args() const {
    std::vector<pelmira_value> args{testing_support::DateArg(date.y, date.m, date.d)};
    if (shift) args.push_back(testing_support::SmallIntArg(*shift));
    return args;
  }
  // daNewMonth(1995-5-31, -1)
  std::string Text() const {
    std::ostringstream os;
    os << routine << '(' << date;
    if (shift) os << ", " << *shift;
    os << ')';
    return os.str();
  }
};

// Makes the call on c and reports, naming the call, unless it returned a value of `type`.
inline bool Returns(testing_support::Client &c, const Call &call, int type) {
  const int status = c.Call(call.routine, call.Args());
  if (status != PELMIRA_OK) {
    ADD_FAILURE() << call.Text() << " gave status " << status << ": " << c.errmsg();
    return false;
  }
  if (c.result.type != type || c.result.blank) {
    ADD_FAILURE() << call.Text() << " gave " << testing_support::Describe(c.result);
    return false;
  }
  return true;
}

}  // namespace calendar_cases
