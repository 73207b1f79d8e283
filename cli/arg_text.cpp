#include "cli/arg_text.h"

#include <cstdint>

#include "host/values/ascii.h"
#include "host/values/grammar.h"

namespace cli {

namespace {

namespace grammar = host::grammar;

constexpr const char *kNeitherForm = "it is in neither of the forms";

}  // namespace

std::string ReadDate(std::string_view text, int32_t &days) {
  const grammar::DateReading r = grammar::ReadDate(text, grammar::kCommandLineDates);
  switch (r.fault) {
    case grammar::DateFault::kNone:
      days = r.days;
      return {};
    case grammar::DateFault::kNoSuchDay:
      return grammar::DateProblem(r);
    default:
      return kNeitherForm;
  }
}

std::string ReadTime(std::string_view text, int32_t &milliseconds) {
  const grammar::TimeReading r = grammar::ReadTime(text, grammar::kCommandLineTimes);
  if (r.fault == grammar::TimeFault::kShape) return kNeitherForm;
  if (r.fault != grammar::TimeFault::kNone) return grammar::TimeProblem(r);
  milliseconds = r.milliseconds;
  return {};
}

std::string ReadNumber(std::string_view text, double &number) {
  const grammar::NumberReading r = grammar::ReadNumber(text, grammar::kDecimal);
  if (r.fault == grammar::NumberFault::kShape) return "it is not a decimal number";
  if (r.fault != grammar::NumberFault::kNone) return "it is outside the range of a Number";
  number = r.value;
  return {};
}

std::string ReadWholeNumber(std::string_view text, long long lo, long long hi, long long &n) {
  const grammar::WholeReading r = grammar::ReadWhole(text, lo, hi);
  if (r.fault == grammar::WholeFault::kShape) return "it is not a whole number";
  if (r.fault == grammar::WholeFault::kOutOfRange)
    return "it is outside " + std::to_string(lo) + " to " + std::to_string(hi);
  n = r.value;
  return {};
}

std::string ReadLogical(std::string_view text, bool &logical) {
  for (const bool value : {true, false})
    if (host::ascii::EqualIgnoringCase(text, value ? "true" : "false")) {
      logical = value;
      return {};
    }
  return "it is neither true nor false";
}

bool TryArgument(int type, const char *text, std::size_t size, pelmira_value &value) {
  value = pelmira_value{};
  value.type = type;
  if (size == 0) {
    value.blank = 1;
    return true;
  }
  const std::string_view t(text, size);
  switch (type) {
    case PELMIRA_DATE: {
      const grammar::DateReading r = grammar::ReadDate(t, grammar::kCommandLineDates);
      value.as.date = r.days;
      return r.fault == grammar::DateFault::kNone;
    }
    case PELMIRA_TIME: {
      const grammar::TimeReading r = grammar::ReadTime(t, grammar::kCommandLineTimes);
      value.as.time = r.milliseconds;
      return r.fault == grammar::TimeFault::kNone;
    }
    case PELMIRA_NUMBER: {
      const grammar::NumberReading r = grammar::ReadNumber(t, grammar::kDecimal);
      value.as.number = r.value;
      return r.fault == grammar::NumberFault::kNone;
    }
    case PELMIRA_SMALLINT: {
      const grammar::WholeReading r = grammar::ReadWhole(t, INT16_MIN, INT16_MAX);
      value.as.smallint = static_cast<int16_t>(r.value);
      return r.fault == grammar::WholeFault::kNone;
    }
    case PELMIRA_LONGINT: {
      const grammar::WholeReading r = grammar::ReadWhole(t, INT32_MIN, INT32_MAX);
      value.as.longint = static_cast<int32_t>(r.value);
      return r.fault == grammar::WholeFault::kNone;
    }
    case PELMIRA_LOGICAL: {
      bool logical = false;
      const bool read = ReadLogical(t, logical).empty();
      value.as.logical = logical ? 1 : 0;
      return read;
    }
    case PELMIRA_STRING:
      value.as.string = text;
      return true;
    default:
      return false;
  }
}

std::string ReadArgument(int type, const char *text, std::size_t size, pelmira_value &value) {
  if (TryArgument(type, text, size, value)) return {};
  // Refused: the reader of its type says why, and what it reads is not used.
  const std::string_view t(text, size);
  int32_t part = 0;
  double number = 0;
  long long whole = 0;
  bool logical = false;
  switch (type) {
    case PELMIRA_DATE:
      return ReadDate(t, part);
    case PELMIRA_TIME:
      return ReadTime(t, part);
    case PELMIRA_NUMBER:
      return ReadNumber(t, number);
    case PELMIRA_SMALLINT:
      return ReadWholeNumber(t, INT16_MIN, INT16_MAX, whole);
    case PELMIRA_LONGINT:
      return ReadWholeNumber(t, INT32_MIN, INT32_MAX, whole);
    case PELMIRA_LOGICAL:
      return ReadLogical(t, logical);
    default:
      return "the command line cannot give a value of this type";
  }
}

const char *TypeName(int type) {
  const char *name = pelmira_type_name(type);
  return name ? name : "unknown type";
}

const char *HowWritten(int type) {
  switch (type) {
    case PELMIRA_DATE:
      return "YYYY-MM-DD or M/D/YYYY, the year as written, e.g. 1995-05-31";
    case PELMIRA_TIME:
      return "HH:MM[:SS[.mmm]] or h:mm[:ss] AM|PM, e.g. 14:30:15 or 2:30 PM";
    case PELMIRA_NUMBER:
      return "a decimal number, e.g. -12.5";
    case PELMIRA_SMALLINT:
      return "a whole number from -32768 to 32767, e.g. -1";
    case PELMIRA_LONGINT:
      return "a whole number from -2147483648 to 2147483647, e.g. 100000";
    case PELMIRA_LOGICAL:
      return "true or false";
    case PELMIRA_STRING:
      return "any text";
    default:
      return "nothing the command line can write";
  }
}

}  // namespace cli
