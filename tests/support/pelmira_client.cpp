#include "tests/support/pelmira_client.h"

#include <sstream>

#include "host/values/civil.h"

namespace testing_support {

namespace {
void Record(void *context, int kind, const char *title, const char *text) {
  static_cast<std::vector<Box> *>(context)->push_back({kind, title, text});
}
}  // namespace

std::string Describe(const pelmira_value &v) {
  std::ostringstream os;
  const char *name = pelmira_type_name(v.type) ? pelmira_type_name(v.type) : "?";
  if (v.blank) return std::string("blank ") + name;
  os << name << ' ';
  switch (v.type) {
    case PELMIRA_DATE: {
      auto c = host::civil::CivilFromDays(v.as.date);
      os << c.year << '-' << c.month << '-' << c.day;
      break;
    }
    case PELMIRA_TIME:
      os << v.as.time << " ms";
      break;
    case PELMIRA_NUMBER:
      os << v.as.number;
      break;
    case PELMIRA_SMALLINT:
      os << v.as.smallint;
      break;
    case PELMIRA_LONGINT:
      os << v.as.longint;
      break;
    case PELMIRA_LOGICAL:
      os << (v.as.logical ? "true" : "false");
      break;
    case PELMIRA_STRING:
      os << '"' << (v.as.string ? v.as.string : "(null)") << '"';
      break;
    default:
      break;
  }
  return os.str();
}

Client::Client() {
  pelmira_host host{&boxes, &Record};
  lib_ = pelmira_open(&host);
}

Client::~Client() {
  pelmira_close(lib_);
}

int Client::Call(const char *routine, std::initializer_list<pelmira_value> args) {
  return pelmira_call(lib_, routine, args.begin(), static_cast<int>(args.size()), &result);
}

int Client::Call(const char *routine, const std::vector<pelmira_value> &args) {
  return pelmira_call(lib_, routine, args.data(), static_cast<int>(args.size()), &result);
}

Ymd ToYmd(const pelmira_value &v) {
  auto c = host::civil::CivilFromDays(v.as.date);
  return {c.year, c.month, c.day};
}

}  // namespace testing_support
