#include <gtest/gtest.h>

#include <filesystem>

#include "host/values/files.h"
#include "tests/values/scratch_dir.h"

namespace host {
namespace {

using values_test::ScratchDir;

TEST(ResolveFileName, TakesTheExactNameOrTheOneCaseInsensitiveMatch) {
  ScratchDir dir;
  ScratchDir::Write("Orlavo.Ini", "");
  std::filesystem::create_directory("Sub");
  ScratchDir::Write("Sub/sycfhols.db", "");
  struct Case {
    const char *name, *resolved;
  };
  const Case cases[] = {
      {"Orlavo.Ini", "Orlavo.Ini"},
      {"ORLAVO.INI", "Orlavo.Ini"},
      {"orlavo.ini", "Orlavo.Ini"},
      {"Sub/SYCFHOLS.DB", "Sub/sycfhols.db"},
      {"sub/sycfhols.db", "sub/sycfhols.db"},  // only the last part of a path is matched
      {"Missing.Ini", "Missing.Ini"},
      {"Orlavo.In", "Orlavo.In"},
      {"NoDir/Orlavo.Ini", "NoDir/Orlavo.Ini"},
      {"", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(ResolveFileName(c.name), c.resolved) << c.name;
}

TEST(ResolveFileName, TwoCaseInsensitiveMatchesLeaveTheNameAsGiven) {
  ScratchDir dir;
  ScratchDir::Write("SYCFHOLS.DB", "");
  ScratchDir::Write("sycfhols.DB", "");
  EXPECT_EQ(ResolveFileName("Sycfhols.db"), "Sycfhols.db");
  EXPECT_EQ(ResolveFileName("sycfhols.DB"), "sycfhols.DB") << "an exact name wins";
}

}  // namespace
}  // namespace host
