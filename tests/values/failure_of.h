// Checking the Failure an operation throws.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/values/failure.h"

namespace values_test {

// The message of the Failure that `action` throws, or "no failure".
inline std::string FailureOf(const std::function<void()> &action) {
  try {
    action();
  } catch (const host::Failure &f) {
    return f.what();
  }
  return "no failure";
}

// A refused input: `message` is the whole expected message when `whole`, else a part of it.
struct Refused {
  std::string input;
  std::string message;
  bool whole = false;
};

inline void ExpectRefused(const Refused &c, const std::function<void()> &action) {
  const std::string got = FailureOf(action);
  if (c.whole)
    EXPECT_EQ(got, c.message) << "input: " << c.input;
  else
    EXPECT_NE(got.find(c.message), std::string::npos)
        << "input: " << c.input << "\nmessage: " << got << "\nexpected to contain: " << c.message;
}

}  // namespace values_test
