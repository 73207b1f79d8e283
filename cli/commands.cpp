// The one-call and listing commands; the batch has a file of its own.
#include "cli/commands.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/arg_text.h"
#include "cli/boxes.h"
#include "cli/catalogue.h"
#include "cli/control_text.h"
#include "cli/help.h"
#include "cli/output.h"
#include "cli/record_text.h"
#include "cli/result_text.h"

namespace cli {

namespace {

// ROUTINE<TAB>RESULT TYPE<TAB>ARG NAME<TAB>ARG TYPE<TAB>... for each argument.
void PutTsvListing(Output &out, const pelmira_routine &routine) {
  PutTsvField(out, routine.name);
  out.Put('\t');
  out.Put(TypeName(routine.result_type));
  for (int i = 0; i < routine.nargs; ++i) {
    out.Put('\t');
    PutTsvField(out, routine.arg_names[i]);
    out.Put('\t');
    out.Put(TypeName(routine.arg_types[i]));
  }
}

// {"routine":NAME,"result":TYPE,"args":[{"name":NAME,"type":TYPE},...]}
void PutJsonListing(Output &out, const pelmira_routine &routine) {
  out.Put("{\"routine\":");
  PutJsonString(out, routine.name);
  out.Put(",\"result\":");
  PutJsonString(out, TypeName(routine.result_type));
  out.Put(",\"args\":[");
  for (int i = 0; i < routine.nargs; ++i) {
    out.Put(i == 0 ? "{\"name\":" : ",{\"name\":");
    PutJsonString(out, routine.arg_names[i]);
    out.Put(",\"type\":");
    PutJsonString(out, TypeName(routine.arg_types[i]));
    out.Put('}');
  }
  out.Put("]}");
}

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

int RunOne(const pelmira_loader::EntryPoints &api, const CallOptions &options, const char *name,
           char *const *args, int count) {
  Catalogue catalogue(api);
  const pelmira_routine *routine = catalogue.Find(name);
  if (!routine) return Report(catalogue.Unknown(name), kExitUsage);

  std::vector<ArgText> texts;
  for (int i = 0; i < count; ++i) texts.push_back({args[i], std::strlen(args[i])});
  std::vector<pelmira_value> values(static_cast<std::size_t>(routine->nargs));
  if (std::string why = ReadArguments(*routine, texts.data(), count, values.data()); !why.empty())
    return Report(why, kExitUsage);

  BoxTarget boxes{.api = &api, .quiet = options.quiet};
  const pelmira_host host = BoxesToStandardError(&boxes);
  std::string error;
  pelmira *lib = OpenLibrary(api, host, options.holidays, error);
  if (!lib) return Report(error, kExitFailed);
  boxes.lib = lib;
  pelmira_value result{};
  const int status = api.call(lib, routine->name, values.data(), count, &result);
  int exit = kExitDone;
  if (status == PELMIRA_OK) {
    Output out(STDOUT_FILENO);
    PutValue(out, result, false);
    out.Put('\n');
    if (!out.Flush())
      exit = ReportWriteError(out);
    else if (options.strict && result.blank)
      exit = Report(std::string(routine->name) + ": the result is blank", kExitFailed);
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

int RunList(const pelmira_loader::EntryPoints &api, Format format) {
  const Catalogue catalogue(api);
  Output out(STDOUT_FILENO);
  const auto put = [&](const pelmira_routine &routine) {
    switch (format) {
      case Format::kText:
        out.Put(Signature(routine));
        if (const struct pelmira_routine_doc *doc = RoutineDoc(api, &routine);
            doc && doc->summary) {
          out.Put('\t');
          out.Put(doc->summary);
        }
        break;
      case Format::kTsv:
        PutTsvListing(out, routine);
        break;
      case Format::kJson:
        PutJsonListing(out, routine);
        break;
    }
    out.Put('\n');
  };
  for (const pelmira_routine *routine : catalogue.routines()) put(*routine);
  // The records have no heading: the extra routines follow as records of their own.
  if (!catalogue.extras().empty() && format == Format::kText) out.Put(kExtrasHeading);
  for (const pelmira_routine *routine : catalogue.extras()) put(*routine);
  return out.Flush() ? kExitDone : ReportWriteError(out);
}

}  // namespace cli
