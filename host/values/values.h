// The blank-able value types that routines and the workbench compute with.
//
//   Date      a day of the proleptic Gregorian calendar, years 1 to 32767
//   Time      a time of day to the millisecond, 00:00:00.000 to 23:59:59.999
//   Number    a double
//   SmallInt  16-bit signed, -32768 to 32767
//   LongInt   32-bit signed
//   Logical   true or false
//   String    UTF-8 text
//
// Blanks. Every type may be blank: a default-constructed value is blank, `T::Blank()` gives
// one and `IsAssigned()` tells. One rule holds everywhere: an operation that needs the value
// of a blank throws `Failure` ("the date is blank") instead of making one up. Reading a value
// (`value()`), arithmetic, comparison, concatenation, `Day`/`Hour`/..., `String(x)` and the
// numeric conversions all follow it; only `IsAssigned`, copying and assignment take a blank.
// A routine that gives a blank a meaning of its own (a default count of places, say) tests
// `IsAssigned()` first.
//
// Conversions are explicit constructors, as the host writes them: `String(SmallInt(n))`,
// `Number(text)`, `Time(text)`. Each one either gives a value of its type or throws `Failure`.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/values/civil.h"
#include "host/values/failure.h"

namespace host {

class String;

namespace detail {
// Throws the Failure "the <what> is blank".
[[noreturn]] void FailBlank(const char *what);
}  // namespace detail

class Number {
 public:
  Number() = default;
  explicit Number(double v) : v_(v), assigned_(true) {}
  // Reads decimal text with an optional sign, fraction and exponent: "-12.5", "+3", ".5",
  // "1e3". Refuses empty text, blanks around it, "1,5", "inf" and "nan".
  explicit Number(const String &text);
  static Number Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  double value() const {
    if (!assigned_) detail::FailBlank("number");
    return v_;
  }

 private:
  double v_ = 0;
  bool assigned_ = false;
};

class SmallInt {
 public:
  static constexpr long long kMin = -32768, kMax = 32767;
  SmallInt() = default;
  // Fails outside [kMin, kMax]: SmallInt(40000) throws. Inline, as every small integer
  // argument and result passes through it; the failure is out of line.
  explicit SmallInt(long long v) : v_(static_cast<int16_t>(v)), assigned_(true) {
    if (v < kMin || v > kMax) OutsideRange(v);
  }
  // Whole-number text with an optional sign: "-12", "+7", "007". Refuses "1.5", "12a", "",
  // and numbers outside the range.
  explicit SmallInt(const String &text);
  // Drops a fraction toward zero (SmallInt(Number(-2.7)) is -2); fails on blank, NaN,
  // infinities and values outside the range.
  explicit SmallInt(Number n);
  static SmallInt Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  int16_t value() const {
    if (!assigned_) detail::FailBlank("small integer");
    return v_;
  }

 private:
  [[noreturn]] static void OutsideRange(long long v);
  int16_t v_ = 0;
  bool assigned_ = false;
};

class LongInt {
 public:
  static constexpr long long kMin = INT32_MIN, kMax = INT32_MAX;
  LongInt() = default;
  // Fails outside [kMin, kMax]; inline as SmallInt's.
  explicit LongInt(long long v) : v_(static_cast<int32_t>(v)), assigned_(true) {
    if (v < kMin || v > kMax) OutsideRange(v);
  }
  explicit LongInt(const String &text);  // as SmallInt(text), with LongInt's range
  explicit LongInt(Number n);            // as SmallInt(n), with LongInt's range
  static LongInt Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  int32_t value() const {
    if (!assigned_) detail::FailBlank("long integer");
    return v_;
  }

 private:
  [[noreturn]] static void OutsideRange(long long v);
  int32_t v_ = 0;
  bool assigned_ = false;
};

class Logical {
 public:
  Logical() = default;
  explicit Logical(bool v) : v_(v), assigned_(true) {}
  static Logical Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  bool value() const {
    if (!assigned_) detail::FailBlank("logical value");
    return v_;
  }

 private:
  bool v_ = false;
  bool assigned_ = false;
};

class Date {
 public:
  static constexpr int kMinYear = 1, kMaxYear = 32767;
  static constexpr int kMinDays = civil::DaysFromCivil(kMinYear, 1, 1);
  static constexpr int kMaxDays = civil::DaysFromCivil(kMaxYear, 12, 31);

  Date() = default;
  // The day `days` after 1970-01-01; fails outside the supported years. Inline: every date
  // argument and every computed result passes through it.
  static Date FromDays(long long days) {
    if (days >= kMinDays && days <= kMaxDays) return Date(static_cast<int>(days));
    OutsideSupportedYears(days);
  }
  // y-m-d; fails when the year is outside 1 to 32767 or the day does not exist in its month.
  static Date FromCivil(long long y, long long m, long long d);
  static Date Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  // Days since 1970-01-01.
  int days() const {
    if (!assigned_) detail::FailBlank("date");
    return days_;
  }

  friend bool operator==(const Date &a, const Date &b) { return a.days() == b.days(); }
  friend std::strong_ordering operator<=>(const Date &a, const Date &b) {
    return a.days() <=> b.days();
  }
  // The date n days later (earlier for negative n); fails outside the supported years.
  friend Date operator+(const Date &d, long long n) { return FromDays(d.days() + Bounded(n)); }
  friend Date operator-(const Date &d, long long n) { return FromDays(d.days() - Bounded(n)); }
  // Whole days from b to a.
  friend long long operator-(const Date &a, const Date &b) {
    return static_cast<long long>(a.days()) - b.days();
  }

 private:
  explicit Date(int days) : days_(days), assigned_(true) {}
  [[noreturn]] static void OutsideSupportedYears(long long days);
  // Any shift beyond this leaves the supported years as surely as n itself, without the
  // overflow of adding n.
  static constexpr long long Bounded(long long n) {
    constexpr long long limit = 1LL << 40;
    return n < -limit ? -limit : n > limit ? limit : n;
  }
  int days_ = 0;
  bool assigned_ = false;
};

class Time {
 public:
  static constexpr int kMillisecondsPerDay = 86'400'000;

  Time() = default;
  // Milliseconds since midnight; fails outside [0, kMillisecondsPerDay).
  static Time FromMilliseconds(long long ms);
  // Fails when a part is out of range (hour 0-23, minute and second 0-59, ms 0-999).
  static Time FromParts(long long hour, long long minute, long long second, long long ms = 0);
  // Reads the 12-hour form "h:mm[:ss[.fff]] AM|PM": hour 1 to 12, or 0 with AM for the hour
  // after midnight; minutes and seconds of one or two digits, 0 to 59; one or more blanks
  // before the marker, whose case does not matter. "9:5:00 AM" is 09:05; "0:30:00 AM" is
  // 00:30; "12:00:00 AM" is midnight. Refuses "13:00:00 PM", "9:60:00 AM", "14:30".
  explicit Time(const String &text);
  static Time Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  // Since midnight.
  int milliseconds() const {
    if (!assigned_) detail::FailBlank("time");
    return ms_;
  }

  friend bool operator==(const Time &a, const Time &b) {
    return a.milliseconds() == b.milliseconds();
  }
  friend std::strong_ordering operator<=>(const Time &a, const Time &b) {
    return a.milliseconds() <=> b.milliseconds();
  }
  // Signed milliseconds from b to a; no wrap past midnight.
  friend long long operator-(const Time &a, const Time &b) {
    return static_cast<long long>(a.milliseconds()) - b.milliseconds();
  }

 private:
  explicit Time(int ms) : ms_(ms), assigned_(true) {}
  int ms_ = 0;
  bool assigned_ = false;
};

class String {
 public:
  String() = default;
  String(const char *s) : s_(s), assigned_(true) {}
  String(std::string s) : s_(std::move(s)), assigned_(true) {}
  String(std::string_view s) : s_(s), assigned_(true) {}
  // Plain digits, a minus sign for a negative, no leading zeros: "-12", "1995".
  explicit String(long long v);
  explicit String(SmallInt v);
  explicit String(LongInt v);
  // The shortest plain decimal that reads back to the same double, never an exponent:
  // 14.5 gives "14.5", 1e20 gives "100000000000000000000", 3.0 gives "3".
  explicit String(Number v);
  // "M/D/YYYY" without leading zeros: 6/18/1995.
  explicit String(Date v);
  // The 12-hour form "h:mm:ss AM": no leading zero in the hour, 12 for the hours 0 and 12,
  // milliseconds dropped. 14:05:09.250 gives "2:05:09 PM".
  explicit String(Time v);
  explicit String(Logical v);  // "True" or "False"
  static String Blank() { return {}; }
  bool IsAssigned() const { return assigned_; }
  const std::string &value() const {
    if (!assigned_) detail::FailBlank("text");
    return s_;
  }
  std::string_view view() const { return value(); }

  friend String operator+(const String &a, const String &b) { return a.value() + b.value(); }
  // Appends to a temporary in place, so that a chain a + b + c copies each part once.
  friend String operator+(String &&a, const String &b) {
    a.value();
    a.s_ += b.value();
    return std::move(a);
  }
  friend bool operator==(const String &a, const String &b) { return a.value() == b.value(); }

 private:
  std::string s_;
  bool assigned_ = false;
};

}  // namespace host
