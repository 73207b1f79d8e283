#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace cli_testing {

namespace {

// A scratch file, removed when it goes out of scope.
class TempFile {
 public:
  explicit TempFile(const std::string &contents) {
    const char *dir = std::getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/pelmira_cli_XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0) throw std::runtime_error("cannot make a scratch file in " + path_);
    const char *p = contents.data();
    for (std::size_t left = contents.size(); left > 0;) {
      const ssize_t n = ::write(fd, p, left);
      if (n <= 0) throw std::runtime_error("cannot write " + path_);
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  ~TempFile() { ::unlink(path_.c_str()); }
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;

  const std::string &path() const { return path_; }
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

// The environment of this process with PELMIRA_LIBRARY replaced or removed.
std::vector<std::string> ChildEnvironment(const std::optional<std::string> &library) {
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e)
    if (std::strncmp(*e, "PELMIRA_LIBRARY=", 16) != 0) env.emplace_back(*e);
  if (library) env.push_back("PELMIRA_LIBRARY=" + *library);
  return env;
}

// The argument and environment vectors execve takes; they point into `words` and `env`.
struct ExecVectors {
  std::vector<char *> argv, envp;
  ExecVectors(const std::string &program, const std::vector<std::string> &args,
              std::vector<std::string> &env) {
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string &e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
};

// The exit code of child `pid` once it has ended; 128 + the signal when a signal ended it.
int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("cannot wait for the program");
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Redirect(const std::string &path, int flags, int fd) {
  const int opened = ::open(path.c_str(), flags, 0600);
  if (opened < 0 || ::dup2(opened, fd) < 0) _exit(126);
  ::close(opened);
}

}  // namespace

std::string Describe(const std::vector<std::string> &args, const Outcome &outcome) {
  std::ostringstream os;
  os << "pelmira";
  for (const std::string &a : args) os << " '" << a << "'";
  os << "\nexit " << outcome.exit_code << "\nstdout: [" << outcome.out << "]\nstderr: ["
     << outcome.err << "]";
  return os.str();
}

Outcome RunProgram(const std::string &program, const std::vector<std::string> &args,
                   const RunOptions &options) {
  TempFile input(options.input), out(""), err("");
  std::vector<std::string> env = ChildEnvironment(options.library_env);
  ExecVectors exec(program, args, env);
  const std::string outPath = options.output_path.empty() ? out.path() : options.output_path;

  // Opened here and shared with the child, so that its offset tells how far the child read.
  const int in = ::open(input.path().c_str(), O_RDONLY | O_CLOEXEC);
  int unread[2] = {-1, -1};
  if (in < 0 || (options.output_unread && pipe(unread) != 0))
    throw std::runtime_error("cannot set up the program's input and output");

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) _exit(126);
    if (::dup2(in, STDIN_FILENO) < 0) _exit(126);
    if (options.output_unread) {
      ::close(unread[0]);
      if (::dup2(unread[1], STDOUT_FILENO) < 0) _exit(126);
    } else {
      Redirect(outPath, O_WRONLY | O_TRUNC, STDOUT_FILENO);
    }
    Redirect(err.path(), O_WRONLY | O_TRUNC, STDERR_FILENO);
    if (options.ignore_sigpipe) {  // an ignored signal stays ignored across execve
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      if (sigaction(SIGPIPE, &ignore, nullptr) != 0) _exit(126);
    }
    if (options.memory_limit) {
      const rlimit limit{*options.memory_limit, *options.memory_limit};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execve(program.c_str(), exec.argv.data(), exec.envp.data());
    _exit(127);
  }
  if (options.output_unread) {
    ::close(unread[0]);
    ::close(unread[1]);
  }
  const int code = WaitFor(pid);
  const long long read = ::lseek(in, 0, SEEK_CUR);
  ::close(in);
  return {code, out.Contents(), err.Contents(), read};
}

Coprocess::Coprocess(const std::string &program, const std::vector<std::string> &args,
                     const std::string &library_env) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("cannot make pipes");
  std::vector<std::string> env = ChildEnvironment(library_env);
  ExecVectors exec(program, args, env);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    if (::dup2(in[0], STDIN_FILENO) < 0 || ::dup2(out[1], STDOUT_FILENO) < 0) _exit(126);
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    execve(program.c_str(), exec.argv.data(), exec.envp.data());
    _exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  to_ = in[1];
  from_ = out[0];
}

Coprocess::~Coprocess() {
  ::close(to_);
  ::close(from_);
  WaitFor(pid_);
}

void Coprocess::Send(const std::string &text) {
  if (::write(to_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("cannot write to the program");
}

std::string Coprocess::ReadLine(int milliseconds) {
  for (;;) {
    if (const std::size_t nl = pending_.find('\n'); nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      return line;
    }
    pollfd p{from_, POLLIN, 0};
    if (poll(&p, 1, milliseconds) <= 0) return "(timed out)";
    char buffer[4096];
    const ssize_t n = ::read(from_, buffer, sizeof buffer);
    if (n <= 0) return "(timed out)";
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace cli_testing
