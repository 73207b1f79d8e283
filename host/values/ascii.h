// ASCII character tests and case folding for the readers of texts. Bytes outside ASCII are
// never digits or letters and keep their case, so UTF-8 text passes through unchanged and no
// locale is consulted.
#pragma once

#include <string>
#include <string_view>

namespace host::ascii {

// IsDigit('7') is true; IsDigit('x') and IsDigit('\xd9') are false.
constexpr bool IsDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

// IsLetter('q') is true; IsLetter('1') is false.
constexpr bool IsLetter(char c) noexcept {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when s is one or more digits.  AllDigits("007") is true; AllDigits("") and
// AllDigits("-7") are false.
constexpr bool AllDigits(std::string_view s) noexcept {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// ToUpper('m') is 'M'; ToUpper('1') is '1'.
constexpr char ToUpper(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// ToLower('M') is 'm'.
constexpr char ToLower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when a and b differ at most in the case of ASCII letters.  EqualIgnoringCase("Pm",
// "pM") is true; EqualIgnoringCase("pm", "p.m.") is false.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  return true;
}

// s with its ASCII letters in capitals.  Upper("mth") is "MTH".
inline std::string Upper(std::string_view s) {
  std::string out(s);
  for (char &c : out) c = ToUpper(c);
  return out;
}

}  // namespace host::ascii
