/*
 * Checks the text conversions used when pages are built: escaping and decoding for URLs,
 * JavaScript, HTML and CSS, and finding tags and values in markup. Nearly all tests are tables of
 * an input and its exact expected output, and the input is printed when a row fails. The functions
 * are called directly on strings and no state is shared, so the tests can run in any order.
 * Several cases feed a result back in, to prove that a second pass changes nothing or that
 * decoding undoes encoding.
 */
#include <gtest/gtest.h>

#include "foundation/core/web/css_value.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/web/webtext_css.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {
namespace {

// The input and the expected output, shared by the tests whose function needs no further
// arguments.
struct Row {
  std::string in, out;
};

TEST(WebText, UrlEncodeAndDecode) {
  // A blank becomes '+', and '-', '_' and '~' are encoded as well, while '.', '/' and '\' stay as
  // they are.
  EXPECT_EQ(UrlEncode("a b-c"), "a+b%2Dc");
  EXPECT_EQ(UrlEncode("x_y~z./\\\xC3\xA9&"), "x%5Fy%7Ez./\\%C3%A9%26");
  // Escapes become single bytes with no charset conversion, in either letter case. Whatever is cut
  // off or not hex stays as text, and so does "%00", so decoding never puts a zero byte into the
  // result. A '+' stays too.
  for (const Row& r :
       {Row{"a%2Db", "a-b"}, Row{"100%", "100%"}, Row{"%00x", "%00x"}, Row{"%e9%C3", "\xE9\xC3"}, Row{"a+b", "a+b"},
        Row{"%", "%"}, Row{"%4", "%4"}, Row{"x%4", "x%4"}, Row{"%ZZ", "%ZZ"}, Row{"", ""}})
    EXPECT_EQ(UrlDecode(r.in), r.out) << r.in;
  // The round trip holds because this text has no blank: UrlEncode would write one as '+', which
  // UrlDecode leaves alone.
  EXPECT_EQ(UrlDecode(UrlEncode("Grüße&100%<ok>")), "Grüße&100%<ok>");
  // With true the result suits a JavaScript string: the decoded quote gets a backslash and "##"
  // becomes a line break. With false "##" stays.
  EXPECT_EQ(UrlDecodeForJs("It%27s##new", true), "It\\'s\r\nnew");
  EXPECT_EQ(UrlDecodeForJs("a##b", false), "a##b");
}

TEST(WebText, PercentEncodeKeepsOnlyLettersDigitsAndTheGivenCharacters) {
  // Unlike UrlEncode this writes a blank as %20, and it keeps '/' only because the second argument
  // names it.
  EXPECT_EQ(PercentEncode("a b/c\xC3\xA9%", "/"), "a%20b/c%C3%A9%25");
  // The explicit length carries the zero byte into the view; a plain literal would end at "x".
  EXPECT_EQ(PercentEncode(std::string_view("x\0y", 3), "-"), "x%00y");
  EXPECT_EQ(LocalFileUrl("C:\\My Site\\index.html"), "file://C:/My%20Site/index.html");
}

TEST(WebText, DecodeEscapesW) {
  struct WideRow {
    std::string in;
    std::u16string out;
  };
  // "#%" with four hex digits gives one UTF-16 unit and "%" with two gives one character. Two wide
  // escapes in a row can therefore form a surrogate pair, as D83D and DE00 do for U+1F600. Zero is
  // not decoded in either form, and incomplete escapes stay as text.
  const WideRow rows[] = {
      {"#%041Fabc", u"\u041Fabc"},
      {"%E9abcd", u"\u00E9abcd"},
      {"%e9abcd", u"%e9abcd"},  // lower-case digits away from the end
      {"x%e9", u"x\u00E9"},
      {"#%D83D#%DE00!!", u"\U0001F600!!"},
      {"#%041fabc",
       u"#\u0004"
       u"1fabc"},  // not the wide form: "#", then "%04"
      {"%00abcd", u"%00abcd"},
      {"#%0000abc", u"#%0000abc"},
      {"%", u"%"},
      {"%4", u"%4"},
      {"%ZZ", u"%ZZ"},
      {"#%", u"#%"},
      {"#%04", u"#%04"},
      {"ab#%041F", u"ab\u041F"},
      {"ab#%041", u"ab#%041"},  // cut off: five characters must follow "#"
      {"\xE9", u"\u00E9"},
      {"", u""},
  };
  for (const WideRow& r : rows) EXPECT_EQ(DecodeEscapesW(r.in), r.out) << r.in;
}

TEST(WebText, JavaScriptQuotes) {
  EXPECT_EQ(JsEscapeQuotes("It's"), "It\\'s");
  EXPECT_EQ(JsUnescapeQuotes(JsEscapeQuotes("It's")), "It's");
  EXPECT_EQ(JsEscapeQuotes("a\"b"), "a\\\"b");
  // With true a double quote becomes \34, its decimal character code, so no quote character is
  // left in the text.
  EXPECT_EQ(JsEscapeQuotes("a\"b", true), "a\\34b");
  // Both the decimal forms \39 and \34 and the backslash forms are undone. In the second row,
  // though, the text with \' keeps its \39. A lone backslash at the end stays.
  for (const Row& r : {Row{"It\\39s \\34x\\34", "It's \"x\""}, Row{"a\\'b \\39", "a'b \\39"}, Row{"\\\"q\\\"", "\"q\""},
                       Row{"end\\", "end\\"}, Row{"plain", "plain"}})
    EXPECT_EQ(JsUnescapeQuotes(r.in), r.out) << r.in;
  EXPECT_EQ(EscapeSingleQuotes("a'b'"), "a\\'b\\'");
}

TEST(WebText, JavaScriptStringsAndNames) {
  // The '<' of "</script>" becomes \x3C because an HTML parser ends the script at that tag even
  // inside a JavaScript string. To the script the string is unchanged.
  for (const Row& r : {Row{"a'b\"c", "a\\'b\\\"c"}, Row{"x\\y", "x\\\\y"}, Row{"</script>", "\\x3C/script>"},
                       Row{"1\r\n2", "1\\r\\n2"}, Row{"plain_id-1", "plain_id-1"}})
    EXPECT_EQ(JsStringText(r.in), r.out) << r.in;
  EXPECT_EQ(JsNameText("tabs1"), "tabs1");
  // Each character that cannot stand in a name becomes '_', so different texts can end up as the
  // same name.
  EXPECT_EQ(JsNameText("my-tabs x;y"), "my_tabs_x_y");
}

TEST(WebText, WideTextsWithDoubleQuotes) {
  EXPECT_EQ(EscapeDoubleQuotesW(u"\u041F \"\u4E2D\" \U0001F600"), u"\u041F \\\"\u4E2D\\\" \U0001F600");
  // Only the quotes get a backslash; one already in the text is not doubled.
  EXPECT_EQ(EscapeDoubleQuotesW(u"no quotes \\"), u"no quotes \\");
  EXPECT_EQ(AnsiRoundTripIfQuotedW(u"\"\u00E9\u4E2D\""), u"\"\u00E9\u4E2D\"");
  // Quotes and '&' are escaped but '<' and '>' stay, unlike in HtmlEncode.
  EXPECT_EQ(HtmlEncodeAttrW(u"\"a\" & \u4E2D <b>"), u"&quot;a&quot; &amp; \u4E2D <b>");
}

TEST(WebText, HtmlQuotesAndEntities) {
  // The numeric references stand for the same characters, so CharRefsToQuotes can restore them. It
  // needs the closing ';' and leaves other references alone.
  EXPECT_EQ(QuotesToCharRefs("It's \"x\""), "It&#39;s &#34;x&#34;");
  for (const Row& r : {Row{"It&#39;s &#34;x&#34;", "It's \"x\""}, Row{"&#34", "&#34"}, Row{"a&amp;b", "a&amp;b"},
                       Row{"&#39;&#39;", "''"}})
    EXPECT_EQ(CharRefsToQuotes(r.in), r.out) << r.in;
  // Here the apostrophe turns into the typographic &rsquo;, a different character, so the text
  // itself changes.
  EXPECT_EQ(QuotesToEntities("It's \"x\""), "It&rsquo;s &quot;x&quot;");
  EXPECT_EQ(HtmlAttributeText("It's \"x\" <?php caf&#233;"), "It&rsquo;s &quot;x&quot; &lt;?php caf&#233;");
  // Attribute values: stray "&" escaped, references kept, so twice is once.
  for (const Row& r : {Row{"a.html?x=<?php echo 1; ?>", "a.html?x=&lt;?php echo 1; ?&gt;"},
                       Row{"<?= 'PH' ?>\"", "&lt;?= &#39;PH&#39; ?&gt;&quot;"}, Row{"a&b&amp;c", "a&amp;b&amp;c"},
                       Row{"&#64;&#x2F;&copy;", "&#64;&#x2F;&copy;"},
                       Row{"&#;&#x;&1a;&a b;&", "&amp;#;&amp;#x;&amp;1a;&amp;a b;&amp;"}, Row{"", ""}}) {
    EXPECT_EQ(HtmlAttributeValue(r.in), r.out) << r.in;
    // Feeding the expected output back in must change nothing, or values escaped at two stages
    // would show "&amp;amp;".
    EXPECT_EQ(HtmlAttributeValue(r.out), r.out) << r.out;
  }
  // With true the single quotes stay, so a script call keeps its string marks inside a
  // double-quoted attribute.
  EXPECT_EQ(HtmlAttributeValue("f('<?', \"a\")", true), "f('&lt;?', &quot;a&quot;)");
  EXPECT_EQ(HtmlEncode("<a href=\"x\">&'</a><?php"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;&lt;?php");
  // The quotes go only when they directly enclose one %...% text. A further quote inside, a
  // missing '%' or a text as short as "\"%" leaves everything as it was.
  for (const Row& r : {Row{"\"%macro%\"", "%macro%"}, Row{"\"%a%\"b\"", "\"%a%\"b\""}, Row{"\"macro\"", "\"macro\""},
                       Row{"\"%", "\"%"}, Row{"", ""}})
    EXPECT_EQ(UnquotePlaceholder(r.in), r.out) << r.in;
}

TEST(WebText, AddCdataToScripts) {
  const std::string page =
      "<p>x</p><script type=\"text/javascript\">var a=1;</script>"
      "<SCRIPT type=\"text/javascript\">var b=2;</SCRIPT>"
      "<script src=\"lib.js\"></script>";
  // Only the lower-case opening tag with exactly this type is wrapped; the upper-case script and
  // the one with src stay. A second run finds the marks and adds none.
  const std::string once = AddCdataToScripts(page);
  EXPECT_EQ(once,
            "<p>x</p><script type=\"text/javascript\">\r\n/* <![CDATA[ */var a=1;/* ]]> */\r\n</script>"
            "<SCRIPT type=\"text/javascript\">var b=2;</SCRIPT>"
            "<script src=\"lib.js\"></script>");
  EXPECT_EQ(AddCdataToScripts(once), once);

  // The closing tag is found in either case. The second script is never closed, so it gets the
  // opening mark only.
  const std::string two = "<script type=\"text/javascript\">a</SCRIPT>-<script type=\"text/javascript\">b";
  EXPECT_EQ(AddCdataToScripts(two),
            "<script type=\"text/javascript\">\r\n/* <![CDATA[ */a/* ]]> */\r\n</SCRIPT>-"
            "<script type=\"text/javascript\">\r\n/* <![CDATA[ */b");
}

TEST(WebText, AddCdataToFirstScript) {
  // Here the tag may have any case and other attributes, but only the first script is wrapped. One
  // that is blank, empty or unclosed stays as it is.
  EXPECT_EQ(AddCdataToFirstScript("<Script language=js>go();</script><script>x</script>"),
            "<Script language=js>\r\n/* <![CDATA[ */go();/* ]]> */\r\n</script><script>x</script>");
  for (const std::string unchanged : {"<script> \r\n</script>", "<script src=a.js></script>", "no script", "<script>x"})
    EXPECT_EQ(AddCdataToFirstScript(unchanged), unchanged);
}

TEST(WebText, FindTableEnd) {
  struct TableRow {
    std::string html;
    int end;
  };
  // The result is the offset just past the matching close tag: the inner table in the first row is
  // skipped and the outer one ends at 48. Without a close tag the result is the length plus 6, so
  // 19 characters give 25 and an empty text gives 6. A caller must expect an offset beyond the
  // text.
  const TableRow rows[] = {
      {"<table><tr><td><table></table></td></tr></table>xyz", 48},
      {"<TABLE class=x><tr><td>1</td></tr></TABLE>", 42},
      {"<table><tr><td>open", 25},
      {"", 6},
  };
  for (const TableRow& r : rows) EXPECT_EQ(FindTableEnd(r.html), r.end) << r.html;
}

TEST(WebText, GetBodyTag) {
  // The tag name comes back in lower case and the attributes unchanged. The '>' of "?>" inside a
  // quoted attribute does not end the tag, and a tag that never ends gives an empty text.
  for (const Row& r : {
           Row{"<html><head><title>t</title></head><body class=\"x\"><p>1</p></body>", "<body class=\"x\">"},
           Row{"<head><meta name=\"body\"></head><BODY onload=\"<?php echo 'a'; ?>\">",
               "<body onload=\"<?php echo 'a'; ?>\">"},
           Row{"<body>", "<body>"},
           Row{"<p>no body</p>", ""},
           Row{"<body class=", ""},
       })
    EXPECT_EQ(GetBodyTag(r.in), r.out) << r.in;
  // The tag's place, after the head, where an equal text earlier does not count.
  size_t length = 0;
  // The head takes 26 characters, including the commented tag at 10, so the real tag starts at 26.
  EXPECT_EQ(FindBodyTag("<head><!--<body>--></head><Body>x", length), 26u);
  EXPECT_EQ(length, 6u);
  EXPECT_EQ(FindBodyTag("<body class=", length), std::string_view::npos);
}

TEST(WebText, GetCssValue) {
  struct CssRow {
    std::string css, name;
    bool cutAtPx, removePx;
    std::string value;
  };
  // cutAtPx ends the value at the first "px", while removePx takes out each one and keeps the
  // rest, so "2px 4PX" gives "2 4". A later declaration wins even over !important. The name must
  // match as a whole, so "background" does not find "background-color". A margin in a second rule
  // is not found.
  const CssRow rows[] = {
      {"p { color: #fff; margin:0px }", "margin", true, false, "0"},
      {"color:red !important; color:blue", "color", false, false, "blue"},
      {"COLOR :  Red\r\nwidth:10PX", "color", false, false, "Red"},
      {"width:10PX", "width", true, false, "10"},
      {"margin: 2px 4PX", "margin", false, true, "2 4"},
      {"margin: 2px 4PX", "margin", false, false, "2px 4PX"},
      {"background-color:red; background:blue", "background", false, false, ""},
      {"padding:1px", "margin", false, false, ""},
      {"a{x:1}b{margin:5px}", "margin", false, false, ""},
      {"", "margin", false, false, ""},
  };
  for (const CssRow& r : rows) EXPECT_EQ(GetCssValue(r.css, r.name, r.cutAtPx, r.removePx), r.value) << r.css;
}

TEST(WebText, CssForAStyleElement) {
  // The blank after \3C belongs to the escape. Without it the 'b' of "<b>" would be read as a
  // further hex digit.
  EXPECT_EQ(CssElementText(".a{content:'<b>'}</style><?php x ?>"), ".a{content:'\\3C b>'}\\3C /style>\\3C ?php x ?>");
  EXPECT_EQ(CssElementText(".a{color:red}"), ".a{color:red}");
}

TEST(WebText, AddressesAndTargetsFromPageData) {
  // A colon counts as the end of a scheme only where one could stand, not after '?' or behind a
  // blank. Control characters and character references are resolved first, so a split or encoded
  // "javascript:" is still recognised. Schemes outside the accepted ones give "#", and a drive
  // letter such as "C:" counts as one.
  for (const Row& r : {Row{"https://example.com/a?b=1&c=2", "https://example.com/a?b=1&c=2"},
                       Row{"HTTP://x", "HTTP://x"},
                       Row{"mailto:a@b.de", "mailto:a@b.de"},
                       Row{"tel:+49 30 1", "tel:+49 30 1"},
                       Row{"ftp://x/y", "ftp://x/y"},
                       Row{"../en/page.html#top", "../en/page.html#top"},
                       Row{"#top", "#top"},
                       Row{"", ""},
                       Row{"page.html?x=a:b", "page.html?x=a:b"},
                       Row{"%HOMEPAGE:English%", "%HOMEPAGE:English%"},
                       Row{"//cdn.example/x.js", "//cdn.example/x.js"},
                       Row{"a b:c", "a b:c"},
                       Row{"javascript:alert(1)", "#"},
                       Row{" JavaScript:alert(1)", "#"},
                       Row{"\x01java\tscr\nipt:alert(1)", "#"},
                       Row{"javascript&#58;alert(1)", "#"},
                       Row{"&#106;avascript:alert(1)", "#"},
                       Row{"data:text/html,<script>", "#"},
                       Row{"vbscript:x", "#"},
                       Row{"C:\\site\\a.html", "#"}})
    EXPECT_EQ(SafeLinkAddress(r.in), r.out) << r.in;
  // One character outside letters, digits, '_' and '-' empties the whole target; nothing is
  // repaired.
  for (const Row& r : {Row{"_blank", "_blank"}, Row{"_top", "_top"}, Row{"main-frame_2", "main-frame_2"}, Row{"", ""},
                       Row{"\"_blank\" onmouseover=\"x\"", ""}, Row{"\">", ""}, Row{"a b", ""}, Row{"_blank'", ""}})
    EXPECT_EQ(SafeLinkTarget(r.in), r.out) << r.in;
  // Here each unwanted character becomes '_' instead, runs of white space shrink to one blank, and
  // colons and non-ASCII bytes stay.
  for (const Row& r : {Row{"mbox tooltip:hhint:", "mbox tooltip:hhint:"}, Row{" a\t b \r\n", "a b"},
                       Row{"x\" onclick=\"y", "x_ onclick__y"}, Row{"zq<?php", "zq__php"},
                       Row{"gr\xC3\xBCn", "gr\xC3\xBCn"}, Row{"", ""}})
    EXPECT_EQ(SafeClassNames(r.in), r.out) << r.in;
  // Only the '<' of an opener is escaped; other tags and "?>" stay.
  EXPECT_EQ(WithoutPhpOpeners("<b>a</b><?php echo 1; ?><?= 2 ?>"), "<b>a</b>&lt;?php echo 1; ?>&lt;?= 2 ?>");
}

TEST(WebText, NormalizeFolderUrl) {
  struct UrlRow {
    std::string in;
    bool useSlashes;
    std::string out;
  };
  const UrlRow rows[] = {
      {"site/folder", true, "http://site/folder/"},
      {"C:\\web", false, "C:\\web\\"},
      {"site/folder", false, "site/folder/"},
      {"https://site\\sub", true, "https://site/sub/"},
      {"site", true, "http://site/"},
      {"folder", false, "folder"},
      {"a/b/", false, "a/b/"},
      {"", true, ""},
  };
  for (const UrlRow& r : rows) EXPECT_EQ(NormalizeFolderUrl(r.in, r.useSlashes), r.out) << r.in;
}

}  // namespace
}  // namespace vlm
