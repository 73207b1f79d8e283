#include "cli/help.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/arg_text.h"
#include "cli/catalogue.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace cli {

namespace {

// `text` as one shell word: as it is when it needs no quoting, else in single quotes.
std::string ShellWord(std::string_view text) {
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::strchr("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+.:/_", c) !=
           nullptr;
  });
  if (plain) return std::string(text);
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// An example's batch arguments as the words of a command line.
std::string CommandLine(const pelmira_routine &routine, std::string_view args) {
  std::string line = std::string("pelmira ") + routine.name;
  if (routine.nargs == 0) return line;
  for (std::size_t start = 0;;) {
    const std::size_t tab = args.find('\t', start);
    line += ' ' + ShellWord(args.substr(start, tab - start));
    if (tab == std::string_view::npos) return line;
    start = tab + 1;
  }
}

void PutLine(Output &out, std::string_view text) {
  out.Put(text);
  out.Put('\n');
}

void PutHelp(Output &out, const pelmira_routine &routine, const struct pelmira_routine_doc *doc) {
  PutLine(out, Signature(routine));
  if (!doc) {
    PutLine(out, "  (the library carries no help for it)");
    return;
  }
  if (doc->summary) PutLine(out, std::string("  ") + doc->summary);
  if (routine.nargs > 0 && doc->args) {
    PutLine(out, "\nArguments:");
    for (int i = 0; i < routine.nargs; ++i) {
      const pelmira_argument_doc &arg = doc->args[i];
      PutLine(out, std::string("  ") + routine.arg_names[i] + " (" +
                       TypeName(routine.arg_types[i]) + "): " + (arg.help ? arg.help : ""));
      if (arg.choices) PutLine(out, std::string("      ") + arg.choices);
    }
  }
  if (doc->result) PutLine(out, std::string("\nResult: ") + doc->result);
  if (doc->failures) PutLine(out, std::string("Failures: ") + doc->failures);
  if (doc->nexamples > 0) PutLine(out, "\nExamples:");
  for (int i = 0; i < doc->nexamples; ++i) {
    const pelmira_example &example = doc->examples[i];
    PutLine(out, "  " + CommandLine(routine, example.args ? example.args : ""));
    out.Put("      ");
    if (example.result) {
      out.PutEscaped(example.result);
    } else {
      out.Put("fails");
    }
    if (example.note) out.Put(std::string("  (") + example.note + ")");
    out.Put('\n');
  }
}

}  // namespace

const struct pelmira_routine_doc *RoutineDoc(const pelmira_loader::EntryPoints &api,
                                             const pelmira_routine *routine) {
  if (!api.routine_doc) return nullptr;
  const int count = api.routine_count();
  for (int i = 0; i < count; ++i)
    if (api.routine_at(i) == routine) return api.routine_doc(i);
  // The extra routines' help follows at their call indexes.
  for (int i = 0; api.extra_count && i < api.extra_count(); ++i)
    if (api.extra_at(i) == routine) return api.routine_doc(count + i);
  return nullptr;
}

int RunHelp(const pelmira_loader::EntryPoints &api, const char *name) {
  Catalogue catalogue(api);
  Output out(STDOUT_FILENO);
  if (name) {
    const pelmira_routine *routine = catalogue.Find(name);
    if (!routine) {
      std::fprintf(stderr, "pelmira: help: %s\n", catalogue.Unknown(name).c_str());
      return kExitUsage;
    }
    PutHelp(out, *routine, RoutineDoc(api, routine));
  } else {
    auto list = [&](const std::vector<const pelmira_routine *> &routines) {
      for (const pelmira_routine *routine : routines) {
        const struct pelmira_routine_doc *doc = RoutineDoc(api, routine);
        PutLine(out, Signature(*routine));
        if (doc && doc->summary) PutLine(out, std::string("    ") + doc->summary);
      }
    };
    list(catalogue.routines());
    if (!catalogue.extras().empty()) {
      PutLine(out, "");
      PutLine(out, "Extra calendar routines:");
      list(catalogue.extras());
    }
  }
  if (out.Flush()) return kExitDone;
  std::fprintf(stderr, "pelmira: cannot write the output: %s\n", std::strerror(out.error()));
  return kExitFailed;
}

}  // namespace cli
