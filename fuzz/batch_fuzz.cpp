// --batch on any input: every line gives one line of output, a result or an error, and the
// run ends with the batch's exit status.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string_view>

#include "cli/commands.h"
#include "fuzz/input.h"
#include "pelmira.h"

using fuzz::Require;

namespace {

const pelmira_loader::EntryPoints kLinked{
    pelmira_open,          pelmira_close,      pelmira_call,         pelmira_errmsg,
    pelmira_routine_count, pelmira_routine_at, pelmira_set_holidays, pelmira_holiday_problem,
    pelmira_extra_count,   pelmira_extra_at,   pelmira_routine_doc,  pelmira_routine_index,
    pelmira_call_at};

// Puts a file with `text` on descriptor `fd`, at its start.
void Redirect(int fd, const uint8_t *data, size_t size) {
  const int file = memfd_create("batch", 0);
  Require(file >= 0);
  Require(write(file, data, size) == static_cast<ssize_t>(size));
  Require(lseek(file, 0, SEEK_SET) == 0);
  Require(dup2(file, fd) == fd);
  close(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const fuzz::ScratchDir dir;  // where the library looks for a holiday table
  static const bool moved = chdir(dir.path().c_str()) == 0;
  Require(moved);
  // What the batch writes goes to a file, so that its lines can be counted.
  const int saved = dup(STDOUT_FILENO);
  Require(saved >= 0);
  Redirect(STDIN_FILENO, data, size);
  Redirect(STDOUT_FILENO, nullptr, 0);
  const int exit = cli::RunBatch(kLinked, cli::CallOptions{}, "-");
  const off_t written = lseek(STDOUT_FILENO, 0, SEEK_END);
  Require(written >= 0);
  std::string out(static_cast<size_t>(written), '\0');
  Require(pread(STDOUT_FILENO, out.data(), out.size(), 0) == written);
  Require(dup2(saved, STDOUT_FILENO) == STDOUT_FILENO);
  close(saved);

  Require(exit == cli::kExitDone || exit == cli::kExitFailed);
  // One answer per line: a line ends at "\n", and the last needs none.
  const std::string_view in(reinterpret_cast<const char *>(data), size);
  size_t lines = 0;
  for (char c : in) lines += c == '\n';
  if (!in.empty() && in.back() != '\n') ++lines;
  size_t answers = 0;
  for (char c : out) answers += c == '\n';
  Require(answers == lines);
  Require((exit == cli::kExitFailed) ==
          (out.starts_with("error: ") || out.find("\nerror: ") != std::string::npos));
  return 0;
}
