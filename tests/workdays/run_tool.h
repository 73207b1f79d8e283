// Runs the built pelmira program in the working directory, as a user runs it.
#pragma once

#include <string>
#include <vector>

namespace workdays_test {

struct ToolRun {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// `pelmira ARGS...`, standard input empty.
ToolRun RunTool(const std::vector<std::string> &args);

}  // namespace workdays_test
