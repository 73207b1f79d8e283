#include <gtest/gtest.h>

#include <filesystem>

#include "host/values/text_stream.h"
#include "tests/values/failure_of.h"
#include "tests/values/scratch_dir.h"

namespace host {
namespace {

using values_test::ExpectRefused;
using values_test::ScratchDir;

std::vector<std::string> AllLines(TextStream &stream) {
  std::vector<std::string> lines;
  while (!stream.Eof()) lines.push_back(stream.ReadLine().value());
  return lines;
}

TEST(TextStream, ReadsLinesEndedByLfOrCrlf) {
  ScratchDir dir;
  struct Case {
    const char *name, *bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"lf.txt", "[Orlavo]\nstPelmira=lib.so\n", {"[Orlavo]", "stPelmira=lib.so"}},
      {"crlf.txt", "[Orlavo]\r\nstPelmira=lib.so\r\n", {"[Orlavo]", "stPelmira=lib.so"}},
      {"mixed.txt", "a\r\nb\nc\r\n", {"a", "b", "c"}},
      {"no-end.txt", "a\nlast", {"a", "last"}},
      {"blank-lines.txt", "\n\r\n\nx", {"", "", "", "x"}},
      {"lone-cr.txt", "a\rb\nc\r", {"a\rb", "c\r"}},
      {"cr-cr-lf.txt", "a\r\r\n", {"a\r"}},
      {"empty.txt", "", {}},
      {"one-empty-line.txt", "\n", {""}},
      {"name value.txt", "name = value \n", {"name = value "}},
  };
  for (const Case &c : cases) {
    ScratchDir::Write(c.name, c.bytes);
    TextStream stream;
    ASSERT_TRUE(stream.Open(c.name, "r")) << c.name;
    EXPECT_EQ(AllLines(stream), c.lines) << c.name;
    ExpectRefused({c.name, "the text file has no further line", true}, [&] { stream.ReadLine(); });
  }
}

TEST(TextStream, OpenFailsOnWhatCannotBeReadAsAFile) {
  ScratchDir dir;
  std::filesystem::create_directory("folder");
  struct Case {
    const char *name, *mode;
  };
  const Case cases[] = {{"missing.txt", "r"}, {"folder", "r"},  {"", "r"},
                        {"new.txt", "w"},     {"new.txt", "a"}, {"new.txt", ""}};
  for (const Case &c : cases) {
    TextStream stream;
    EXPECT_FALSE(stream.Open(c.name, c.mode)) << c.name << " mode " << c.mode;
    EXPECT_TRUE(stream.Eof()) << c.name;
    ExpectRefused({c.name, "the text file is not open", true}, [&] { stream.ReadLine(); });
  }
  EXPECT_FALSE(std::filesystem::exists("new.txt")) << "a refused mode must not create the file";
}

TEST(TextStream, FindsABareNameWithoutRegardToCaseAndReopens) {
  ScratchDir dir;
  ScratchDir::Write("Orlavo.Ini", "first\n");
  ScratchDir::Write("other.txt", "second\n");
  TextStream stream;
  ASSERT_TRUE(stream.Open("ORLAVO.INI", "r"));
  EXPECT_EQ(stream.ReadLine().value(), "first");
  ASSERT_TRUE(stream.Open("other.txt", "r"));
  EXPECT_EQ(AllLines(stream), std::vector<std::string>{"second"});
  stream.Close();
  EXPECT_TRUE(stream.Eof());
}

}  // namespace
}  // namespace host
