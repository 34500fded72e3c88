// The live preview's scripts: what each statement sets, and that selectors
// and values reach the page only as escaped string literals.
#include "properties/core/preview/preview_scripts.h"

#include <gtest/gtest.h>

namespace vlm::props {
namespace {

TEST(PreviewScripts, OneStatementPerPanel) {
  struct Row {
    std::string script, expected;
  };
  // The value runs from the colon to the first semicolon, so a blank behind the colon stays and a
  // prefixed repeat of the property is dropped. Empty CSS still produces a statement, since
  // setting "" removes the old value. A single border side first sets border to none, or the other
  // sides would keep their old look. Of several backgrounds the prefixed gradient is chosen, and
  // ../images/ becomes images/. The additional script passes over display, and with nothing else
  // to set it is empty.
  for (const Row& r : {
           Row{PreviewDeclarationScript("#div1", "padding", "padding:5px;"), R"js($("#div1").css("padding","5px"))js"},
           Row{PreviewDeclarationScript("#div1", "margin", "margin: 5px 10px;"),
               R"js($("#div1").css("margin"," 5px 10px"))js"},
           Row{PreviewDeclarationScript("#div1", "margin", ""), R"js($("#div1").css("margin",""))js"},
           Row{PreviewDeclarationScript("#d", "transform", "transform: rotate(4deg);-webkit-transform: rotate(4deg);"),
               R"js($("#d").css("transform"," rotate(4deg)"))js"},
           Row{PreviewBorderScript("#div1", "border: #000000 solid 1px;"),
               R"js($("#div1").css("border"," #000000 solid 1px"))js"},
           Row{PreviewBorderScript("#d", "border-left: #000000 dotted 1px;"),
               R"js($("#d").css("border","none");$("#d").css("border-left"," #000000 dotted 1px"))js"},
           Row{PreviewAdditionalScript("#d", "overflow:hidden;opacity:0.50;"),
               R"js($("#d").css("overflow","hidden");$("#d").css("opacity","0.50"))js"},
           Row{PreviewAdditionalScript("#d", "display:block;"), ""},
           Row{PreviewBackgroundScript("#d", "background: url(../images/a.png) no-repeat;"),
               R"js($("#d").css("background"," url(images/a.png) no-repeat"))js"},
           Row{PreviewBackgroundScript("#d",
                                       "background: #ff0000;background: "
                                       "-webkit-linear-gradient(top,#ff0000 0%,"
                                       "#0000ff 100%);background: linear-gradient(to "
                                       "bottom,#ff0000 0%,#0000ff 100%);"),
               R"js($("#d").css("background"," -webkit-linear-gradient(top,#ff0000 0%,#0000ff 100%)"))js"},
       })
    EXPECT_EQ(r.script, r.expected);
}

TEST(PreviewScripts, QuotesBackslashesAndScriptEndsAreEscaped) {
  // Both kinds of quotes in the selector get a backslash. The value ends in a lone backslash,
  // which must be doubled, or it would escape the closing quote and the string would run on.
  EXPECT_EQ(PreviewDeclarationScript(R"js(div[title="a'b"])js", "background", R"js(background: url("a b.png") \;)js"),
            R"js($("div[title=\"a\'b\"]").css("background"," url(\"a b.png\") \\"))js");
  const std::string script = PreviewDeclarationScript("#d", "margin", "margin:</script><b>\n;");
  // An HTML parser ends a script element at its closing tag even inside a string literal, so the
  // two characters that start such a tag must not appear together.
  EXPECT_EQ(script.find("</"), std::string::npos);
  // A raw line break inside a quoted JavaScript string is a syntax error and would stop the whole
  // script.
  EXPECT_EQ(script.find('\n'), std::string::npos);
}

TEST(PreviewScripts, FontStatementResetsAndSetsEachPart) {
  FontPreviewTexts font;
  // The family already contains a backslash before a quote. Both are escaped separately, so \"
  // grows to \\\" in the script, and the page gets the original text back.
  font.family = R"js("My \"Font", serif)js";
  font.size = "14px";
  font.letterSpacing = "2px";
  font.textIndent = "1em";
  font.bold = true;
  font.smallCaps = true;
  font.colour = "333333";
  // Clearing font has to come first, because the shorthand covers family, size, line height,
  // weight, style and variant and would wipe them if it came later. Parts that are not set are
  // written too, as an empty value or a default such as left or none, so that nothing remains from
  // an earlier preview.
  EXPECT_EQ(
      PreviewFontScript("#t", font),
      R"js($("#t").css("font","").css("letter-spacing","2px").css("text-indent","1em"))js"
      R"js(.css("text-align","left").css("text-transform","none").css("text-decoration","none"))js"
      R"js(.css("font-family","\"My \\\"Font\", serif").css("font-size","14px").css("line-height",""))js"
      R"js(.css("font-weight","bold").css("font-style","").css("font-variant","small-caps").css("color","#333333"))js");
  // With all fields empty, the letter spacing is reset with the number 0, not with an empty
  // string. The colour "none" has to give an empty value, since putting a # before it would make
  // no valid colour.
  font = {};
  font.colour = "none";
  const std::string plain = PreviewFontScript("#t", font);
  EXPECT_NE(plain.find(R"js(.css("letter-spacing",0))js"), std::string::npos);
  EXPECT_NE(plain.find(R"js(.css("color",""))js"), std::string::npos);
}

}  // namespace
}  // namespace vlm::props
