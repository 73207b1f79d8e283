#include "bindings/sqlite/sql_values.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "host/values/ascii.h"
#include "host/values/civil.h"
#include "host/values/digits.h"
#include "host/values/grammar.h"

SQLITE_EXTENSION_INIT3

namespace pelmira_sqlite {

namespace {

namespace grammar = host::grammar;

std::string_view Text(sqlite3_value *in) {
  const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(in));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_value_bytes(in))};
}

// The value as a message shows it: text in quotes, a number as SQLite writes it. Read before
// the value is taken as text, since that may change its type.
std::string Refused(sqlite3_value *in, int type, const std::string &why) {
  const int sqlType = sqlite3_value_type(in);
  const std::string shown = sqlType == SQLITE_BLOB   ? std::string("a BLOB")
                            : sqlType == SQLITE_TEXT ? std::string("'").append(Text(in)).append("'")
                                                     : std::string(Text(in));
  return shown + " is not a " + pelmira_type_name(type) + ": " + why;
}

std::string ReadWhole(sqlite3_value *in, int type, long long lo, long long hi, long long &n) {
  const std::string outside = "it is outside " + std::to_string(lo) + " to " + std::to_string(hi);
  switch (sqlite3_value_type(in)) {
    case SQLITE_INTEGER:
      n = sqlite3_value_int64(in);
      return n < lo || n > hi ? Refused(in, type, outside) : std::string();
    case SQLITE_FLOAT: {
      const double d = sqlite3_value_double(in);
      if (d != std::trunc(d)) return Refused(in, type, "it is not a whole number");
      if (d < static_cast<double>(lo) || d > static_cast<double>(hi))
        return Refused(in, type, outside);
      n = static_cast<long long>(d);
      return {};
    }
    case SQLITE_TEXT: {
      const grammar::WholeReading r = grammar::ReadWhole(Text(in), lo, hi);
      if (r.fault == grammar::WholeFault::kShape)
        return Refused(in, type, "it is not a whole number");
      if (r.fault == grammar::WholeFault::kOutOfRange) return Refused(in, type, outside);
      n = r.value;
      return {};
    }
    default:
      return Refused(in, type, "give a whole number");
  }
}

std::string ReadNumber(sqlite3_value *in, double &number) {
  switch (sqlite3_value_type(in)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      number = sqlite3_value_double(in);
      return {};
    case SQLITE_TEXT: {
      const grammar::NumberReading r = grammar::ReadNumber(Text(in), grammar::kDecimal);
      if (r.fault == grammar::NumberFault::kShape)
        return Refused(in, PELMIRA_NUMBER, "it is not a decimal number");
      if (r.fault != grammar::NumberFault::kNone)
        return Refused(in, PELMIRA_NUMBER, "it is outside the range of a Number");
      number = r.value;
      return {};
    }
    default:
      return Refused(in, PELMIRA_NUMBER, "give a number");
  }
}

std::string ReadLogical(sqlite3_value *in, int &logical) {
  switch (sqlite3_value_type(in)) {
    case SQLITE_INTEGER:
      logical = sqlite3_value_int64(in) != 0;
      return {};
    case SQLITE_FLOAT:
      logical = sqlite3_value_double(in) != 0;
      return {};
    case SQLITE_TEXT:
      for (const bool value : {true, false})
        if (host::ascii::EqualIgnoringCase(Text(in), value ? "true" : "false")) {
          logical = value;
          return {};
        }
      return Refused(in, PELMIRA_LOGICAL, "it is neither 'true' nor 'false'");
    default:
      return Refused(in, PELMIRA_LOGICAL, "give 1 or 0, or 'true' or 'false'");
  }
}

std::string ReadString(sqlite3_value *in, const char *&string) {
  if (sqlite3_value_type(in) == SQLITE_BLOB) return Refused(in, PELMIRA_STRING, "give text");
  const std::string_view text = Text(in);
  // The routine reads up to the first NUL, so a text with one would lose what follows it; and
  // a message cannot show it.
  if (std::memchr(text.data(), '\0', text.size()))
    return "a text that holds a NUL character is not a String";
  string = text.data() ? text.data() : "";
  return {};
}

std::string ReadDate(sqlite3_value *in, int32_t &days) {
  constexpr const char *kForm = "write it as text, 'YYYY-MM-DD'";
  if (sqlite3_value_type(in) != SQLITE_TEXT) return Refused(in, PELMIRA_DATE, kForm);
  const grammar::DateReading r = grammar::ReadDate(Text(in), grammar::kSqlDates);
  if (r.fault == grammar::DateFault::kShape) return Refused(in, PELMIRA_DATE, kForm);
  if (r.fault != grammar::DateFault::kNone)
    return Refused(in, PELMIRA_DATE, grammar::DateProblem(r));
  days = r.days;
  return {};
}

std::string ReadTime(sqlite3_value *in, int32_t &milliseconds) {
  constexpr const char *kForm = "write it as text, 'HH:MM', 'HH:MM:SS' or 'HH:MM:SS.mmm'";
  if (sqlite3_value_type(in) != SQLITE_TEXT) return Refused(in, PELMIRA_TIME, kForm);
  const grammar::TimeReading r = grammar::ReadTime(Text(in), grammar::kSqlTimes);
  if (r.fault == grammar::TimeFault::kShape) return Refused(in, PELMIRA_TIME, kForm);
  if (r.fault != grammar::TimeFault::kNone)
    return Refused(in, PELMIRA_TIME, grammar::TimeProblem(r));
  milliseconds = r.milliseconds;
  return {};
}

// 'YYYY-MM-DD' at out, which has room for 11 characters; the library's years are 1 to 32767.
char *PutDate(char *out, int32_t days) {
  const host::civil::YearMonthDay c = host::civil::CivilFromDays(days);
  out = host::WriteDigits(out, static_cast<unsigned>(c.year), 4);
  *out++ = '-';
  out = host::WriteDigits(out, c.month, 2);
  *out++ = '-';
  return host::WriteDigits(out, c.day, 2);
}

// 'HH:MM:SS.mmm' at out, which has room for 12 characters; ms is in [0, 86399999].
char *PutTime(char *out, int32_t ms) {
  const auto u = static_cast<unsigned>(ms);
  out = host::WriteDigits(out, u / 3'600'000, 2);
  *out++ = ':';
  out = host::WriteDigits(out, u / 60'000 % 60, 2);
  *out++ = ':';
  out = host::WriteDigits(out, u / 1000 % 60, 2);
  *out++ = '.';
  return host::WriteDigits(out, u % 1000, 3);
}

}  // namespace

std::string ReadArgument(sqlite3_value *in, int type, pelmira_value &out) {
  out = pelmira_value{};
  out.type = type;
  if (sqlite3_value_type(in) == SQLITE_NULL) {
    out.blank = 1;
    return {};
  }
  long long whole = 0;
  std::string why;
  switch (type) {
    case PELMIRA_DATE:
      return ReadDate(in, out.as.date);
    case PELMIRA_TIME:
      return ReadTime(in, out.as.time);
    case PELMIRA_NUMBER:
      return ReadNumber(in, out.as.number);
    case PELMIRA_SMALLINT:
      why = ReadWhole(in, type, INT16_MIN, INT16_MAX, whole);
      out.as.smallint = static_cast<int16_t>(whole);
      return why;
    case PELMIRA_LONGINT:
      why = ReadWhole(in, type, INT32_MIN, INT32_MAX, whole);
      out.as.longint = static_cast<int32_t>(whole);
      return why;
    case PELMIRA_LOGICAL:
      return ReadLogical(in, out.as.logical);
    case PELMIRA_STRING:
      return ReadString(in, out.as.string);
    default:
      return "the library declares an argument of an unknown type " + std::to_string(type);
  }
}

void GiveResult(sqlite3_context *ctx, const pelmira_value &value) {
  if (value.blank) {
    sqlite3_result_null(ctx);
    return;
  }
  // Room for any day number's parts, though the library's dates need 11 characters: the
  // compiler cannot see that bound and warns on a smaller buffer.
  char text[3 * host::kMaxDigits + 2];
  switch (value.type) {
    case PELMIRA_DATE:
      sqlite3_result_text(ctx, text, static_cast<int>(PutDate(text, value.as.date) - text),
                          SQLITE_TRANSIENT);
      return;
    case PELMIRA_TIME:
      sqlite3_result_text(ctx, text, static_cast<int>(PutTime(text, value.as.time) - text),
                          SQLITE_TRANSIENT);
      return;
    case PELMIRA_NUMBER:
      sqlite3_result_double(ctx, value.as.number);
      return;
    case PELMIRA_SMALLINT:
      sqlite3_result_int(ctx, value.as.smallint);
      return;
    case PELMIRA_LONGINT:
      sqlite3_result_int(ctx, value.as.longint);
      return;
    case PELMIRA_LOGICAL:
      sqlite3_result_int(ctx, value.as.logical ? 1 : 0);
      return;
    case PELMIRA_STRING:
      if (value.as.string)
        sqlite3_result_text(ctx, value.as.string, -1, SQLITE_TRANSIENT);
      else
        sqlite3_result_null(ctx);
      return;
    default:  // PELMIRA_NONE: Documentation's "no result"
      sqlite3_result_null(ctx);
      return;
  }
}

}  // namespace pelmira_sqlite
