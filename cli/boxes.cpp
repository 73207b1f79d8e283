#include "cli/boxes.h"

#include <cstdio>

#include "cli/control_text.h"

namespace cli {

namespace {

void WriteBox(void *context, int, const char *title, const char *text) {
  const auto *target = static_cast<const BoxTarget *>(context);
  if (target->quiet) return;
  if (target->pending) target->pending->Flush();
  title = title ? title : "";
  text = text ? text : "";
  // One call, so that unbuffered standard error writes the box at once.
  if (target->line > 0)
    std::fprintf(stderr, "line %lld: %s: %s\n", target->line, title, text);
  else
    std::fprintf(stderr, "%s: %s\n", title, text);
  if (!target->lib || !target->api->holiday_problem) return;
  if (const char *why = target->api->holiday_problem(target->lib); why && *why)
    std::fprintf(stderr, "pelmira: %s\n", ShowControls(why).c_str());
}

}  // namespace

pelmira_host BoxesToStandardError(BoxTarget *target) {
  return {target, &WriteBox};
}

}  // namespace cli
