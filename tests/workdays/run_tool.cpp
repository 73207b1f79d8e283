#include "tests/workdays/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

extern char **environ;

namespace workdays_test {

namespace {

// The whole of a temporary file written by the child.
std::string Contents(std::FILE *f) {
  std::string text;
  std::rewind(f);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

}  // namespace

ToolRun RunTool(const std::vector<std::string> &args) {
  // Output goes to unnamed files, so that the working directory holds only what the program
  // itself leaves there.
  std::FILE *out = std::tmpfile();
  std::FILE *err = std::tmpfile();
  if (!out || !err) throw std::runtime_error("no temporary files for the program's output");
  std::vector<std::string> words{PELMIRA_CLI};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, PELMIRA_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ToolRun run;
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  run.out = Contents(out);
  run.err = Contents(err);
  return run;
}

}  // namespace workdays_test
