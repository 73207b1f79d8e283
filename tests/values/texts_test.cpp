#include <gtest/gtest.h>

#include <climits>

#include "host/values/texts.h"
#include "tests/values/failure_of.h"

namespace host {
namespace {

using values_test::ExpectRefused;

TEST(Texts, UpperChangesAsciiLettersOnly) {
  EXPECT_EQ(Upper("mth").value(), "MTH");
  EXPECT_EQ(Upper("Ab1-z{`@").value(), "AB1-Z{`@");
  EXPECT_EQ(Upper("\xC3\xA4h").value(), "\xC3\xA4H") << "bytes of UTF-8 letters stay as they are";
  EXPECT_EQ(Upper("").value(), "");
}

// A view reads the text where it lies and keeps a blank apart from the empty text.
TEST(Texts, StringViewSeesTheTextItWasGivenAndKeepsBlanksBlank) {
  const String text("14:30");
  const StringView ofString(text);
  EXPECT_EQ(ofString.view().data(), text.view().data()) << "viewed, not copied";
  EXPECT_EQ(StringView("H").view(), "H");
  EXPECT_TRUE(StringView("").IsAssigned());
  EXPECT_EQ(StringView("").view(), "");
  for (const StringView &blank : {StringView(), StringView(String())}) {
    EXPECT_FALSE(blank.IsAssigned());
    EXPECT_EQ(values_test::FailureOf([&] { blank.view(); }),
              values_test::FailureOf([] { String().value(); }));
  }
}

TEST(Texts, SizeCountsBytes) {
  EXPECT_EQ(Size(""), 0);
  EXPECT_EQ(Size("1995"), 4);
  EXPECT_EQ(Size("\xC3\xA4"), 2);
}

TEST(Texts, SubStrLeavesOutThePartOutsideTheText) {
  struct Case {
    long long start, count;
    const char *part;
  };
  const Case cases[] = {
      {3, 2, "95"},
      {1, 4, "1995"},
      {4, 5, "5"},
      {5, 1, ""},
      {0, 2, "1"},
      {-1, 3, "1"},
      {-1, 2, ""},
      {2, 0, ""},
      {2, -1, ""},
      {1, LLONG_MAX, "1995"},
      {LLONG_MIN, LLONG_MAX, ""},
      {LLONG_MAX, 1, ""},
      {LLONG_MAX, LLONG_MAX, ""},
      {-2, LLONG_MAX, "1995"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SubStr("1995", c.start, c.count).value(), c.part)
        << "SubStr(\"1995\", " << c.start << ", " << c.count << ")";
}

TEST(Texts, BreakApartKeepsEveryPieceIncludingEmptyOnes) {
  struct Case {
    const char *text, *separators;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"14:30 Hrs", ": ", {"14", "30", "Hrs"}},
      {"9:05:00 AM", ": ", {"9", "05", "00", "AM"}},
      {"14:45:30-x.y", ": -.", {"14", "45", "30", "x", "y"}},
      {"a::b", ":", {"a", "", "b"}},
      {"name=value=more", "=", {"name", "value", "more"}},
      {" x ", " ", {"", "x", ""}},
      {":", ":", {"", ""}},
      {"", ":", {""}},
      {"abc", "", {"abc"}},
      {"a b", ":", {"a b"}},
  };
  for (const Case &c : cases) {
    const String text(c.text);
    const Pieces pieces = BreakApart(text, c.separators);
    std::vector<std::string> got;
    for (long long i = 1; i <= pieces.Size(); ++i) got.push_back(pieces[i].value());
    EXPECT_EQ(got, c.pieces) << "BreakApart(\"" << c.text << "\", \"" << c.separators << "\")";
  }
}

template <typename T>
concept Breakable = requires(T &&text) {
  BreakApart(std::forward<T>(text), ":");
};
static_assert(Breakable<const String &> && Breakable<String &>);
static_assert(!Breakable<String> && !Breakable<const char *>,
              "pieces of a temporary text would dangle");

TEST(Texts, ReadingAPieceThatIsNotThereFails) {
  const String text("14:30 Hrs");
  const Pieces pieces = BreakApart(text, ": ");
  ExpectRefused({"piece 4", "there is no piece 4 of \"14:30 Hrs\": it has 3", true},
                [&] { pieces[4]; });
  ExpectRefused({"piece 0", "there is no piece 0"}, [&] { pieces[0]; });
  ExpectRefused({"piece -1", "there is no piece -1"}, [&] { pieces[-1]; });
}

}  // namespace
}  // namespace host
