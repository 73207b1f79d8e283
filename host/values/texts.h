// Text helpers. Positions count bytes from 1, as the host does.
#pragma once

#include <string_view>
#include <vector>

#include "host/values/values.h"

namespace host {

// A text argument seen where it lies, blank or not: the routines take their texts so, and
// the caller's C string is read without a copy. It owns nothing, so it lives only during the
// call it is handed to; a String passed for it, a temporary too, outlives that call.
class StringView {
 public:
  StringView() = default;  // blank
  StringView(const String &s)
      : text_(s.IsAssigned() ? s.view() : std::string_view()), assigned_(s.IsAssigned()) {}
  StringView(std::string_view s) : text_(s), assigned_(true) {}
  StringView(const char *s) : StringView(std::string_view(s)) {}
  bool IsAssigned() const { return assigned_; }
  // Fails on a blank, as String::value() does.
  std::string_view view() const {
    if (!assigned_) detail::FailBlank("text");
    return text_;
  }

 private:
  std::string_view text_;
  bool assigned_ = false;
};

// ASCII letters to capitals; other bytes unchanged.  Upper("mth") is "MTH".
String Upper(const String &s);

// Length in bytes.
long long Size(const String &s);

// `count` bytes from 1-based `start`; the part outside the text is left out, so a start
// beyond the end gives "".  SubStr("1995", 3, 2) is "95".
String SubStr(const String &s, long long start, long long count);

// The pieces of a text split at every occurrence of any one separator character; n
// separators give n + 1 pieces, empty ones kept. Pieces are numbered from 1, and reading a
// piece that is not there throws Failure.
class Pieces {
 public:
  explicit Pieces(std::vector<std::string_view> pieces, std::string_view source);
  long long Size() const { return static_cast<long long>(pieces_.size()); }
  String operator[](long long i) const;

 private:
  std::vector<std::string_view> pieces_;
  std::string_view source_;
};

// BreakApart("14:30 Hrs", ": ") gives "14", "30", "Hrs". The pieces view the text of s, which
// must outlive them.
Pieces BreakApart(const String &s, std::string_view separators);
// A temporary text would be gone before its pieces are read.
Pieces BreakApart(String &&s, std::string_view separators) = delete;

}  // namespace host
