#include "tests/cli/run_tool.h"

#include <cstdlib>

namespace workdays_test {

ToolRun RunTool(const std::vector<std::string> &args, cli_testing::RunOptions options) {
  if (const char *library = std::getenv("PELMIRA_LIBRARY")) options.library_env = library;
  const cli_testing::Outcome outcome = cli_testing::RunProgram(PELMIRA_CLI, args, options);
  return {outcome.exit_code, outcome.out, outcome.err};
}

}  // namespace workdays_test
