// Runs a program as a subprocess, as a user's shell would, and collects what it did.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli_testing {

struct RunOptions {
  std::string input{};                       // standard input
  std::optional<std::string> library_env{};  // PELMIRA_LIBRARY; unset when empty
  std::string directory{};                   // working directory; the test's own when empty
  std::string output_path{};                 // standard output to this file, e.g. /dev/full
  bool output_unread = false;   // standard output to a pipe whose reader has already gone
  bool ignore_sigpipe = false;  // started with SIGPIPE ignored, as under many supervisors
  std::optional<unsigned long> memory_limit{};  // bytes of address space (ulimit -v)
};

struct Outcome {
  int exit_code;  // 128 + the signal when a signal ended it
  std::string out;
  std::string err;
  long long input_read = 0;  // bytes of standard input it read
};

// A command line and its outcome, for failure messages.
std::string Describe(const std::vector<std::string> &args, const Outcome &outcome);

Outcome RunProgram(const std::string &program, const std::vector<std::string> &args,
                   const RunOptions &options = {});

// A program kept running with pipes to its standard input and output, for a dialogue.
class Coprocess {
 public:
  Coprocess(const std::string &program, const std::vector<std::string> &args,
            const std::string &library_env);
  ~Coprocess();  // closes its input and waits for it to end
  Coprocess(const Coprocess &) = delete;
  Coprocess &operator=(const Coprocess &) = delete;

  void Send(const std::string &text);
  // The next line of its output without the line break; "(timed out)" when none comes
  // within `milliseconds`.
  std::string ReadLine(int milliseconds);

 private:
  int pid_ = -1, to_ = -1, from_ = -1;
  std::string pending_;
};

}  // namespace cli_testing
