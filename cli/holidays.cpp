#include "cli/holidays.h"

#include <cstdio>

namespace cli {

int RunHolidays(const std::vector<std::string> &) {
  std::fputs("pelmira: holidays: not available yet\n", stderr);
  return 1;
}

}  // namespace cli
