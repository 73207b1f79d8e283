// The hour and minutes of a 24-hour text ("14:30 Hrs"), taken apart without copying.
#pragma once

#include <cstddef>
#include <string_view>

namespace routines {

// The first two pieces of `text` as BreakApart(text, separators) numbers them 1 and 2:
// SplitMilitary("14:30 Hrs", ": ") gives "14" and "30". `split` is false, and `minutes`
// empty, when the text holds no separator and so has no second piece.
struct MilitaryPieces {
  std::string_view hour, minutes;
  bool split;
};

inline MilitaryPieces SplitMilitary(std::string_view text, std::string_view separators) {
  // A loop over the few separators rather than find(), which calls memchr for each byte.
  const auto isSeparator = [&](char c) {
    for (char s : separators)
      if (c == s) return true;
    return false;
  };
  const auto next = [&](std::size_t from) {
    while (from < text.size() && !isSeparator(text[from])) ++from;
    return from;
  };
  const std::size_t first = next(0);
  if (first == text.size()) return {text, {}, false};
  const std::size_t second = next(first + 1);
  return {text.substr(0, first), text.substr(first + 1, second - first - 1), true};
}

// The value of a piece of one to nine digits, the usual hour or minutes, or -1 for any other
// piece: what ReadNumber gives such a piece, read in place, without the call and the Outcome
// that has room for a refusal.
inline int ShortDigits(std::string_view piece) {
  if (piece.empty() || piece.size() > 9) return -1;
  int value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace routines
