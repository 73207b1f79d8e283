// Runs the built pelmira program in the working directory, as a user runs it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace workdays_test {

struct ToolRun {
  int exitCode = -1;  // 128 + the signal when a signal ended it
  std::string out;
  std::string err;
};

// `pelmira ARGS...`, standard input empty unless `options` say otherwise; PELMIRA_LIBRARY as
// this process has it.
ToolRun RunTool(const std::vector<std::string> &args, cli_testing::RunOptions options = {});

}  // namespace workdays_test
