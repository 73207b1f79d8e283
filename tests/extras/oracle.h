// Runs an oracle script of tests/extras/oracles with the system's Python, for the sweeps that
// hold the extra routines to Python's and numpy's answers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace extras_test {

// Runs /usr/bin/python3 on `script` (a file of tests/extras/oracles) with `args`; returns its
// standard output, or fails the test with what it said.
inline std::string RunOracle(const std::string &script, const std::vector<std::string> &args) {
  std::vector<std::string> all{std::string(EXTRAS_ORACLES) + "/" + script};
  all.insert(all.end(), args.begin(), args.end());
  const cli_testing::Outcome o = cli_testing::RunProgram("/usr/bin/python3", all);
  EXPECT_EQ(o.exit_code, 0) << cli_testing::Describe(all, o);
  return o.out;
}

// The values of type T that `bytes` holds one after the other, in native order.
template <typename T>
std::vector<T> Unpack(const std::string &bytes) {
  std::vector<T> values(bytes.size() / sizeof(T));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

template <typename T>
void WriteValues(const std::string &path, const std::vector<T> &values) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(values.data()),
            static_cast<std::streamsize>(values.size() * sizeof(T)));
}

inline std::string ReadBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace extras_test
