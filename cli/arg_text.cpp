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

std::string ReadArgument(int type, const char *text, std::size_t size, pelmira_value &value) {
  value = pelmira_value{};
  value.type = type;
  if (size == 0) {
    value.blank = 1;
    return {};
  }
  const std::string_view t(text, size);
  std::string why;
  long long whole = 0;
  bool logical = false;
  switch (type) {
    case PELMIRA_DATE:
      return ReadDate(t, value.as.date);
    case PELMIRA_TIME:
      return ReadTime(t, value.as.time);
    case PELMIRA_NUMBER:
      return ReadNumber(t, value.as.number);
    case PELMIRA_SMALLINT:
      why = ReadWholeNumber(t, INT16_MIN, INT16_MAX, whole);
      value.as.smallint = static_cast<int16_t>(whole);
      return why;
    case PELMIRA_LONGINT:
      why = ReadWholeNumber(t, INT32_MIN, INT32_MAX, whole);
      value.as.longint = static_cast<int32_t>(whole);
      return why;
    case PELMIRA_LOGICAL:
      why = ReadLogical(t, logical);
      value.as.logical = logical ? 1 : 0;
      return why;
    case PELMIRA_STRING:
      value.as.string = text;
      return {};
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
