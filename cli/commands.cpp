// The one-call and listing commands; the batch has a file of its own.
#include "cli/commands.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/boxes.h"
#include "cli/catalogue.h"
#include "cli/control_text.h"
#include "cli/output.h"
#include "cli/result_text.h"

namespace cli {

namespace {

int Report(const std::string &message, int status) {
  std::fprintf(stderr, "pelmira: %s\n", ShowControls(message).c_str());
  return status;
}

// Between the catalogue and the extra routines in the listing. Only signatures hold a "(",
// so a reader that wants the routines alone keeps the lines that do.
constexpr const char *kExtrasHeading = "\nExtra calendar routines:\n";

int ReportWriteError(const Output &out) {
  return Report(std::string("cannot write the output: ") + std::strerror(out.error()), kExitFailed);
}

}  // namespace

pelmira *OpenLibrary(const pelmira_loader::EntryPoints &api, const pelmira_host &host,
                     const char *holidays, std::string &error) {
  if (holidays && !api.set_holidays) {
    error = "--holidays needs a library with pelmira_set_holidays, and this one has none";
    return nullptr;
  }
  pelmira *lib = api.open(&host);
  if (!lib) {
    error = "cannot open the library: out of memory";
    return nullptr;
  }
  if (holidays && api.set_holidays(lib, holidays) != PELMIRA_OK) {
    error = std::string("--holidays ") + holidays + ": " + api.errmsg(lib);
    api.close(lib);
    return nullptr;
  }
  return lib;
}

int RunOne(const pelmira_loader::EntryPoints &api, const char *holidays, const char *name,
           char *const *args, int count) {
  Catalogue catalogue(api);
  const pelmira_routine *routine = catalogue.Find(name);
  if (!routine) return Report(catalogue.Unknown(name), kExitUsage);

  std::vector<ArgText> texts;
  for (int i = 0; i < count; ++i) texts.push_back({args[i], std::strlen(args[i])});
  std::vector<pelmira_value> values(static_cast<std::size_t>(routine->nargs));
  if (std::string why = ReadArguments(*routine, texts.data(), count, values.data()); !why.empty())
    return Report(why, kExitUsage);

  BoxTarget boxes{nullptr, &api};
  const pelmira_host host = BoxesToStandardError(&boxes);
  std::string error;
  pelmira *lib = OpenLibrary(api, host, holidays, error);
  if (!lib) return Report(error, kExitFailed);
  boxes.lib = lib;
  pelmira_value result{};
  const int status = api.call(lib, routine->name, values.data(), count, &result);
  int exit = kExitDone;
  if (status == PELMIRA_OK) {
    Output out(STDOUT_FILENO);
    PutValue(out, result, false);
    out.Put('\n');
    if (!out.Flush()) exit = ReportWriteError(out);
  } else {
    const std::string message =
        *api.errmsg(lib)
            ? api.errmsg(lib)
            : std::string(routine->name) + ": failed with status " + std::to_string(status);
    // The catalogue was checked above, so the library refusing the call is a usage error
    // only if the two disagree.
    const bool usage = status == PELMIRA_UNKNOWN_ROUTINE || status == PELMIRA_BAD_ARGUMENTS;
    exit = Report(message, usage ? kExitUsage : kExitFailed);
  }
  api.close(lib);
  return exit;
}

int RunList(const pelmira_loader::EntryPoints &api) {
  const Catalogue catalogue(api);
  Output out(STDOUT_FILENO);
  for (const pelmira_routine *routine : catalogue.routines()) {
    out.Put(Signature(*routine));
    out.Put('\n');
  }
  if (!catalogue.extras().empty()) out.Put(kExtrasHeading);
  for (const pelmira_routine *routine : catalogue.extras()) {
    out.Put(Signature(*routine));
    out.Put('\n');
  }
  return out.Flush() ? kExitDone : ReportWriteError(out);
}

}  // namespace cli
