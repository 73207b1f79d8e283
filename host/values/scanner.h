// A cursor over a text being read, shared by every reader of dates, times and numbers.
//
// Each step either takes what it names and moves past it, or takes nothing and stays put, so
// that a reader is a chain of steps and a failed step leaves the position where it failed.
// The scanner views the text and allocates nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "host/values/ascii.h"

namespace host {

class Scanner {
 public:
  constexpr explicit Scanner(std::string_view text) noexcept : text_(text) {}

  constexpr bool AtEnd() const noexcept { return at_ == text_.size(); }
  // The character here; only when not AtEnd.
  constexpr char Peek() const noexcept { return text_[at_]; }

  // Takes c.  In "-5", Take('-') is true and leaves "5".
  constexpr bool Take(char c) noexcept {
    if (AtEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Takes a '+' or '-'; false, and no move, when neither is here.
  constexpr bool TakeSign() noexcept { return Take('+') || Take('-'); }

  // Takes `word` when the text continues with it, ASCII letters compared without regard to
  // case.  In "pm", TakeWord("PM") is true; in "p.m." it is false.
  constexpr bool TakeWord(std::string_view word) noexcept {
    if (text_.size() - at_ < word.size() ||
        !ascii::EqualIgnoringCase(text_.substr(at_, word.size()), word))
      return false;
    at_ += word.size();
    return true;
  }

  // Takes the run of blanks (spaces, not tabs) here and gives how many there were.
  constexpr std::size_t TakeBlanks() noexcept {
    const std::size_t start = at_;
    while (Take(' ')) {
    }
    return at_ - start;
  }

  // Takes the run of digits here, however long, and gives it; empty when there is none.
  // In "1995-05", TakeDigits() is "1995".
  constexpr std::string_view TakeDigits() noexcept {
    const std::size_t start = at_;
    while (!AtEnd() && ascii::IsDigit(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The value of a run of at most 18 digits.  DigitsValue("0095") is 95.
constexpr long long DigitsValue(std::string_view digits) noexcept {
  long long v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

}  // namespace host
