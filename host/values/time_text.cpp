// The 12-hour time text, read and written.
#include <array>

#include "host/values/digits.h"
#include "host/values/grammar.h"
#include "host/values/times.h"

namespace host {

namespace {

constexpr int kMsPerSecond = 1000, kMsPerMinute = 60 * kMsPerSecond, kMsPerHour = 60 * kMsPerMinute;

[[noreturn]] void NotATime(std::string_view text, std::string_view why) {
  throw Failure("\"" + std::string(text) + "\" is not a time: " + std::string(why));
}

}  // namespace

Time::Time(const String &text) {
  using grammar::TimeFault;
  const std::string_view s = text.view();
  const grammar::TimeReading r = grammar::ReadTime(s, std::array{grammar::kTwelveHourText});
  if (r.fault == TimeFault::kShape)
    NotATime(s, s.empty() ? "the text is empty" : "expected h:mm:ss AM or PM, as in 2:05:09 PM");
  if (r.fault == TimeFault::kNoSuchHour && r.value == 0) NotATime(s, "hour 0 is read only with AM");
  if (r.fault != TimeFault::kNone) NotATime(s, grammar::TimeProblem(r));
  ms_ = r.milliseconds;
  assigned_ = true;
}

String::String(Time v) : assigned_(true) {
  const int ms = v.milliseconds();
  const int hour24 = ms / kMsPerHour, minute = ms / kMsPerMinute % 60,
            second = ms / kMsPerSecond % 60;
  const int hour = hour24 % 12 == 0 ? 12 : hour24 % 12;
  char buf[16];  // "12:59:59 PM"
  char *p = WriteDigits(buf, static_cast<unsigned>(hour));
  for (int two : {minute, second}) {
    *p++ = ':';
    p = WriteDigits(p, static_cast<unsigned>(two), 2);
  }
  *p++ = ' ';
  *p++ = hour24 < 12 ? 'A' : 'P';
  *p++ = 'M';
  s_.assign(buf, p);
}

}  // namespace host
