// Holiday tables made by the tests, each in a fresh working directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace workdays_test {

// One record of a holiday table; a missing value is stored as NULL.
struct HolidayRow {
  std::optional<std::string> holDate;
  std::optional<std::string> description;
  std::optional<std::string> holStat;
};

// A test that runs in a fresh empty working directory, removed afterwards; the working
// directory the test was started in is restored.
class InFreshDirectory : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::filesystem::path &dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path previous_;
};

// Runs `sql` on the SQLite file `path`, creating it when absent; fails the test on an error.
void RunSql(const std::filesystem::path &path, const std::string &sql);

// Writes the table SYCFHOLS (HOLDATE text primary key, DESCRIPTION, HOLSTAT) into `path`,
// replacing what was there.
void WriteHolidayTable(const std::filesystem::path &path, const std::vector<HolidayRow> &rows);

// The rows of SYCFHOLS in `path` in key order, as text ("" for NULL), one string per row:
// "1995-12-25|Christmas|W".
std::vector<std::string> ReadHolidayTable(const std::filesystem::path &path);

// The first column of the first row `sql` gives on `path`, as text.
std::string QueryText(const std::filesystem::path &path, const std::string &sql);

// The bytes of a file, or nullopt when it cannot be read.
// Day number as YYYY-MM-DD, the form HOLDATE holds.
std::string Iso(int days);

std::optional<std::string> FileBytes(const std::filesystem::path &path);
void WriteFile(const std::filesystem::path &path, const std::string &bytes);

// The names of the entries of `dir`, sorted.
std::vector<std::string> DirectoryEntries(const std::filesystem::path &dir);

}  // namespace workdays_test
