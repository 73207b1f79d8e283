// The value readers and writers: every form of every program on any text, and every value a
// reader gives must come back from its writer and the reader again.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/input.h"
#include "host/values/civil.h"
#include "host/values/dates.h"
#include "host/values/grammar.h"
#include "host/values/values.h"

namespace {

namespace g = host::grammar;

using fuzz::Require;

void CheckDate(std::string_view text, std::span<const g::DateForm> forms) {
  const g::DateReading r = g::ReadDate(text, forms);
  if (r.fault == g::DateFault::kTooManyDigits || r.fault == g::DateFault::kNoSuchDay)
    Require(!g::DateProblem(r).empty());
  if (r.fault != g::DateFault::kNone) return;
  Require(r.days == host::civil::DaysFromCivil(r.year, static_cast<unsigned>(r.month),
                                               static_cast<unsigned>(r.day)));
  const host::Date date = host::Date::FromDays(r.days);
  const host::String written(date);
  Require(host::DateVal(written).days() == r.days);
  const g::DateForm mdy[] = {g::kMonthDayYear};
  Require(g::ReadDate(written.view(), mdy).days == r.days);
}

void CheckTime(std::string_view text, std::span<const g::TimeForm> forms) {
  const g::TimeReading r = g::ReadTime(text, forms);
  if (r.fault != g::TimeFault::kNone && r.fault != g::TimeFault::kShape)
    Require(!g::TimeProblem(r).empty());
  if (r.fault != g::TimeFault::kNone) return;
  Require(r.milliseconds >= 0 && r.milliseconds < host::Time::kMillisecondsPerDay);
  // The host's writer drops the milliseconds.
  const host::String written(host::Time::FromMilliseconds(r.milliseconds));
  Require(host::Time(written).milliseconds() == r.milliseconds / 1000 * 1000);
}

void CheckNumber(std::string_view text, g::NumberForm form) {
  const g::NumberReading r = g::ReadNumber(text, form);
  if (r.fault == g::NumberFault::kTooSmall) Require(r.value == 0);
  if (r.fault != g::NumberFault::kNone) return;
  Require(std::isfinite(r.value));
  const host::String written{host::Number(r.value)};
  Require(host::Number(written).value() == r.value);
}

void CheckWhole(std::string_view text, long long least, long long most) {
  const g::WholeReading r = g::ReadWhole(text, least, most);
  if (r.fault != g::WholeFault::kNone) return;
  Require(r.value >= least && r.value <= most);
  Require(g::ReadWhole(host::String(r.value).view(), least, most).value == r.value);
}

// The writers from the other side: a value made from raw bits is written and read back.
void CheckWriters(fuzz::Input &in) {
  const double d = in.Double();
  if (std::isfinite(d)) {
    const host::String written{host::Number(d)};
    const g::NumberReading r = g::ReadNumber(written.view(), g::kPlainDecimal);
    Require(r.fault == g::NumberFault::kNone && r.value == d);
  }
  const int days = in.InRange<int>(host::Date::kMinDays, host::Date::kMaxDays);
  const host::String date{host::Date::FromDays(days)};
  Require(host::DateVal(date).days() == days);
  const int ms = in.InRange<int>(0, host::Time::kMillisecondsPerDay - 1);
  const g::TimeForm twelve[] = {g::kTwelveHourText};
  const g::TimeReading t =
      g::ReadTime(host::String(host::Time::FromMilliseconds(ms)).view(), twelve);
  Require(t.fault == g::TimeFault::kNone && t.milliseconds == ms / 1000 * 1000);
  const long long n = in.Integral<long long>();
  Require(g::ReadWhole(host::String(n).view(), LLONG_MIN, LLONG_MAX).value == n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  CheckDate(text, g::kCommandLineDates);
  CheckDate(text, g::kHolidayFileDates);
  CheckDate(text, g::kWorkbenchDates);
  CheckTime(text, g::kCommandLineTimes);
  CheckTime(text, g::kWorkbenchTimes);
  const g::TimeForm twelve[] = {g::kTwelveHourText};
  CheckTime(text, twelve);
  CheckNumber(text, g::kDecimal);
  CheckNumber(text, g::kPlainDecimal);
  CheckWhole(text, host::SmallInt::kMin, host::SmallInt::kMax);
  CheckWhole(text, host::LongInt::kMin, host::LongInt::kMax);
  CheckWhole(text, LLONG_MIN, LLONG_MAX);
  // The format reader takes its format from the input too: the text up to a NUL.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    try {
      host::FormatStringToDate(host::String(text.substr(nul + 1)),
                               "DO(" + std::string(text.substr(0, nul)) + ")");
    } catch (const host::Failure &) {
    }
  }
  fuzz::Input in(data, size);
  CheckWriters(in);
  return 0;
}
