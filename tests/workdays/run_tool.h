// Runs the built pelmira program in the working directory, as a user runs it.
#pragma once

#include <string>
#include <vector>

namespace workdays_test {

struct ToolRun {
  int exitCode = -1;  // 128 + the signal when a signal ended it
  std::string out;
  std::string err;
};

// `pelmira ARGS...`, standard input empty.
ToolRun RunTool(const std::vector<std::string> &args);

}  // namespace workdays_test
