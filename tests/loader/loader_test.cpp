// Loading the library by path: the bare-name rule, the six entry points, and the failures a
// caller reports.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pelmira_loader.h"

namespace {

namespace fs = std::filesystem;
using pelmira_loader::ModulePath;
using pelmira_loader::PelmiraModule;

TEST(ModulePath, ABareNameIsAFileOfTheWorkingDirectory) {
  const struct {
    const char *path, *loaded;
  } cases[] = {
      {"libpelmira.so.1", "./libpelmira.so.1"},
      {"LIBPELMIRA.SO", "./LIBPELMIRA.SO"},
      {"lib/libpelmira.so", "lib/libpelmira.so"},
      {"./libpelmira.so", "./libpelmira.so"},
      {"/usr/lib/libpelmira.so.1", "/usr/lib/libpelmira.so.1"},
  };
  for (const auto &c : cases) EXPECT_EQ(ModulePath(c.path), c.loaded) << c.path;
}

TEST(PelmiraModule, FindsTheEntryPointsAndCallsThroughThem) {
  PelmiraModule module;
  std::string error;
  ASSERT_TRUE(module.Load(PELMIRA_REAL_LIBRARY, error)) << error;
  ASSERT_TRUE(module.loaded());
  const pelmira_loader::EntryPoints &api = module.entries();
  EXPECT_EQ(api.routine_count(), 24);
  EXPECT_STREQ(api.routine_at(0)->name, "atEaster");
  ASSERT_NE(api.extra_count, nullptr);
  ASSERT_NE(api.extra_at, nullptr);
  EXPECT_EQ(api.extra_count(), 5);
  EXPECT_STREQ(api.extra_at(0)->name, "liWorkDaysMask");
  pelmira *lib = api.open(nullptr);
  ASSERT_NE(lib, nullptr);
  pelmira_value year{};
  year.type = PELMIRA_SMALLINT;
  year.as.smallint = 1995;
  pelmira_value result{};
  EXPECT_EQ(api.call(lib, "atEaster", &year, 1, &result), PELMIRA_OK) << api.errmsg(lib);
  EXPECT_EQ(result.as.date, 9236);  // 1995-04-16
  ASSERT_NE(api.call_at, nullptr);
  ASSERT_NE(api.routine_index, nullptr);
  result = {};
  EXPECT_EQ(api.call_at(lib, api.routine_index("atEaster"), &year, 1, &result), PELMIRA_OK)
      << api.errmsg(lib);
  EXPECT_EQ(result.as.date, 9236);
  api.close(lib);
  module.Unload();
  EXPECT_FALSE(module.loaded());
}

TEST(PelmiraModule, ABareNameLoadsFromTheWorkingDirectoryOnly) {
  const fs::path previous = fs::current_path();
  std::string dir = (fs::temp_directory_path() / "loader-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  fs::copy_file(PELMIRA_REAL_LIBRARY, fs::path(dir) / "stand-in.so");
  fs::current_path(dir);
  PelmiraModule module;
  std::string error;
  EXPECT_TRUE(module.Load("stand-in.so", error)) << error;
  // Found on the system's search path, but not here.
  EXPECT_FALSE(module.Load("libc.so.6", error));
  EXPECT_FALSE(module.loaded()) << "a failed load leaves nothing loaded";
  EXPECT_EQ(error.rfind("cannot open the library ./libc.so.6: ", 0), 0u) << error;
  fs::current_path(previous);
  fs::remove_all(dir);
}

TEST(PelmiraModule, AModuleWithoutEveryEntryPointIsRefused) {
  PelmiraModule module;
  std::string error;
  EXPECT_FALSE(module.Load(PELMIRA_PARTIAL_LIBRARY, error));
  EXPECT_FALSE(module.loaded());
  EXPECT_EQ(error, std::string("cannot use the library ") + PELMIRA_PARTIAL_LIBRARY +
                       ": it has no pelmira_routine_count (is it the Pelmira library?)");
}

}  // namespace
