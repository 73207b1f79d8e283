// routine_pages DIR: writes one Markdown page per catalogue entry, DIR/NAME.md, and the
// index DIR/README.md, from what the library itself publishes: pelmira_routine_at for the
// signature, pelmira_routine_doc for the help. The pages under docs/routines/ are its
// output, held equal to it by a test.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "pelmira.h"

namespace {

std::string TypeName(int type) {
  const char *name = pelmira_type_name(type);
  return name ? name : "unknown";
}

std::string Signature(const pelmira_routine &r) {
  std::string line = std::string(r.name) + "(";
  for (int i = 0; i < r.nargs; ++i)
    line += std::string(i ? ", " : "") + r.arg_names[i] + " " + TypeName(r.arg_types[i]);
  return line + ") -> " + TypeName(r.result_type);
}

// `text` inside a Markdown table cell: a pipe escaped, a line break shown as <br>.
std::string Cell(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '|')
      out += "\\|";
    else if (c == '\n')
      out += "<br>";
    else
      out += c;
  }
  return out;
}

// `text` as code in a table cell, each of its lines in a span of its own.
std::string Code(std::string_view text) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    out.append("`").append(Cell(text.substr(start, end - start))).append("`");
    if (end == std::string_view::npos) return out;
    out += "<br>";
    start = end + 1;
  }
}

// An example's arguments as code: each tab-separated text in quotes when it holds a blank
// or is empty, as a shell would need it.
std::string Arguments(const pelmira_routine &r, std::string_view args) {
  if (r.nargs == 0) return "";
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t tab = args.find('\t', start);
    const std::string_view word = args.substr(start, tab - start);
    const bool quote = word.empty() || word.find(' ') != std::string_view::npos;
    out += ' ';
    if (quote)
      out.append("'").append(word).append("'");
    else
      out += word;
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

void WritePage(std::ostream &out, const pelmira_routine &r, const struct pelmira_routine_doc &d) {
  out << "# " << r.name << "\n\n"
      << d.summary << "\n\n"
      << "```\n"
      << Signature(r) << "\n```\n\n";
  if (r.nargs > 0) {
    out << "## Arguments\n\n| name | type | meaning | values |\n|---|---|---|---|\n";
    for (int i = 0; i < r.nargs; ++i)
      out << "| `" << r.arg_names[i] << "` | " << TypeName(r.arg_types[i]) << " | "
          << Cell(d.args[i].help) << " | " << Cell(d.args[i].choices ? d.args[i].choices : "any")
          << " |\n";
    out << "\n";
  }
  out << "## Result\n\n" << d.result << "\n\n";
  out << "## Failures\n\n"
      << (d.failures ? d.failures : "None: every call returns a result.") << "\n\n";
  out << "## Examples\n\n| call | result | why |\n|---|---|---|\n";
  for (int i = 0; i < d.nexamples; ++i) {
    const pelmira_example &e = d.examples[i];
    const std::string result = !e.result ? "fails" : *e.result ? Code(e.result) : "blank";
    out << "| `pelmira " << r.name << Cell(Arguments(r, e.args)) << "` | " << result << " | "
        << Cell(e.note ? e.note : "") << " |\n";
  }
  if (d.details)
    out << "\n## As the workbench describes it\n\n```\n"
        << d.details << (std::string_view(d.details).ends_with('\n') ? "" : "\n") << "```\n";
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2 || std::string_view(argv[1]) == "--help") {
    std::fputs(
        "usage: routine_pages DIR\nWrites DIR/NAME.md for every routine of the "
        "library's catalogue and its extra routines, and DIR/README.md listing them.\n",
        argc == 2 ? stdout : stderr);
    return argc == 2 ? 0 : 2;
  }
  const std::string dir = argv[1];
  std::ofstream index(dir + "/README.md");
  index << "# The routines\n\nOne page per entry of the library's catalogue and per extra routine, "
           "written from the "
           "help it carries (`pelmira_routine_doc`); `pelmira help NAME` shows the same.\n\n"
           "| routine | what it gives |\n|---|---|\n";
  // The catalogue's entries, then the extra routines at the call indexes that follow.
  const int count = pelmira_routine_count();
  for (int i = 0; i < count + pelmira_extra_count(); ++i) {
    const pelmira_routine &r = i < count ? *pelmira_routine_at(i) : *pelmira_extra_at(i - count);
    std::ofstream page(dir + "/" + r.name + ".md");
    WritePage(page, r, *pelmira_routine_doc(i));
    index << "| [" << r.name << "](" << r.name << ".md) | " << Cell(pelmira_routine_doc(i)->summary)
          << " |\n";
    if (!page) {
      std::fprintf(stderr, "routine_pages: cannot write %s/%s.md\n", dir.c_str(), r.name);
      return 1;
    }
  }
  if (!index.flush()) {
    std::fprintf(stderr, "routine_pages: cannot write %s/README.md\n", dir.c_str());
    return 1;
  }
  return 0;
}
