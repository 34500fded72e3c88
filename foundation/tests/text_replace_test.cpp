#include <gtest/gtest.h>

#include "foundation/core/text/search/placeholder_fill.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {
namespace {

TEST(TextReplace, PlainReplacement) {
  EXPECT_EQ(ReplaceAll("a.b.c", ".", "::"), "a::b::c");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");  // no rescanning of replaced text
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAllNoCase("Ab aB", "ab", "x"), "x x");
  EXPECT_EQ(ReplaceFirst("a.b.c", ".", "-"), "a-b.c");
  EXPECT_EQ(ReplaceFirstNoCase("xAB ab", "ab", "-"), "x- ab");
}

// The in-place forms give what the copying forms give, may take Old and New
// from the text itself, and say whether the text changed.
TEST(TextReplace, InPlaceFormsMatchTheCopyingOnes) {
  struct Case {
    std::string (*copying)(std::string_view, std::string_view, std::string_view);
    bool (*inPlace)(std::string&, std::string_view, std::string_view);
  };
  const Case forms[] = {{ReplaceAll, ReplaceAllIn},
                        {ReplaceAllNoCase, ReplaceAllNoCaseIn},
                        {ReplaceFirst, ReplaceFirstIn},
                        {ReplaceFirstNoCase, ReplaceFirstNoCaseIn}};
  for (const Case& form : forms) {
    for (const char* old : {"ab", "AB", "x", ""}) {
      std::string text = "ab.Ab.aB";
      const std::string expected = form.copying(text, old, "[-]");
      EXPECT_EQ(form.inPlace(text, old, "[-]"), expected != "ab.Ab.aB") << old;
      EXPECT_EQ(text, expected) << old;
    }
    std::string text = "ab.cd";
    ASSERT_TRUE(form.inPlace(text, std::string_view(text).substr(0, 2), std::string_view(text).substr(3)));
    EXPECT_EQ(text, "cd.cd");
    // New from the text and longer than Old: the text grows past its room.
    std::string longer = "ab." + std::string(40, 'x');
    longer.shrink_to_fit();
    ASSERT_TRUE(form.inPlace(longer, std::string_view(longer).substr(0, 2), std::string_view(longer).substr(3)));
    EXPECT_EQ(longer, std::string(40, 'x') + "." + std::string(40, 'x'));
  }
  std::string text = "Foo foo FOO fOO";
  ReplaceAllCasesIn(text, std::string_view(text).substr(0, 3), std::string_view(text).substr(12, 3));
  EXPECT_EQ(text, ReplaceAllCases("Foo foo FOO fOO", "Foo", "fOO"));
}

TEST(TextReplace, BetweenMarkers) {
  EXPECT_EQ(ReplaceBetween("<a>1</a>", "<a>", "</a>", "2"), "<a>2</a>");
  EXPECT_EQ(ReplaceBetween("x<A>1</A>y", "<a>", "</a>", "2"), "x<a>2</a>y");  // the caller's markers
  EXPECT_EQ(ReplaceBetween("<a></a>", "<a>", "</a>", "2"), "<a>2</a>");
  EXPECT_EQ(ReplaceBetween("<a>1", "<a>", "</a>", "2"), "<a>1");  // no end marker: unchanged
  EXPECT_EQ(ReplaceBetween("xy", "<a>", "</a>", "2"), "xy");

  EXPECT_EQ(SetBetween("xy", "<a>", "</a>", "2", "y"), "x<a>2</a>y");
  EXPECT_EQ(SetBetween("xY", "<a>", "</a>", "2", "y"), "x<a>2</a>y");
  EXPECT_EQ(SetBetween("xy", "<a>", "</a>", "2", "q"), "xy");  // no anchor: nothing happens
  EXPECT_EQ(SetBetween("<a>1</a>y", "<a>", "</a>", "2", "y"), "<a>2</a>y");
  EXPECT_EQ(SetBetween("<a></a>y", "<a>", "</a>", "2", "y"), "<a>2</a>y");  // empty pair is filled
}

TEST(TextReplace, MarkedBlocks) {
  EXPECT_EQ(ReplaceMarkedBlocks("1<!--A-->x<!--/a-->2<!--a-->y<!--/a-->3", "<!--a-->", "<!--/a-->", "#"), "1#2#3");
  EXPECT_EQ(ReplaceMarkedBlocks("<a>x</a><a>y</a>", "<a>", "</a>", "#", true), "#<a>y</a>");
  EXPECT_EQ(ReplaceMarkedBlocks("<a>x</a><a>y", "<a>", "</a>", "#"), "#<a>y");  // an open block stays
  EXPECT_EQ(ReplaceMarkedBlocks("<a></a>", "", "</a>", "#"), "<a></a>");
}

TEST(TextReplace, AnyCaseForms) {
  EXPECT_EQ(ReplaceAllCases("Foo foo FOO fOO", "Foo", "x"), "x x x fOO");
  EXPECT_EQ(ReplaceFirstAnyCase("FOO foo", "Foo", "x"), "FOO x");
  EXPECT_EQ(ReplaceFirstAnyCase("FOO FOO", "Foo", "x"), "x FOO");
  EXPECT_EQ(ReplaceFirstAnyCase("fOo", "Foo", "x"), "fOo");
}

TEST(TextReplace, UntilGone) {
  EXPECT_EQ(ReplaceUntilGone("a    b", "  ", " "), "a b");          // replacements that make new ones
  EXPECT_EQ(ReplaceUntilGone("<BR><br>x", "<br>", ""), "x");        // any case
  EXPECT_EQ(ReplaceUntilGone("ab ab", "ab", "abab"), "abab abab");  // a New holding Old: once each
  EXPECT_EQ(ReplaceUntilGone("abc", "", "x"), "abc");
}

TEST(TextReplace, PlaceholdersFilledInOnePass) {
  const Placeholder placeholders[] = {
      {"%A%", "[%B%]"},  // a value naming another placeholder stays
      {"%B%", "b"},
      {"%FIRST%", "1", Placeholder::kFirst},
      {"%EXACT%", "e", Placeholder::kEveryExact},
  };
  EXPECT_EQ(FillPlaceholders("%a% %B% %FIRST% %FIRST% %EXACT% %exact%", placeholders), "[%B%] b 1 %FIRST% e %exact%");
  EXPECT_EQ(FillPlaceholders("100%", placeholders), "100%");
}

}  // namespace
}  // namespace vlm
