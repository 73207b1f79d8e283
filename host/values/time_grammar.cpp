// The time-of-day reader.
#include "host/values/grammar.h"
#include "host/values/scanner.h"

namespace host::grammar {

namespace {

bool Within(std::string_view digits, DigitCount count) {
  return digits.size() >= count.least && digits.size() <= count.most;
}

// Matches `text` against one form; a fit, or an hour, minute or second that does not exist,
// comes back with the form's clock.
TimeReading Fit(std::string_view text, const TimeForm &form) {
  Scanner in(text);
  const std::string_view hour = in.TakeDigits();
  if (!Within(hour, {1, 2}) || !in.Take(':')) return {};
  const std::string_view minute = in.TakeDigits();
  if (!Within(minute, form.minutes)) return {};
  std::string_view second, fraction;
  if (in.Take(':')) {
    second = in.TakeDigits();
    if (!Within(second, form.minutes)) return {};
    if (form.fraction && in.Take('.')) {
      fraction = in.TakeDigits();
      if (!Within(fraction, {1, 3})) return {};
    }
  }
  bool pm = false;
  if (form.clock == Clock::kTwelveHour) {
    if (in.TakeBlanks() == 0 && form.blankBeforeMarker) return {};
    pm = in.TakeWord("PM");
    if (!pm && !in.TakeWord("AM")) return {};
  }
  if (!in.AtEnd()) return {};

  TimeReading r;
  r.clock = form.clock;
  long long h = DigitsValue(hour);
  const long long m = DigitsValue(minute), s = DigitsValue(second);
  const auto fault = [&](TimeFault f, long long value) {
    r.fault = f;
    r.value = value;
    return r;
  };
  if (form.clock == Clock::kTwelveHour) {
    if (h > 12 || (h == 0 && pm)) return fault(TimeFault::kNoSuchHour, h);
    h = h % 12 + (pm ? 12 : 0);  // 12 AM is midnight, 12 PM noon
  }
  if (h > 23) return fault(TimeFault::kNoSuchHour, h);
  if (m > 59) return fault(TimeFault::kNoSuchMinute, m);
  if (s > 59) return fault(TimeFault::kNoSuchSecond, s);
  long long ms = DigitsValue(fraction);
  for (std::size_t digits = fraction.size(); digits < 3; ++digits) ms *= 10;
  r.fault = TimeFault::kNone;
  r.milliseconds = static_cast<int32_t>(((h * 60 + m) * 60 + s) * 1000 + ms);
  return r;
}

}  // namespace

TimeReading ReadTime(std::string_view text, std::span<const TimeForm> forms) {
  for (const TimeForm &form : forms)
    if (TimeReading r = Fit(text, form); r.fault != TimeFault::kShape) return r;
  return {};
}

std::string TimeProblem(const TimeReading &reading) {
  static constexpr const char *kParts[] = {nullptr, nullptr, "hour", "minute", "second"};
  if (reading.fault == TimeFault::kNone || reading.fault == TimeFault::kShape) return {};
  std::string why = std::string("there is no ") + kParts[static_cast<int>(reading.fault)] + " " +
                    std::to_string(reading.value);
  if (reading.fault == TimeFault::kNoSuchHour && reading.clock == Clock::kTwelveHour)
    why += " on a 12-hour clock";
  return why;
}

}  // namespace host::grammar
