#include "cli/catalogue.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

namespace {

// The edits (a letter put in, left out or changed, case aside) that turn `a` into `b`.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = host::ascii::ToUpper(a[i - 1]) == host::ascii::ToUpper(b[j - 1]);
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string Catalogue::Unknown(std::string_view name) const {
  std::string message = "no routine named \"" + std::string(name) + "\"";
  // Two slips at most, so that a guess is never far from what was typed.
  const pelmira_routine *nearest = nullptr;
  std::size_t best = 3;
  for (const auto *group : {&routines_, &extras_})
    for (const pelmira_routine *r : *group)
      if (const std::size_t d = Distance(name, r->name); d < best) {
        best = d;
        nearest = r;
      }
  if (nearest) return message + "; did you mean " + nearest->name + "?";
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
