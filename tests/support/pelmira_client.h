// Tests reach the library as any caller does: through its C ABI, one opening per Client.
// The library's boxes are recorded instead of shown.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "pelmira.h"
#include "support/pelmira_args.h"

namespace testing_support {

struct Box {
  int kind;
  std::string title;
  std::string text;
};

// A value's text for failure messages: "Date 1995-05-31", "SmallInt -1", "blank Time".
std::string Describe(const pelmira_value &v);

class Client {
 public:
  Client();
  ~Client();
  Client(const Client &) = delete;
  Client &operator=(const Client &) = delete;

  // Calls `routine`; returns the status and keeps the result in `result`.
  int Call(const char *routine, std::initializer_list<pelmira_value> args);
  int Call(const char *routine, const std::vector<pelmira_value> &args);

  pelmira *lib() const { return lib_; }
  std::string errmsg() const { return pelmira_errmsg(lib_); }

  pelmira_value result{};
  std::vector<Box> boxes;

 private:
  pelmira *lib_;
};

// Reads a result back: the Date as {y, m, d}, the Time as milliseconds ...
struct Ymd {
  int y;
  unsigned m, d;
  friend bool operator==(const Ymd &, const Ymd &) = default;
  friend std::ostream &operator<<(std::ostream &os, const Ymd &v) {
    return os << v.y << '-' << v.m << '-' << v.d;
  }
};
Ymd ToYmd(const pelmira_value &v);

}  // namespace testing_support
