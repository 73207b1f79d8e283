#include "cli/boxes.h"

#include <cstdio>

namespace cli {

namespace {

void WriteBox(void *context, int, const char *title, const char *text) {
  if (context) static_cast<Output *>(context)->Flush();
  std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
}

}  // namespace

pelmira_host BoxesToStandardError(Output *pending) {
  return {pending, &WriteBox};
}

}  // namespace cli
