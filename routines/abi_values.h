// Conversions between the ABI's pelmira_value and the host value types.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "host/values/texts.h"
#include "host/values/values.h"
#include "pelmira.h"

namespace routines {

template <typename T>
struct Abi;

template <>
struct Abi<host::Date> {
  static constexpr int kType = PELMIRA_DATE;
  static host::Date In(const pelmira_value &v) {
    return v.blank ? host::Date() : host::Date::FromDays(v.as.date);
  }
  static void Out(const host::Date &d, std::string &, pelmira_value &v) { v.as.date = d.days(); }
};

template <>
struct Abi<host::Time> {
  static constexpr int kType = PELMIRA_TIME;
  static host::Time In(const pelmira_value &v) {
    return v.blank ? host::Time() : host::Time::FromMilliseconds(v.as.time);
  }
  static void Out(const host::Time &t, std::string &, pelmira_value &v) {
    v.as.time = t.milliseconds();
  }
};

template <>
struct Abi<host::Number> {
  static constexpr int kType = PELMIRA_NUMBER;
  static host::Number In(const pelmira_value &v) {
    return v.blank ? host::Number() : host::Number(v.as.number);
  }
  static void Out(const host::Number &n, std::string &, pelmira_value &v) {
    v.as.number = n.value();
  }
};

template <>
struct Abi<host::SmallInt> {
  static constexpr int kType = PELMIRA_SMALLINT;
  static host::SmallInt In(const pelmira_value &v) {
    return v.blank ? host::SmallInt() : host::SmallInt(v.as.smallint);
  }
  static void Out(const host::SmallInt &n, std::string &, pelmira_value &v) {
    v.as.smallint = n.value();
  }
};

template <>
struct Abi<host::LongInt> {
  static constexpr int kType = PELMIRA_LONGINT;
  static host::LongInt In(const pelmira_value &v) {
    return v.blank ? host::LongInt() : host::LongInt(v.as.longint);
  }
  static void Out(const host::LongInt &n, std::string &, pelmira_value &v) {
    v.as.longint = n.value();
  }
};

template <>
struct Abi<host::Logical> {
  static constexpr int kType = PELMIRA_LOGICAL;
  static host::Logical In(const pelmira_value &v) {
    return v.blank ? host::Logical() : host::Logical(v.as.logical != 0);
  }
  static void Out(const host::Logical &b, std::string &, pelmira_value &v) {
    v.as.logical = b.value() ? 1 : 0;
  }
};

template <>
struct Abi<host::String> {
  static constexpr int kType = PELMIRA_STRING;
  static host::String In(const pelmira_value &v) {
    if (v.blank) return {};
    if (!v.as.string) throw host::Failure("a text argument is a null pointer");
    return host::String(v.as.string);
  }
  // The text lives in `text`, the opening's, until its next call. The caller reads a C
  // string, so `text` need only hold the bytes and a NUL: it grows to the longest result yet
  // and is never cut back, and a result is one copy into it, without the out-of-line
  // assignment. A byte loop was no faster for short texts and slower for long ones.
  static void Out(const host::String &s, std::string &text, pelmira_value &v) {
    const std::string_view result = s.view();
    if (text.size() < result.size()) text.resize(result.size());
    std::memcpy(text.data(), result.data(), result.size());
    // Within text, or its own terminator when the result fills it.
    text.data()[result.size()] = '\0';
    v.as.string = text.c_str();
  }
};

[[noreturn]] inline void RefuseNullText() {
  throw host::Failure("a text argument is a null pointer");
}

// A text argument as a view of the caller's C string, which outlives the call: read in
// place rather than copied. The throw for a null pointer is a call of its own, so that the
// view is made inline.
template <>
struct Abi<host::StringView> {
  static constexpr int kType = PELMIRA_STRING;
  static host::StringView In(const pelmira_value &v) {
    if (v.blank) return {};
    if (!v.as.string) RefuseNullText();
    return std::string_view(v.as.string);
  }
};

// Writes a routine's result into v, blank when the routine gave a blank; a string result is
// kept in `text`.
template <typename T>
void Emit(const T &result, std::string &text, pelmira_value &v) {
  v = pelmira_value{};
  v.type = Abi<T>::kType;
  if (!result.IsAssigned()) {
    v.blank = 1;
    return;
  }
  Abi<T>::Out(result, text, v);
}

}  // namespace routines
