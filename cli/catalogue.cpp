#include "cli/catalogue.h"

#include <algorithm>
#include <cstring>

#include "cli/arg_text.h"
#include "host/values/ascii.h"

namespace cli {

namespace {

// Appends the entries at(0) .. at(count - 1) to `into`, keeping the most arguments one takes.
void Collect(int count, const pelmira_routine *(*at)(int),
             std::vector<const pelmira_routine *> &into, int &max_args) {
  for (int i = 0; i < count; ++i)
    if (const pelmira_routine *r = at(i)) {
      into.push_back(r);
      max_args = std::max(max_args, r->nargs);
    }
}

}  // namespace

Catalogue::Catalogue(const pelmira_loader::EntryPoints &api) {
  Collect(api.routine_count(), api.routine_at, routines_, max_args_);
  if (api.extra_count) Collect(api.extra_count(), api.extra_at, extras_, max_args_);
}

const pelmira_routine *Catalogue::Find(std::string_view name) {
  if (last_ && name == last_->name) return last_;
  for (const auto *group : {&routines_, &extras_})
    for (const pelmira_routine *r : *group)
      if (name == r->name) return last_ = r;
  return nullptr;
}

std::string Catalogue::Unknown(std::string_view name) const {
  std::string message = "no routine named \"" + std::string(name) + "\"";
  for (const auto *group : {&routines_, &extras_})
    for (const pelmira_routine *r : *group)
      if (host::ascii::EqualIgnoringCase(name, r->name))
        return message + "; did you mean " + r->name + "?";
  return message + "; pelmira --list shows the routines";
}

std::string Signature(const pelmira_routine &routine) {
  std::string line = std::string(routine.name) + "(";
  for (int i = 0; i < routine.nargs; ++i) {
    if (i > 0) line += ", ";
    line += routine.arg_names[i];
    line += ' ';
    line += TypeName(routine.arg_types[i]);
  }
  return line + ") -> " + TypeName(routine.result_type);
}

std::string ReadArguments(const pelmira_routine &routine, const ArgText *texts, int count,
                          pelmira_value *args) {
  if (count != routine.nargs)
    return std::string(routine.name) + " takes " + std::to_string(routine.nargs) +
           (routine.nargs == 1 ? " argument" : " arguments") + ", not " + std::to_string(count) +
           ": " + Signature(routine);
  for (int i = 0; i < count; ++i) {
    const int type = routine.arg_types[i];
    std::string why = ReadArgument(type, texts[i].text, texts[i].size, args[i]);
    if (why.empty()) continue;
    return std::string(routine.name) + ": argument " + routine.arg_names[i] + ": \"" +
           std::string(texts[i].text, texts[i].size) + "\" is not a " + TypeName(type) + " (" +
           why + "); write a " + TypeName(type) + " as " + HowWritten(type);
  }
  return {};
}

}  // namespace cli
