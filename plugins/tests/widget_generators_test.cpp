// The generators of the sitemap, drop-down, inline frame and marquee widgets.
#include <gtest/gtest.h>

#include "foundation/core/text/search/extract.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/widgets/dropdown_settings.h"
#include "plugins/core/widgets/dropdown_widget.h"
#include "plugins/core/widgets/inline_frame_widget.h"
#include "plugins/core/widgets/marquee_widget.h"
#include "plugins/core/widgets/sitemap_widget.h"
#include "plugins/tests/hub_site.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// The generated element in a page passes tidy without errors.
void ExpectWellFormed(const std::string& html) {
  ::vlm::testing::TempFolder folder;
  const std::string file = folder.Write("page.html", testing::Page(html));
  // tidy reports on the error stream, which is joined to the output so that a failure shows its
  // messages.
  const ::vlm::testing::CommandResult tidy = ::vlm::testing::RunCommand("tidy -e -q " + file + " 2>&1");
  // Exit code 1 stands for warnings only and passes; 2 means errors.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << html;
}

// Puts an & on both sides of the settings, so the first and last keys are delimited without the
// caller adding anything.
std::string DropDown(const std::string& settings) {
  return "%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&" + settings + "&%";
}

TEST(DropDownWidget, BoxAndItems) {
  // Each item is a text and an address, both followed by a bar and both percent-encoded. The first
  // address carries two blanks and a page name in brackets, which must not reach the option's
  // value; the last item has no address.
  const std::string items =
      "&Values=Home|..%2Fhome%2Ehtml%20%20%5BHome%5D|Mail%20us|mailto%3Aa%40b%2Ec|Only%20label||&";
  struct Case {
    const char* name;
    std::string marker;
    std::vector<std::string> parts;
  };
  // The default counts from 1, so default=2 selects Mail us. A size of 5 takes effect only with
  // the template's look: once the box has its own style, it is written as size 1. The label for
  // screen readers is the item without an address, which serves as a prompt, or else the first
  // item.
  const Case cases[] = {
      {"template look as a list box",
       DropDown("style=" + items + "target=\"\"&default=2&size=5"),
       {"<select class=\"input1\" size=\"5\" aria-label=\"Only label\" ",
        "<option value=\"../home.html\">Home</option>", "<option selected value=\"mailto:a@b.c\">Mail us</option>",
        "<option>Only label</option>", "window.open(link,&#39;&#39;);"}},
      {"own style is a drop-down",
       DropDown("style=color%3Ared%3B" + items + "default=1&size=5"),
       {"<select style=\"color:red;\" size=\"1\" ", "<option selected value=\"../home.html\">"}},
      {"pop-up target",
       DropDown("style=" + items + "target=\"_pop\"&default=1&size=1"),
       {"window.open(link,&#39;_pop&#39;,&#39;&#39;);}}\">"}},
      {"older font keys",
       DropDown("USETEMPLATESTYLE=FALSE&FONTSIZE=9&hover=true" + items),
       {"font-family:Verdana, Geneva, Arial, Helvetica, sans-serif;font-size:9pt;color:#000000",
        " onmouseover=\"\" onmouseout=\"\">"}},
      {"named by its first item without a prompt",
       DropDown("Values=Home|..%2Fhome%2Ehtml|Shop|shop%2Ehtml|&"),
       {"aria-label=\"Home\""}},
  };
  for (const Case& c : cases) {
    const std::string html = GenerateDropDownPlugin(c.marker);
    for (const std::string& part : c.parts) EXPECT_TRUE(Contains(html, part)) << c.name << ": " << part << "\n" << html;
    // The button's attributes are copied out of the output itself, so this checks only the frame
    // around them: select, one blank, button, and nothing after it.
    EXPECT_TRUE(html.ends_with("</select> <button type=\"button\"" +
                               ExtractBetween(html, "<button type=\"button\"", ">OK</button>") + ">OK</button>"));
    ExpectWellFormed(html);
  }
  // Quotes in an address stay inside their attribute.
  ExpectWellFormed(GenerateDropDownPlugin(DropDown("Values=A|x%22%3E%3Cscript%3E|&")));
  // A page picked on the intro page (in the site root) loses its first "../".
  EXPECT_EQ(DropDownPageAddress("../en/news.html#top", 110, "English/News"), "en/news.html#top  [English/News]");
  // For this page the address keeps its "../". In both results the page's name follows after two
  // blanks in brackets, the form the generator strips again.
  EXPECT_EQ(DropDownPageAddress("../en/news.html", 1, "News"), "../en/news.html  [News]");
}

// Chooses each option of a generated box in turn and runs its button's
// handler in node; prints per option where its address went: "page" (the
// page's own location) or "window" (a new window), with the address.
std::string WhereChoicesGo(const std::string& html) {
  // Cuts at the first double quote, which works because quotes inside the handler are written as
  // entities.
  const std::string handler = ExtractBetween(html, "onclick=\"", "\"");
  std::string values;
  // Only the text of the option's own tag is searched, so an option without a value adds an empty
  // line instead of picking up a later option's value. Line numbers therefore match option
  // indexes.
  for (size_t at = html.find("<option"); at != std::string::npos; at = html.find("<option", at + 1))
    values += ExtractBetween(html.substr(at, html.find('>', at) - at), " value=\"", "\"") + "\n";
  const testing::TempFolder scratch;
  const std::string harness = scratch.Write("choose.js", R"js(
const fs = require("fs");
const [handlerFile, valuesFile] = process.argv.slice(2);
const decode = (s) => s.replace(/&#39;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, "<")
                       .replace(/&gt;/g, ">").replace(/&amp;/g, "&");
const options = fs.readFileSync(valuesFile, "utf8").split("\n").slice(0, -1)
                   .map((v) => ({getAttribute: () => (v ? decode(v) : null)}));
const go = new Function(decode(fs.readFileSync(handlerFile, "utf8")));
const went = [];
global.window = {open: (link) => went.push("window " + link),
                 location: {set href(link) { went.push("page " + link); }}};
options.forEach((_, i) => go.call({previousElementSibling: {options, selectedIndex: i}}));
process.stdout.write(went.join("\n"));
)js");
  // Handler and values travel in files, because their quotes would not survive on the command
  // line.
  const std::string handlerFile = scratch.Write("handler.js", handler);
  const std::string valuesFile = scratch.Write("values.txt", values);
  return testing::RunCommand("node \"" + harness + "\" \"" + handlerFile + "\" \"" + valuesFile + "\"").output;
}

// Pages open in a window as the target says; mail and a hidden layer of the
// page run in the page itself, where the layer is.
TEST(DropDownWidget, ALayerChoiceShowsTheLayerInThePage) {
  DropDownSettings settings;
  // The first item has no address and must do nothing, so four items give three lines below. Two
  // of the addresses carry a page name in brackets that must be gone when the link is followed.
  settings.items = {{"Choose", ""},
                    {"Prices", "../en/prices.html  [English/Prices]"},
                    {"Mail", "mailto:a@b.c"},
                    {"Offer", "javascript:show_Hdiv('promo',1000,null,1,1,1,0);  [English/Start/Home]"}};
  // No target was set, and the page still opens in a window.
  EXPECT_EQ(WhereChoicesGo(GenerateDropDownPlugin(DropDownTag(settings))),
            "window ../en/prices.html\n"
            "page mailto:a@b.c\n"
            "page javascript:show_Hdiv('promo',1000,null,1,1,1,0);");
}

std::string Frame(const std::string& settings) { return "%INLINEFRAME&type=PLUGIN&NAME=f&" + settings + "&%"; }

// The shipped template's auto-size scripts, in both styles.
TemplateLookup ShippedLookup(const std::string& style) {
  // The templates come from the built program's folder, so the tests using this lookup depend on
  // them being there.
  const std::string program = ::vlm::testing::BuiltProgramFolder();
  return {program + "webtemplates/vandel21/" + style + "/", program, ""};
}

TEST(InlineFrameWidget, FramesAndAutoSize) {
  const TemplateLookup lookup = ShippedLookup("v4");
  // An outside address never auto-sizes.
  InlineFrameOutput out = GenerateInlineFramePlugin(Frame("ID=x&HEIGHT=&HAUTO=TRUE&WAUTO=FALSE&WIDTH=300&WPRO=FALSE&"
                                                          "SCROLLING=1&<SOURCE>http://a.test/p?a=1&b=2</SOURCE>"),
                                                    false, lookup);
  // HAUTO is on, but nothing is written here for an outside address.
  EXPECT_EQ(out.css, "");
  // The empty HEIGHT leaves no height in the style, and scrolling is off although SCROLLING is 1.
  // The ampersand in the address is escaped for the attribute.
  EXPECT_EQ(out.html,
            "<iframe src=\"http://a.test/p?a=1&amp;b=2\" name=\"f\" id=\"x\" class=\"ifr_ah\" "
            "style=\"width:300px;vertical-align:top;border: none;overflow:hidden\" scrolling=\"no\"></iframe>");
  ExpectWellFormed(out.html);

  // A page of the site, sized from it by each style's script: the address
  // only in the script, which finds the frame by the id it gets.
  for (const char* style : {"v4", "v5"}) {
    // Height and width automatic together, then each alone with the other one fixed; with two
    // styles that makes six runs.
    for (const char* sizes :
         {"HAUTO=TRUE&WAUTO=TRUE", "HAUTO=TRUE&WAUTO=FALSE&WIDTH=90", "HAUTO=FALSE&HEIGHT=60&WAUTO=TRUE"}) {
      SCOPED_TRACE(std::string(style) + " " + sizes);
      out = GenerateInlineFramePlugin(Frame(std::string(sizes) + "&<SOURCE>../shop \"x\".html</SOURCE>"), false,
                                      ShippedLookup(style));
      // The css member carries the sizing script too. Quotes in the address are escaped for a
      // JavaScript string here, not as HTML entities.
      EXPECT_TRUE(Contains(out.css, "frame.src = \"../shop \\\"x\\\".html\";")) << out.css;
      EXPECT_TRUE(Contains(out.css, "document.getElementById(\"iframe\")")) << out.css;
      // The tag starts with its name, so no src comes first. No ID was given, and the frame gets
      // "iframe", the same id the script looks up.
      EXPECT_TRUE(out.html.starts_with("<iframe name=\"f\" id=\"iframe\"")) << out.html;
    }
  }
  // A script address runs nothing, in the script or in the element.
  out = GenerateInlineFramePlugin(Frame("HAUTO=TRUE&<SOURCE>javascript:alert(1)</SOURCE>"), false, lookup);
  EXPECT_FALSE(Contains(out.css, "javascript:")) << out.css;
  // With both sizes fixed there is no sizing script, so the address would go into the element
  // itself; # replaces it.
  out = GenerateInlineFramePlugin(
      Frame("HAUTO=FALSE&HEIGHT=5&WAUTO=FALSE&WIDTH=5&<SOURCE>javascript:alert(1)</SOURCE>"), false, lookup);
  EXPECT_TRUE(out.html.starts_with("<iframe src=\"#\"")) << out.html;

  // Defaults, margins, a style among the extra attributes, percentages.
  out = GenerateInlineFramePlugin(
      Frame("HEIGHT=50&HPRO=TRUE&WIDTH=80&WPRO=TRUE&MHEIGHT=1&MWIDTH=1&ALIGN=2&HALIGN=1&CSSBORDER=1px%20solid&"
            "IFRAMETAG=STYLE%3D%22color%3Ared%22%20data%2Dx%3D%221%22&SOURCE=a%2Ehtml"),
      true, lookup);
  // HPRO and WPRO turn 50 and 80 into percentages. The STYLE from IFRAMETAG is merged in front of
  // the generated rules, so the element has one style attribute, while data-x passes through.
  // Without a SCROLLING key the frame scrolls.
  EXPECT_EQ(out.html,
            "<iframe src=\"a.html\" name=\"f\" id=\"xiframe\" style=\"color:red;height:50%;width:80%;"
            "vertical-align:bottom;float:right;border: 1px solid;overflow:scroll\" data-x=\"1\" scrolling=\"yes\">"
            "</iframe>");
}

// The text holds an encoded line break, expected as <br>, and an entity without its semicolon,
// expected as a comma. No & is added after the keys, so callers end theirs with one.
std::string Marquee(const std::string& keys) {
  return "%MARQUEE&type=PLUGIN&<CODE>Line%201%0D%0ALine%202&#44%20more</CODE><events></events>&" + keys + "%";
}

// The marquee as HTML5 has it: a box whose text the page's rules move, at
// the old element's speed, in its direction, as often as it ran.
TEST(MarqueeWidget, BoxMotionStyleAndBackground) {
  // The cases put their own keys in front of this list, and the first entry of a key wins;
  // height=-50 before height=-100 therefore gives 50%.
  const std::string base =
      "behavior=scroll&direction=left&loop=-1&height=-100&width=-100&scamount=6&scdelay=85&"
      "truespeed=60&bordersize=0&usefont=FALSE&bgcolor=none&bgimage=&";
  // Sizes of -100 write no style at all, and the endless loop adds no iteration count.
  EXPECT_EQ(
      GenerateMarqueePlugin(Marquee(base)),
      "<div class=\"vlm-marquee\" style=\"\"><span style=\"animation-name:vlm-marquee-left;animation-duration:11s;\">"
      "Line 1<br>Line 2, more</span></div>");
  struct Case {
    const char* name;
    std::string keys, part;
    bool present;
  };
  // Negative sizes are percentages and positive ones pixels: -50 gives 50% and 120 gives 120px.
  // Vertical motion needs a real height, so 100px is used when only the full percentage is set,
  // and the height is repeated as a custom property. Doubling scamount from 6 to 12 cuts the 11
  // seconds to 5. A slide runs once and stays at its end even though loop is -1. Double quotes in
  // a font name become single ones, since the style attribute is delimited by double quotes.
  const Case cases[] = {
      {"height in percent", "height=-50&", "style=\"height:50%;\"", true},
      {"width in pixels", "width=120&", "style=\"width:120px;\"", true},
      {"up has a height to move in", "direction=up&", "style=\"height:100px;--vlm-marquee-height:100px;\"", true},
      {"down, in its own height", "direction=down&height=80&", "--vlm-marquee-height:80px;", true},
      {"right", "direction=right&", "animation-name:vlm-marquee-right;", true},
      {"three times, faster", "loop=3&scamount=12&", "animation-duration:5s;animation-iteration-count:3;", true},
      {"alternate", "behavior=alternate&", "animation-direction:alternate;", true},
      {"slide stops at its end", "behavior=slide&direction=up&",
       "animation-name:vlm-slide-up;animation-duration:11s;animation-iteration-count:1;animation-fill-mode:forwards;",
       true},
      {"spaces", "vspace=4&hspace=8&", "margin:4px 8px;", true},
      {"border style none", "bordersize=2&borderstyle=none&bordercolor=ff0000&", "border", false},
      {"border", "bordersize=2&borderstyle=solid&bordercolor=ff0000&", "border: 2px solid #ff0000;", true},
      {"font with quotes",
       "usefont=TRUE&font=%22Courier%20New%22%2C%20monospace&fontsize=9&lineheight=100&"
       "fontvariant=small-caps&fontbold=TRUE&fontcolor=00ff00&fontspacing=0&",
       "font: small-caps bold 9px 'Courier New', monospace;color:#00ff00;\"", true},
      {"background colour", "bgcolor=ffeecc&", "<div style=\"background: #ffeecc\"><div class=\"vlm-marquee\"", true},
  };
  for (const Case& c : cases) {
    const std::string html = GenerateMarqueePlugin(Marquee(c.keys + base));
    // One case expects its text to be absent: a border style of none must leave no border rule
    // although a width is set.
    EXPECT_EQ(Contains(html, c.part), c.present) << c.name << "\n" << html;
    EXPECT_FALSE(Contains(html, "<marquee")) << c.name;
    ExpectWellFormed(html);
  }
  // Every motion a marquee names has its keyframes.
  for (const char* motion : {"marquee-left", "marquee-right", "marquee-up", "marquee-down", "slide-left", "slide-right",
                             "slide-up", "slide-down"})
    EXPECT_TRUE(Contains(MarqueeCss(), std::string("@keyframes vlm-") + motion + "{")) << motion;
  // Events that bring a style of their own keep one style attribute; the
  // old element's stop and start pause and run the text.
  const std::string events =
      "%MARQUEE&type=PLUGIN&<CODE>x</CODE><events>style%3D%22color%3Ared%22%20onmouseover%3D%22this.stop()%22"
      "</events>&alignment=center&" +
      base + "%";
  // The style from the events is joined behind the generated one, and the call to stop() becomes
  // the class that halts the text.
  EXPECT_TRUE(
      GenerateMarqueePlugin(events).starts_with("<div class=\"vlm-marquee\" style=\"text-align:center; color:red\" "
                                                "onmouseover=\"this.classList.add('stopped')\">"))
      << GenerateMarqueePlugin(events);
}

// Entries go in as plain tags here; the last check of this group uses the encoded form.
std::string Sitemap(const std::string& entries) {
  return "%SITEMAP&type=PLUGIN&ImageName=sitemap.jpg&<params>" + entries + "</params>&%";
}

TEST(SitemapWidget, CssOfTheTypes) {
  // Left empty, because the types in this table need no template.
  const TemplateLookup lookup;
  struct Case {
    const char* name;
    std::string entries, css;
  };
  // smap_columns is one less than the number of columns: 2 means three columns and brings the cell
  // padding, 1 means two and brings none. Type 5 swaps the two styles, so the page style red lands
  // on span and the category style blue on a; the site map has them the other way round. Types 3
  // and 7 write no CSS.
  const Case cases[] = {
      {"new widget", "", "#sitemap{display:inline;}\r\n"},
      {"three columns", "<smap_columns>2</smap_columns>",
       "#sitemap{display:inline;}\r\n#sitemap td{padding-right:10px;}"},
      {"two columns", "<smap_columns>1</smap_columns>", "#sitemap{display:inline;}\r\n"},
      {"menu map swaps the styles",
       "<smap_type>5</smap_type><smap_pagestyle>color:red</smap_pagestyle><smap_catstyle>color:blue</smap_catstyle>",
       "#sitemap{display:inline;}\r\n#sitemap a{color:blue}#sitemap span{color:red}\r\n"},
      {"site map styles", "<smap_pagestyle>color:red</smap_pagestyle><smap_catstyle>color:blue</smap_catstyle>",
       "#sitemap{display:inline;}\r\n#sitemap a{color:red}\r\n#sitemap span{color:blue}"},
      {"breadcrumb", "<smap_type>7</smap_type>", ""},
      {"menu box", "<smap_type>3</smap_type>", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SitemapCss(ReadSitemapSettings(Sitemap(c.entries)), lookup), c.css) << c.name;

  // The footer map's CSS comes from the shipped template, with both styles in it.
  for (const char* style : {"v4", "v5"}) {
    // Type 8 needs a lookup with real folders. The category style must end up in the column's span
    // rule and the page style in its link rule, each at the end of the rule.
    const std::string css =
        SitemapCss(ReadSitemapSettings(Sitemap("<smap_type>8</smap_type><smap_pagestyle>color:red</smap_pagestyle>"
                                               "<smap_catstyle>color:blue</smap_catstyle>")),
                   ShippedLookup(style));
    EXPECT_TRUE(Contains(css, ".colsitemap_col span{display:block;margin-bottom:4px;font-weight:bold;color:blue}"))
        << style << css;
    EXPECT_TRUE(Contains(css, ".colsitemap_col a{display:block;padding:2px 0;color:red}")) << style << css;
  }
}

TEST(SitemapWidget, OutputDivs) {
  // The breadcrumb has its own id, bread, instead of sitemap, and works with a null second
  // argument.
  const SitemapWidgetOutput bread = GenerateSitemapPlugin(Sitemap("<smap_type>7</smap_type>"), nullptr, {});
  EXPECT_TRUE(bread.html.starts_with("<div id=\"bread\">")) << bread.html;
  EXPECT_EQ(bread.css, "");
  // Without a page language the menu box stays a macro.
  EXPECT_EQ(GenerateSitemapPlugin(Sitemap("<smap_type>3</smap_type>"), nullptr, {}).html,
            "<div id=\"sitemap\">%MENU-COMBOBOX%</div>");
  // Settings arrive URL-encoded inside the marker.
  EXPECT_EQ(ReadSitemapSettings("%SITEMAP&<params>%3Csmap_type%3E6%3C%2Fsmap_type%3E</params>&%").type, 6);
}

}  // namespace
}  // namespace vlm
