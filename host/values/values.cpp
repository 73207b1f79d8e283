// Blank checks, range-checked construction and the plain writers of the value types.
#include "host/values/values.h"

#include <charconv>

#include "host/values/calendar_names.h"
#include "host/values/date_check.h"

namespace host {

void detail::FailBlank(const char *what) {
  throw Failure(std::string("the ") + what + " is blank");
}

namespace {

std::string Digits(long long v) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

std::string YearOutsideRange(long long y) {
  return "year " + Digits(y) + " is outside the supported years 1 to 32767";
}

std::string Range(long long v, const char *kind, long long lo, long long hi) {
  return Digits(v) + " is outside the range of " + kind + ", " + Digits(lo) + " to " + Digits(hi);
}

}  // namespace

namespace detail {

std::string DateProblem(long long y, long long m, long long d) {
  if (m < 1 || m > 12) return "there is no month " + Digits(m);
  if (y < Date::kMinYear || y > Date::kMaxYear) return YearOutsideRange(y);
  if (d < 1 || d > civil::LastDayOfMonth(static_cast<int>(y), static_cast<unsigned>(m)))
    return std::string(kMonthNames[m - 1]) + " " + Digits(y) + " has no day " + Digits(d);
  return {};
}

}  // namespace detail

void SmallInt::OutsideRange(long long v) {
  throw Failure(Range(v, "a small integer", kMin, kMax));
}

void LongInt::OutsideRange(long long v) {
  throw Failure(Range(v, "a long integer", kMin, kMax));
}

void Date::OutsideSupportedYears(long long days) {
  // Far beyond the range the civil year itself would overflow; it says nothing useful then.
  constexpr long long kFar = 2'000'000'000;
  if (days < -kFar || days > kFar)
    throw Failure("the date lies far outside the supported years 1 to 32767");
  throw Failure(YearOutsideRange(civil::CivilFromDays(static_cast<int>(days)).year));
}

Date Date::FromCivil(long long y, long long m, long long d) {
  if (!detail::IsDate(y, m, d)) throw Failure(detail::DateProblem(y, m, d));
  return Date(civil::DaysFromCivil(static_cast<int>(y), static_cast<unsigned>(m),
                                   static_cast<unsigned>(d)));
}

Time Time::FromMilliseconds(long long ms) {
  if (ms < 0 || ms >= kMillisecondsPerDay)
    throw Failure(Digits(ms) + " milliseconds is not a time of day: a day has 0 to 86399999");
  return Time(static_cast<int>(ms));
}

Time Time::FromParts(long long hour, long long minute, long long second, long long ms) {
  struct Part {
    long long value, limit;
    const char *name;
  };
  for (const Part &p : {Part{hour, 24, "hour"}, Part{minute, 60, "minute"},
                        Part{second, 60, "second"}, Part{ms, 1000, "millisecond"}})
    if (p.value < 0 || p.value >= p.limit)
      throw Failure(std::string("there is no ") + p.name + " " + Digits(p.value));
  return Time(static_cast<int>(((hour * 60 + minute) * 60 + second) * 1000 + ms));
}

String::String(long long v) : s_(Digits(v)), assigned_(true) {}
String::String(SmallInt v) : String(static_cast<long long>(v.value())) {}
String::String(LongInt v) : String(static_cast<long long>(v.value())) {}
String::String(Logical v) : s_(v.value() ? "True" : "False"), assigned_(true) {}

}  // namespace host
