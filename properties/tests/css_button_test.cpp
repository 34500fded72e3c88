// CSS buttons without a window: the style text's blocks and fixed width,
// the parameters the placeholder keeps, and the preview page's button and
// choices.
#include <gtest/gtest.h>

#include "foundation/testing/program_home.h"
#include "properties/core/buttons/css_button_params.h"
#include "properties/core/buttons/css_button_preview.h"
#include "properties/core/buttons/css_button_style.h"

namespace vlm::props {
namespace {

TEST(CssButtonStyle, BlocksAndFixedWidthRoundTrip) {
  // The button block carries a border-width on purpose: looking for the fixed width must not stop
  // at the "width" inside that name.
  const CssButtonCss css{.button = "background: #28476f;border: 1px solid #000000;border-width: 2px;",
                         .fixedWidth = "120",
                         .font = "font: 14px Arial;color:#ffffff;",
                         .hover = "background: #3c6aa4;",
                         .hoverFont = "color:#eeeeee;",
                         .signClass = ""};
  // The fixed width is no block of its own. It is added at the end of the button block as
  // width:120px, and the empty sign class leaves no trace in the text.
  const std::string text = GetButtonCss(css);
  EXPECT_EQ(text,
            "<button_css>background: #28476f;border: 1px solid #000000;border-width: 2px;width:120px</button_css>"
            "<font_css>font: 14px Arial;color:#ffffff;</font_css><hover_css>background: #3c6aa4;</hover_css>"
            "<hover_font_css>color:#eeeeee;</hover_font_css>");
  CssButtonCss back = LoadButtonCss(text);
  EXPECT_EQ(back.fixedWidth, "120px");
  // The width was given as a bare 120 and is read back with its unit, so it is reset before the
  // whole records are compared.
  back.fixedWidth = "120";
  EXPECT_EQ(back, css);

  // The width is taken out of the button block wherever it stands: last without a semicolon,
  // between other declarations, or alone, which leaves the block empty. A border-width stays where
  // it is, and a text without a button block gives two empty values.
  const struct {
    const char* style;
    const char* width;
    const char* button;
  } rows[] = {
      {"<button_css>color:red;width:120px</button_css>", "120px", "color:red;"},
      {"<button_css>color:red;width:50%;margin: 2px;</button_css>", "50%", "color:red;margin: 2px;"},
      {"<button_css>border-width:3px;</button_css>", "", "border-width:3px;"},
      {"<button_css>width:80px</button_css>", "80px", ""},
      {"<font_css>color:red;</font_css>", "", ""},
  };
  for (const auto& row : rows) {
    const CssButtonCss loaded = LoadButtonCss(row.style);
    EXPECT_EQ(loaded.fixedWidth, row.width) << row.style;
    EXPECT_EQ(loaded.button, row.button) << row.style;
  }
  // The icon's class is not in a block but in a pair after them, and its blank is kept.
  EXPECT_EQ(LoadButtonCss("<button_css>a:b;</button_css>&sign_class=fa fa-home&").signClass, "fa fa-home");
  EXPECT_EQ(LoadButtonCss("<button_css>a:b;</button_css>").signClass, "") << "a preset without an icon";
}

TEST(CssButtonParams, TagAndItemName) {
  const CssButtonValues values{.width = "140",
                               .height = "36",
                               .preset = "default",
                               .css = "<button_css>a:b;</button_css>",
                               .signClass = "fa fa-home",
                               .signPosition = "r"};
  const std::string params = CssButtonParams(values);
  // The doubled "&" between the sign's class and its position is part of the stored form, since
  // the comparison is exact.
  EXPECT_EQ(params,
            "&btn_type=css&button_width=140&button_height=36&preset=default&css=<button_css>a:b;</button_css>"
            "&sign_class=fa fa-home&&sign_position=r&");
  const CssButtonValues read = ReadCssButtonTag(params);
  EXPECT_EQ(read.css, values.css);
  EXPECT_EQ(read.signClass, values.signClass);
  EXPECT_EQ(read.signPosition, "r");
  // An empty position stays empty on reading; it is not turned into a side. The preview treats it
  // as left.
  EXPECT_EQ(ReadCssButtonTag(CssButtonParams({})).signPosition, "");

  // A link part of the old item stays with the button; nothing else does.
  EXPECT_EQ(CssButtonTag("page.html&type=BUTTON&Caption=Go&", "&btn_type=css&"), "page.html&btn_type=css&");
  // The link part is the text before the first "&". The old target and linktype pairs after it are
  // dropped, and an item that starts with "&" has no link to keep.
  EXPECT_EQ(CssButtonTag("page.html&target=_top&linktype=0&", "&P&"), "page.html&P&");
  EXPECT_EQ(CssButtonTag("&alt=x&", "&P&"), "&P&");
  // The item name has three parts joined by bars. The caption is the middle one and is
  // percent-encoded, so the blanks and the "&" in it become %20 and %26.
  EXPECT_EQ(CssButtonItemName("Order now & save"), "css_button.png|Order%20now%20%26%20save|CSS_BUTTON");
}

// On the right the icon follows the caption after a blank. On the left, or with no side given, it
// comes first with no blank between.
TEST(CssButtonPreview, ButtonElementShowsTheCaptionAsText) {
  const struct {
    const char* position;
    const char* expected;
  } rows[] = {
      {"r",
       "<a href=\"javascript:void(0);\" class=\"css_button bpr_1\">a&lt;b &amp; c <i class=\"fa fa-home\"></i></a>"},
      {"l",
       "<a href=\"javascript:void(0);\" class=\"css_button bpr_1\"><i class=\"fa fa-home\"></i>a&lt;b &amp; c</a>"},
      {"", "<a href=\"javascript:void(0);\" class=\"css_button bpr_1\"><i class=\"fa fa-home\"></i>a&lt;b &amp; c</a>"},
  };
  // The sign class is handed over encoded, as fa%20fa-home, and must appear decoded in the
  // element. The caption's "<" and "&" are escaped, so they show as characters and are not read as
  // markup.
  for (const auto& row : rows)
    EXPECT_EQ(CssButtonElement({"a<b & c", "fa%20fa-home", row.position, ""}), row.expected) << row.position;
  // Without a sign there is no icon element and no stray blank, even with the right side chosen.
  EXPECT_EQ(CssButtonElement({"Go", "", "r", ""}), "<a href=\"javascript:void(0);\" class=\"css_button bpr_1\">Go</a>");
  // The caption lands in a script string, so its quotes get backslashes. The "<" of "</script>" is
  // written as \x3C, because a browser would otherwise end the script element there, string or
  // not.
  EXPECT_EQ(CssButtonCaptionScript("say \"hi\"</script>"), "set_caption(\"say \\\"hi\\\"\\x3C/script>\");");
}

TEST(CssButtonPreview, PageCarriesTheRulesAndTheChosenSide) {
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());
  const std::string page =
      CssButtonPreviewPage({"Go", "", "r", "<button_css>background: #123456;</button_css><font_css></font_css>"});
  // The button's declarations are wrapped in a rule for bpr_1, the class that CssButtonElement
  // gives its link.
  EXPECT_NE(page.find(".bpr_1{background: #123456;}"), std::string::npos) << page;
  EXPECT_NE(page.find("value=\"r\" checked=\"checked\""), std::string::npos);
  EXPECT_EQ(page.find("value=\"l\" checked"), std::string::npos);
  EXPECT_NE(page.find("Sign: none"), std::string::npos);
  // No placeholder may be left in the finished page, even those whose value is empty here, such as
  // the sign class.
  for (const char* left : {"%HTML%", "%HTML2%", "%button_css%", "%sign_class%", "%EDIT_SECTION%"})
    EXPECT_EQ(page.find(left), std::string::npos) << left;
}

// The preview page reports a choice by going to an address: the file name tells what was picked
// and the pairs after "?" carry the value, percent-encoded.
TEST(CssButtonPreview, ChoicesOfThePreviewPage) {
  using P = CssButtonPick;
  const struct {
    const char* url;
    P pick;
    const char* value;
    // Filled just for a size, where value holds the width. In the first row h stands before w, so
    // the two are matched by key and not by place.
    const char* height;
  } rows[] = {
      {"file:///p/web/documents/data.html?&h=36&w=140&", P::kSize, "140", "36"},
      {"file:///p/web/documents/sign.html?&id=fa%20fa-home&", P::kSign, "fa fa-home", ""},
      {"file:///p/web/documents/sign_position.html?&sign_position=r&", P::kSignPosition, "r", ""},
      {"file:///p/shapes.html?&css=border-radius%3A%206px%3B&", P::kShape, "border-radius: 6px;", ""},
      {"file:///p/shadows.html?&css=&", P::kShadow, "", ""},
      {"file:///p/gradients.html?&css=background%3A%20%23fff%3B&", P::kGradient, "background: #fff;", ""},
      {"file:///p/fonts.html?&css=color%3Ared%3B&", P::kFont, "color:red;", ""},
      {"file:///p/padding.html?&css=padding%3A%204px%3B&", P::kPadding, "padding: 4px;", ""},
      {"https://example.com/", P::kNone, "", ""},
  };
  // The shadow row has an empty css and still counts as a shadow picked, so callers must look at
  // pick and not at an empty value. An address that is no known page gives kNone.
  for (const auto& row : rows) {
    const CssButtonChoice choice = ReadCssButtonChoice(row.url);
    EXPECT_EQ(choice.pick, row.pick) << row.url;
    EXPECT_EQ(choice.value, row.value) << row.url;
    EXPECT_EQ(choice.height, row.height) << row.url;
  }
}

}  // namespace
}  // namespace vlm::props
