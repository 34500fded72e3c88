/*
 * Checks how HtmlParser splits HTML into comments, text runs and tags, and how it turns character
 * references and raw bytes into the target encoding. The table test drives the parser through
 * Tokens, which loops on AtEnd and NextToken and flattens the stream into prefixed strings. The
 * other tests step by hand, because attributes, line number, position and the two white-space
 * switches belong to the current token or the parser's state. The closing tests cover the
 * conversion helpers and very large inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/core/import/html_parser.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

// Target code page for the tests that run the parser in code-page mode; the UTF-8 parsers get it
// too, but their expected text is UTF-8.
constexpr int kWestern = 1252;

// Every token as "C:" comment, "T:" text run or "G:" tag, then its text.
std::vector<std::string> Tokens(const std::string& html, bool utf8) {
  HtmlParser parser(html, utf8, kWestern);
  std::vector<std::string> tokens;
  while (!parser.AtEnd()) {
    parser.NextToken();
    // Indexed by the enum's numeric value, so the order must match HtmlTokenKind: comment 0, text
    // 1, tag 2. Reordering the enum would mislabel the tokens rather than fail to compile.
    const char* kinds[] = {"C:", "T:", "G:"};
    tokens.push_back(kinds[static_cast<int>(parser.tokenKind())] + parser.tokenText());
  }
  return tokens;
}

using List = std::vector<std::string>;

// Both modes run over the same input, so a row shows where they differ: &#8364; becomes the single
// byte 80 in the code page but three bytes in UTF-8, and &#128512; has no code-page form and
// becomes "?". References to zero, surrogates or values beyond Unicode yield nothing, yet the run
// still comes out as a token, hence the bare "T:".
TEST(ImportTokenizer, TextRunsDecodeReferencesInTheTargetCodePage) {
  struct Row {
    const char* name;
    std::string html;
    List codePage, utf8;  // the tokens in code-page mode and in UTF-8 mode
  };
  // A newline ends a text run and counts as a blank, so "Hello\n   world" gives "Hello " and then
  // "world": the blanks that follow are swallowed because the previous run ended in one. After
  // "bold" no blank came before, so " c" keeps one. The zero-byte row passes its length, 8, since
  // a plain literal would stop at the zero before the parser saw it.
  const Row rows[] = {
      {"lt", "a &lt; b", {"T:a < b"}, {"T:a < b"}},
      {"Agrave", "&Agrave;", {"T:\xC0"}, {"T:\xC3\x80"}},
      {"nbsp is a blank", "&nbsp;", {"T: "}, {"T: "}},
      {"euro by number", "&#8364;", {"T:\x80"}, {"T:\xE2\x82\xAC"}},
      {"zero vanishes", "x&#0;y", {"T:xy"}, {"T:xy"}},
      {"no semicolon", "AT&T", {"T:AT&T"}, {"T:AT&T"}},
      {"unknown name", "&bogus;", {"T:&bogus;"}, {"T:&bogus;"}},
      {"hex reference", "&#x2019;", {"T:\x92"}, {"T:\xE2\x80\x99"}},
      {"HTML 4 name", "&rsquo;", {"T:\x92"}, {"T:\xE2\x80\x99"}},
      {"beyond 16 bits", "&#128512;", {"T:?"}, {"T:\xF0\x9F\x98\x80"}},
      {"apos", "&apos;", {"T:'"}, {"T:'"}},
      {"case matters", "&agrave;&AMP;", {"T:\xE0&AMP;"}, {"T:\xC3\xA0&AMP;"}},
      {"surrogate and too large", "&#xD800;&#1114112;&#99999999999999999999999999999;", {"T:"}, {"T:"}},
      {"name cut short is kept, later ones decode", "R&D &amp; Q&A&lt;", {"T:R&D & Q&A<"}, {"T:R&D & Q&A<"}},
      {"name at the end of the run", "a &lt<b>", {"T:a <", "G:b"}, {"T:a <", "G:b"}},
      {"bare ampersands", "& &# &;", {"T:& &# &;"}, {"T:& &# &;"}},
      {"collapse across a line", "Hello\n   world", {"T:Hello ", "T:world"}, {"T:Hello ", "T:world"}},
      {"runs end at tags",
       "a <b>bold</b>  c",
       {"T:a ", "G:b", "T:bold", "G:/b", "T: c"},
       {"T:a ", "G:b", "T:bold", "G:/b", "T: c"}},
      {"end tag and self-closing tag", "</p><br/><hr />", {"G:/p", "G:br", "G:hr"}, {"G:/p", "G:br", "G:hr"}},
      {"comment", "a<!-- x > y -->b", {"T:a", "C:<!-- x > y -->", "T:b"}, {"T:a", "C:<!-- x > y -->", "T:b"}},
      {"comment does not close itself", "<!-->x-->y", {"C:<!-->x-->", "T:y"}, {"C:<!-->x-->", "T:y"}},
      {"open comment runs to the end", "x<!-- open", {"T:x", "C:<!-- open"}, {"T:x", "C:<!-- open"}},
      {"invalid UTF-8 becomes ?",
       "caf\xE9 \xC0\xAF \xED\xA0\x80 \xE2\x82",
       {"T:caf\xE9 \xC0\xAF \xED\xA0\x80 \xE2\x82"},
       {"T:caf? ?? ??? ??"}},
      {"text ends at a zero byte", std::string("ab\0<b>cd", 8), {"T:ab"}, {"T:ab"}},
      {"last bytes", "x<", {"T:x", "G:"}, {"T:x", "G:"}},
      {"ampersand last", "x&", {"T:x&"}, {"T:x&"}},
      {"reference start last", "x&#", {"T:x&#"}, {"T:x&#"}},
      {"comment start last", "x<!--", {"T:x", "C:<!--"}, {"T:x", "C:<!--"}},
  };
  for (const Row& row : rows) {
    // The name is printed on failure because many rows hold bytes that are hard to read in the
    // output.
    EXPECT_EQ(Tokens(row.html, false), row.codePage) << row.name;
    EXPECT_EQ(Tokens(row.html, true), row.utf8) << row.name;
  }
}

TEST(ImportTokenizer, TagAttributes) {
  // The doubled quote in alt='it''s' ends the value at "it" and leaves 's' as a bare attribute of
  // its own. The last value has no closing quote and runs to the end of the input, which is why
  // AtEnd holds afterwards.
  HtmlParser parser("<img src=\"a b.png\" WIDTH=10 alt='it''s' checked title=\"open", true, kWestern);
  parser.NextToken();
  EXPECT_EQ(parser.tokenKind(), HtmlTokenKind::Tag);
  EXPECT_EQ(parser.tokenText(), "img");
  EXPECT_EQ(parser.attributes(), (List{"src=a b.png", "width=10", "alt=it", "'s'", "checked", "title=open"}));
  EXPECT_EQ(parser.GetAttr("src"), "a b.png");
  EXPECT_EQ(parser.GetAttr("width"), "10");
  // Names are stored in lower case but looked up exactly as given, so "WIDTH" misses what "width"
  // finds. A miss gives an empty string, the same answer as for a bare name.
  EXPECT_EQ(parser.GetAttr("WIDTH"), "");
  EXPECT_EQ(parser.GetAttr("checked"), "");  // bare names are never found
  EXPECT_TRUE(parser.AtEnd());

  // Blanks around the equals sign belong neither to the name nor to the value, and an unquoted
  // value ends at the closing bracket.
  HtmlParser values("<a href = \"x.html?a=1&amp;b\" class=rvts2>Go</a>", false, kWestern);
  values.NextToken();
  EXPECT_EQ(values.GetAttr("href"), "x.html?a=1&amp;b");  // values stay as written
  EXPECT_EQ(values.GetAttr("class"), "rvts2");
  values.NextToken();
  EXPECT_EQ(values.tokenText(), "Go");
  // The tag's attributes are gone once the parser has moved on to the text, so they must be read
  // before the next call to NextToken.
  EXPECT_TRUE(values.attributes().empty());
}

TEST(ImportTokenizer, PreformattedTextKeepsWhiteSpaceAndLinesAreCounted) {
  HtmlParser parser("<pre>  a\r\n\tb  </pre> x\n y", false, kWestern);
  parser.NextToken();
  // The switch acts on the tokens read after it, so it is set after the pre tag has been consumed
  // and before its text is.
  parser.collapseWhiteSpace = false;
  parser.NextToken();
  // The newline ends the run and is dropped, but the carriage return before it stays in the text.
  // The line count has already moved to 2, as the newline was consumed with the run.
  EXPECT_EQ(parser.tokenText(), "  a\r");
  EXPECT_EQ(parser.line(), 2);
  parser.NextToken();
  EXPECT_EQ(parser.tokenText(), "\tb  ");
  parser.NextToken();
  parser.collapseWhiteSpace = true;
  // With this set, the blank in front of "x" is dropped as a repeat of the one before.
  parser.previousEndedInSpace = true;  // set by the importer at a block end
  parser.NextToken();
  EXPECT_EQ(parser.tokenText(), "x ");
  // Offset 23 lies just behind the newline that ended the run: pre tag 0 to 4, text 5 to 13, end
  // tag 14 to 19, blank 20, x 21, newline 22.
  EXPECT_EQ(parser.Position(), 23u);
  parser.NextToken();
  EXPECT_EQ(parser.tokenText(), "y");
  EXPECT_EQ(parser.line(), 3);
  EXPECT_TRUE(parser.AtEnd());
}

TEST(ImportTokenizer, LinkTargetsAndValueConversion) {
  // The parsers get empty input because the decoding methods depend on the encoding mode alone,
  // not on a current token.
  const HtmlParser utf8("", true, kWestern);
  const HtmlParser western("", false, kWestern);
  // DecodeEntities resolves known names but leaves numeric references such as &#38; as written,
  // unlike the text runs above. DecodeEntity, which takes the name without ampersand and
  // semicolon, does accept a number.
  EXPECT_EQ(utf8.DecodeEntities("p.html?a=1&amp;b=&eacute;&x;&#38;&"), "p.html?a=1&b=\xC3\xA9&x;&#38;&");
  EXPECT_EQ(western.DecodeEntities("&eacute;&euro;"), "\xE9\x80");
  EXPECT_EQ(western.DecodeEntity("bogus"), "&bogus;");
  EXPECT_EQ(western.DecodeEntity("#0"), "");

  // Omega has no place in the code page and becomes "?", as does a byte that is not valid UTF-8.
  // With the flag false the text counts as already converted and comes back unchanged.
  EXPECT_EQ(ConvertToCodePage("caf\xC3\xA9 \xCE\xA9", true, kWestern), "caf\xE9 ?");
  EXPECT_EQ(ConvertToCodePage("\xFF", true, kWestern), "?");
  EXPECT_EQ(ConvertToCodePage("caf\xC3\xA9", true, 987654), "caf\xC3\xA9");  // unusable: the system code page
  EXPECT_EQ(ConvertToCodePage("caf\xE9", false, kWestern), "caf\xE9");
}

// The sizes are large enough that quadratic work would show as a very slow test; no time limit is
// asserted.
TEST(ImportTokenizer, HostileInputStaysLinearAndBounded) {
  std::string tag = "<p";
  for (int i = 0; i < 100000; ++i) tag += " a" + std::to_string(i) + "=v";
  HtmlParser many(tag + ">x", false, kWestern);
  many.NextToken();
  EXPECT_EQ(many.attributes().size(), 100000u);
  EXPECT_EQ(many.GetAttr("a99999"), "v");

  // A name of 1,048,576 letters with no semicolon is no reference, so it must come back in full.
  const std::string longName = "&" + std::string(1 << 20, 'a');
  HtmlParser reference(longName + " tail", true, kWestern);
  reference.NextToken();
  EXPECT_EQ(reference.tokenText(), longName + " tail");

  // A number this long would overflow an integer if its digits were simply added up. It has to end
  // as out of range and vanish, leaving "z".
  const std::string digits = "&#" + std::string(1 << 20, '9') + ";";
  HtmlParser number(digits + "z", true, kWestern);
  number.NextToken();
  EXPECT_EQ(number.tokenText(), "z");
}

}  // namespace
}  // namespace vlm
