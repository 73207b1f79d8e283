// Argument builders for pelmira_call, shared by the tests and the benchmarks. Header-only so
// that a benchmark needs no test library to use them.
#pragma once

#include <cstdint>

#include "host/values/civil.h"
#include "pelmira.h"

namespace testing_support {

inline pelmira_value DayArg(int days) {
  pelmira_value v{};
  v.type = PELMIRA_DATE;
  v.as.date = days;
  return v;
}
inline pelmira_value DateArg(int y, unsigned m, unsigned d) {
  return DayArg(host::civil::DaysFromCivil(y, m, d));
}
inline pelmira_value TimeArg(int h, int m, int s = 0, int ms = 0) {
  pelmira_value v{};
  v.type = PELMIRA_TIME;
  v.as.time = ((h * 60 + m) * 60 + s) * 1000 + ms;
  return v;
}
inline pelmira_value NumberArg(double n) {
  pelmira_value v{};
  v.type = PELMIRA_NUMBER;
  v.as.number = n;
  return v;
}
inline pelmira_value SmallIntArg(int16_t n) {
  pelmira_value v{};
  v.type = PELMIRA_SMALLINT;
  v.as.smallint = n;
  return v;
}
inline pelmira_value LongIntArg(int32_t n) {
  pelmira_value v{};
  v.type = PELMIRA_LONGINT;
  v.as.longint = n;
  return v;
}
inline pelmira_value LogicalArg(bool b) {
  pelmira_value v{};
  v.type = PELMIRA_LOGICAL;
  v.as.logical = b ? 1 : 0;
  return v;
}
// The pointer must outlive the call.
inline pelmira_value StringArg(const char *s) {
  pelmira_value v{};
  v.type = PELMIRA_STRING;
  v.as.string = s;
  return v;
}
inline pelmira_value BlankArg(int type) {
  pelmira_value v{};
  v.type = type;
  v.blank = 1;
  return v;
}

}  // namespace testing_support
