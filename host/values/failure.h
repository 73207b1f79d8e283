// Failure trapping.
//
// A conversion, parse or lookup that cannot give a value throws `Failure` with a message a
// user can act on (`"2/30/1995" is not a date: February 1995 has no day 30`). A guarded block
// is a `try` with a `catch (const host::Failure &)`; a retry is a loop around it. A failure
// that nothing catches ends the routine without a result and reaches its caller.
//
// Expected failures as values. Where ordinary input fails (a text that is not a time), a
// thrown Failure costs twenty times the routine's own work: the unwinding and the message
// built from pieces on the heap. A routine or reader that fails on such input returns
// `Outcome<T>` instead: its value, or a `Refusal` whose message is a few pieces, each static
// text or a view of the text it was given, so that refusing copies nothing. The catalogue
// writes a refused routine's pieces into the opening's message buffer, which keeps its
// storage from call to call, and answers PELMIRA_FAILED, with the same message a thrown
// Failure would have given. A caller that wants the thrown form converts the Outcome to T,
// which throws the Failure on a refusal: `Time t = tmMTtoCT(text);` fails as it always did.
// Failure stays for what ordinary input does not reach (a blank argument, a table that
// cannot be read).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace host {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string &message) : std::runtime_error(message) {}
};

// A failure's message in pieces, written out only when someone reads it. Every piece must
// outlive the Refusal: static text, or a view of an argument of the refusing call.
//   Refusal("\"", text, "\" is not a number")  // "ab" gives "\"ab\" is not a number"
class Refusal {
 public:
  static constexpr std::size_t kMaxPieces = 8;

  Refusal() = default;
  template <typename... Piece>
  requires(sizeof...(Piece) <= kMaxPieces &&
           (std::is_convertible_v<const Piece &, std::string_view> &&
            ...)) explicit Refusal(const Piece &...pieces)
      : pieces_{std::string_view(pieces)...}, count_(sizeof...(Piece)) {}

  // Appends the message to `out`, which allocates only when it has never been that long.
  void AppendTo(std::string &out) const {
    for (std::size_t i = 0; i < count_; ++i) out += pieces_[i];
  }
  std::string Message() const {
    std::string out;
    AppendTo(out);
    return out;
  }

 private:
  std::string_view pieces_[kMaxPieces];
  std::size_t count_ = 0;
};

// A value of T, or the Refusal that stands in its place.
template <typename T>
class Outcome {
 public:
  Outcome(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Outcome(const Refusal &refusal) : outcome_(std::in_place_index<1>, refusal) {}
  // The refusal made in place from its pieces, without the copy of a Refusal made first:
  //   return Outcome<Time>::Refused("\"", text, "\" is not a time");
  template <typename... Piece>
  static Outcome Refused(const Piece &...pieces) {
    return Outcome(std::in_place, pieces...);
  }

  explicit operator bool() const { return outcome_.index() == 0; }
  // The value; throws the refusal as a Failure when there is none.
  const T &value() const {
    if (const T *v = std::get_if<0>(&outcome_)) return *v;
    throw Failure(refusal().Message());
  }
  operator T() const { return value(); }
  // Only when refused.
  const Refusal &refusal() const { return std::get<1>(outcome_); }

 private:
  template <typename... Piece>
  Outcome(std::in_place_t, const Piece &...pieces) : outcome_(std::in_place_index<1>, pieces...) {}

  std::variant<T, Refusal> outcome_;
};

}  // namespace host
