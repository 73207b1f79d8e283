// The command line's argument readers on any text, as every type: a text either reads or is
// refused with a reason, and a value read, written as the command line prints results and
// read again, is the same value.
#include <cstring>
#include <string>

#include "cli/arg_text.h"
#include "cli/result_text.h"
#include "fuzz/input.h"

using fuzz::Require;

namespace {

bool SameValue(const pelmira_value &a, const pelmira_value &b) {
  switch (a.type) {
    case PELMIRA_NUMBER:
      return a.as.number == b.as.number;
    case PELMIRA_SMALLINT:
      return a.as.smallint == b.as.smallint;
    case PELMIRA_LOGICAL:
      return !a.as.logical == !b.as.logical;
    default:
      return a.as.longint == b.as.longint;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  for (int type = PELMIRA_DATE; type <= PELMIRA_STRING; ++type) {
    pelmira_value value;
    const std::string why = cli::ReadArgument(type, text.c_str(), text.size(), value);
    Require(value.type == type);
    if (!why.empty() || value.blank) {
      Require(value.blank == (text.empty() && why.empty()));
      continue;
    }
    if (type == PELMIRA_STRING) {
      Require(value.as.string == text.c_str());
      continue;
    }
    char written[cli::kMaxScalarText + 1];
    char *const end = cli::WriteScalar(value, written);
    Require(end > written && end <= written + cli::kMaxScalarText);
    *end = '\0';
    pelmira_value again;
    const std::size_t length = static_cast<std::size_t>(end - written);
    Require(cli::ReadArgument(type, written, length, again).empty());
    Require(SameValue(value, again));
  }
  Require(cli::TypeName(PELMIRA_STRING) != nullptr);
  return 0;
}
