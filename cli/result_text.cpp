#include "cli/result_text.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "host/values/civil.h"
#include "host/values/digits.h"

namespace cli {

namespace {

// The two digits of v < 100, without a loop: every date writes three or four such pairs.
char *PutPair(char *out, unsigned v) {
  out[0] = static_cast<char>('0' + v / 10);
  out[1] = static_cast<char>('0' + v % 10);
  return out + 2;
}

char *PutDate(char *out, int32_t days) {
  const host::civil::YearMonthDay c = host::civil::CivilFromDays(days);
  if (c.year >= 0 && c.year < 10000) {
    const unsigned year = static_cast<unsigned>(c.year);
    out = PutPair(PutPair(out, year / 100), year % 100);
  } else {
    if (c.year < 0) *out++ = '-';  // not a supported year, but written as it is
    out = host::WriteDigits(out, c.year < 0 ? 0u - static_cast<unsigned>(c.year) : c.year, 4);
  }
  *out++ = '-';
  out = PutPair(out, c.month);
  *out++ = '-';
  return PutPair(out, c.day);
}

// `ms` is in [0, 86399999] as the library promises; any other count still writes its hours.
char *PutTime(char *out, int32_t ms) {
  const uint32_t u = static_cast<uint32_t>(ms);
  out = host::WriteDigits(out, u / 3'600'000, 2);
  *out++ = ':';
  out = host::WriteDigits(out, u / 60'000 % 60, 2);
  *out++ = ':';
  out = host::WriteDigits(out, u / 1000 % 60, 2);
  if (u % 1000 != 0) {
    *out++ = '.';
    out = host::WriteDigits(out, u % 1000, 3);
  }
  return out;
}

}  // namespace

char *WriteScalar(const pelmira_value &value, char *out) {
  if (value.blank) return out;
  char *const limit = out + kMaxScalarText;
  switch (value.type) {
    case PELMIRA_DATE:
      return PutDate(out, value.as.date);
    case PELMIRA_TIME:
      return PutTime(out, value.as.time);
    case PELMIRA_NUMBER:
      return std::to_chars(out, limit, value.as.number).ptr;
    case PELMIRA_SMALLINT:
      return std::to_chars(out, limit, value.as.smallint).ptr;
    case PELMIRA_LONGINT:
      return std::to_chars(out, limit, value.as.longint).ptr;
    case PELMIRA_LOGICAL: {
      const std::string_view word = value.as.logical ? "true" : "false";
      return word.copy(out, word.size()) + out;
    }
    default:
      return out;
  }
}

void PutValue(Output &out, const pelmira_value &value, bool escape) {
  if (value.type != PELMIRA_STRING) {
    out.Advance(WriteScalar(value, out.Room(kMaxScalarText)));
    return;
  }
  if (value.blank || !value.as.string) return;
  if (escape)
    out.PutEscaped(value.as.string);
  else
    out.Put(value.as.string);
}

}  // namespace cli
