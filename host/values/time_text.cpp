// The 12-hour time text, read and written, and the parts of a time.
#include <charconv>

#include "host/values/times.h"

namespace host {

namespace {

constexpr int kMsPerSecond = 1000, kMsPerMinute = 60 * kMsPerSecond, kMsPerHour = 60 * kMsPerMinute;

[[noreturn]] void NotATime(std::string_view text, std::string_view why) {
  throw Failure("\"" + std::string(text) + "\" is not a time: " + std::string(why));
}

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  // One to `most` digits; false when there is none.
  bool Digits(std::size_t most, int &value, std::size_t *count = nullptr) {
    const std::size_t start = i_;
    value = 0;
    while (i_ < s_.size() && i_ - start < most && s_[i_] >= '0' && s_[i_] <= '9')
      value = value * 10 + (s_[i_++] - '0');
    if (count) *count = i_ - start;
    return i_ > start;
  }
  bool Take(char c) {
    if (i_ >= s_.size() || s_[i_] != c) return false;
    ++i_;
    return true;
  }
  bool Blanks() {
    const std::size_t start = i_;
    while (Take(' ')) {
    }
    return i_ > start;
  }
  // "AM" or "PM" in any case, ending the text; 'A', 'P' or 0 when neither.
  char Marker() {
    if (s_.size() - i_ != 2 || (s_[i_ + 1] != 'M' && s_[i_ + 1] != 'm')) return 0;
    const char c = s_[i_] == 'a' ? 'A' : s_[i_] == 'p' ? 'P' : s_[i_];
    return c == 'A' || c == 'P' ? c : 0;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

Time::Time(const String &text) {
  const std::string_view s = text.view();
  Reader r(s);
  int hour = 0, minute = 0, second = 0, fraction = 0;
  std::size_t fractionDigits = 0;
  bool shaped = r.Digits(2, hour) && r.Take(':') && r.Digits(2, minute);
  if (shaped && r.Take(':')) {
    shaped = r.Digits(2, second);
    if (shaped && r.Take('.')) shaped = r.Digits(3, fraction, &fractionDigits);
  }
  const char marker = shaped && r.Blanks() ? r.Marker() : 0;
  if (!marker)
    NotATime(s, s.empty() ? "the text is empty" : "expected h:mm:ss AM or PM, as in 2:05:09 PM");
  if (hour > 12) NotATime(s, "there is no hour " + std::to_string(hour) + " on a 12-hour clock");
  if (hour == 0 && marker == 'P') NotATime(s, "hour 0 is read only with AM");
  if (minute > 59) NotATime(s, "there is no minute " + std::to_string(minute));
  if (second > 59) NotATime(s, "there is no second " + std::to_string(second));
  for (std::size_t i = fractionDigits; i < 3; ++i) fraction *= 10;
  const int hour24 = hour % 12 + (marker == 'P' ? 12 : 0);
  ms_ = hour24 * kMsPerHour + minute * kMsPerMinute + second * kMsPerSecond + fraction;
  assigned_ = true;
}

String::String(Time v) : assigned_(true) {
  const int ms = v.milliseconds();
  const int hour24 = ms / kMsPerHour, minute = ms / kMsPerMinute % 60,
            second = ms / kMsPerSecond % 60;
  const int hour = hour24 % 12 == 0 ? 12 : hour24 % 12;
  char buf[16];  // "12:59:59 PM"
  char *p = std::to_chars(buf, buf + sizeof buf, hour).ptr;
  for (int two : {minute, second}) {
    *p++ = ':';
    *p++ = static_cast<char>('0' + two / 10);
    *p++ = static_cast<char>('0' + two % 10);
  }
  *p++ = ' ';
  *p++ = hour24 < 12 ? 'A' : 'P';
  *p++ = 'M';
  s_.assign(buf, p);
}

int Hour(const Time &t) {
  return t.milliseconds() / kMsPerHour;
}
int Minute(const Time &t) {
  return t.milliseconds() / kMsPerMinute % 60;
}
int Second(const Time &t) {
  return t.milliseconds() / kMsPerSecond % 60;
}
int Millisecond(const Time &t) {
  return t.milliseconds() % kMsPerSecond;
}

}  // namespace host
