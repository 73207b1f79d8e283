// Failure trapping.
//
// A conversion, parse or lookup that cannot give a value throws `Failure` with a message a
// user can act on (`"2/30/1995" is not a date: February 1995 has no day 30`). A guarded block
// is a `try` with a `catch (const host::Failure &)`; a retry is a loop around it. A failure
// that nothing catches ends the routine without a result and reaches its caller.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace host
