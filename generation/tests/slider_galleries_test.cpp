// The slider galleries built in place of their anchors: the nivo slider, the
// 3D slider and the gallery strip, their items, CSS and start scripts, on a
// small page checked with tidy, the scripts parsed by a JavaScript engine,
// and the slider scripts the build copies parsed as well.
#include "generation/core/sliders/slider_builders.h"

#include <gtest/gtest.h>

#include <QJSEngine>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/sliders/slicebox_script.h"
#include "imaging/core/canvas/font_system.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// The builders look for exactly this text in the page. The 4 in slides4_obj is the slider number
// that Build passes along with it.
const std::string kAnchor =
    "<a href=\"javascript:void(0)\" onclick=\"openC(slides4_obj,0)\" style=\"float:left;\"><img name=\"mainview4\" "
    "src=\"m.jpg\" alt=\"\"></a>";

// Writes one item of a slider list, with the height before the width. The link is encoded twice,
// first alone and then with the whole item, so a reader has to decode it twice. The bar that ends
// the item is added after the encoding and stays a plain bar.
std::string Entry(const std::string& image, int height, int width, const std::string& caption,
                  const std::string& link = "") {
  return PercentEncode("\"" + image + "\"," + std::to_string(height) + "," + std::to_string(width) + ",\"" + caption +
                           "\",\"" + PercentEncode(link, "") + "\"",
                       "_") +
         "|";
}

// Wraps a fragment in a complete document, since tidy would otherwise complain about the missing
// frame and not about the slider. The collected CSS goes into the head, apart from the markup.
std::string Page(const std::string& body, const std::string& css = "") {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Sliders</title>\n"
         "<script type=\"text/javascript\" src=\"jquery.js\"></script>\n"
         "<style type=\"text/css\">\n" +
         css + "\n</style>\n</head><body>\n<div>" + body + "</div>\n</body></html>\n";
}

// Counts matches that do not overlap, as the search goes on behind each match. The part must not
// be empty: an empty text is found at the same place again and the loop would not end.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The JavaScript engine wants an application object; the one the picture
// tests of this suite need serves it too.
void EnsureScriptApplication() { EnsureFontSystem(); }

// "" when Code parses as a function body, else the engine's error.
std::string ScriptSyntaxError(const std::string& code) {
  // The application object must exist before the engine is created.
  EnsureScriptApplication();
  QJSEngine engine;
  // The code is handed over as a value, not pasted into the script, so its quotes and line breaks
  // need no escaping. The Function constructor then parses it without running it, which is why
  // jQuery is not needed.
  engine.globalObject().setProperty("code", QString::fromStdString(code));
  const QJSValue result = engine.evaluate("new Function(code)");
  return result.isError() ? result.toString().toStdString() : std::string();
}

// Every inline script of the page parses.
void ExpectScriptsParse(const std::string& page) {
  // Only tags written exactly like this match, so scripts loaded through a src attribute are
  // passed over. Searching on from one character further finds the next tag.
  for (size_t at = page.find("<script type=\"text/javascript\">"); at != std::string::npos;
       at = page.find("<script type=\"text/javascript\">", at + 1)) {
    const std::string body = ExtractBetween(page.substr(at), "<script type=\"text/javascript\">", "</script>");
    EXPECT_EQ(ScriptSyntaxError(body), "") << body;
  }
}

void ExpectTidy(const testing::TempFolder& folder, const std::string& page) {
  const std::string file = folder.Write("slider.html", page);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + file + "\"");
  // tidy ends with 1 for warnings and 2 for errors, so warnings are let through.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output << page;
}

std::string ShippedSliceboxScript() {
  // The start script is one section of the shipped ini file, from its heading to the next [END].
  return ExtractBetween(testing::ReadFileBytes(std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/site.ini"),
                        "[SLICEBOX_JS]", "[END]");
}

struct Built {
  std::string page;
  SliderCollector out;
};

// Builds one slider of the given kind on a small page, with a new collector each time so that
// counts and CSS do not carry over. A kind other than the three leaves the page empty.
Built Build(const std::string& kind, const std::string& list, bool captions, const std::string& project = "") {
  SliderObject object{kAnchor, list, "", "4", captions};
  Built built;
  SliderContext context{project, std::string(VLM_SHIPPED_FOLDER), ShippedSliceboxScript(), false};
  // The two paragraphs around the anchor show whether only the anchor was replaced.
  const std::string page = "<p>before</p>" + kAnchor + "<p>after</p>";
  if (kind == "nivo") built.page = BuildNivoSlider(page, object, built.out, context);
  if (kind == "3d") built.page = BuildSliceboxSlider(page, object, built.out, context);
  if (kind == "gallery") built.page = BuildFotoramaGallery(page, object, built.out);
  return built;
}

// Each case starts from the project's default output (HTML5, not XHTML).
class SliderGalleries : public ::testing::Test {
 protected:
  void SetUp() override { projectOutputValues() = ProjectOutputValues{}; }
  void TearDown() override { projectOutputValues() = ProjectOutputValues{}; }
};

// An item meant to break out of its place: a caption with quotes, a comma, a closing script tag
// and an apostrophe, and a link that is a script. The tilde splits the caption, so "it's" is its
// second part.
const std::string kHostile =
    Entry("../extimages/b.jpg", 200, 500, "Say &quot;hi&quot;, </script><b>x</b>~it's", "javascript:alert(1)");

TEST_F(SliderGalleries, EachKindReplacesItsAnchorWithSafeMarkupAndScript) {
  struct Case {
    const char* kind;
    std::string params;
    std::vector<std::string> present;
  };
  const std::string list =
      Entry("../extimages/a.jpg", 300, 400, "Beach~Sunny day", "http://example.com/a?b=1&c=2") + kHostile;
  // The parameters follow the items in the same string, each after an "&". The caption
  // "Beach~Sunny day" shows how the kinds differ: nivo writes it whole as title and its second
  // part as alt, the 3D slider puts the parts into two divs, and the gallery uses Beach as caption
  // and the rest in a span.
  const std::vector<Case> cases = {
      {"nivo",
       "&controller=TRUE&navbullets=bullets1&efdur=700&sldur=5000&effect=fold&vwidth=400&vheight=300&cappos=1",
       {"<div id=\"wrapsshow_4\"><div id=\"sshow_4\"><a href=\"http://example.com/a?b=1&amp;c=2\" alt=\"\" "
        "target=\"_blank\"><img src=\"../extimages/a.jpg\" title=\"Beach~Sunny day\" alt=\"Sunny day\"></a>",
        "$(\"#sshow_4\").nivoSlider({effect:'fold',animSpeed:700,pauseTime:5000,controlNav:true,"
        "controlNavThumbsFromRel:true});",
        "<a href=\"#\" alt=\"\" target=\"_blank\"><img src=\"../extimages/b.jpg\"",
        "alt=\"it&#39;s\" style=\"display:none\""}},
      {"3d",
       "&controller=TRUE&navbullets=bullets2&sldur=3000&efdur=500",
       {"<div id=\"wrapsshow_4\"><ul id=\"sb-slider\" class=\"sb-slider\"><li><a "
        "href=\"http://example.com/a?b=1&amp;c=2\"",
        "<div class=\"sb-description\"><div class=\"s_title\">Beach</div><div class=\"s_slogan\">Sunny day</div></div>",
        "<a class=\"nav-arrows-prev\">Prev</a>", "<span class=\"active\"></span>", ",interval:3000"}},
      {"gallery",
       "&controller=TRUE&autoplay=true&tsize=80&vwidth=400",
       {"<div id=\"fotorama_4\" class=\"fotorama\" data-nav=\"thumbs\" data-arrows=\"true\" data-autoplay=\"true\" "
        "data-thumbwidth=\"80\" data-thumbheight=\"80\" data-width=\"400\">",
        "<div data-img=\"../extimages/a.jpg\" alt=\"Beach\" data-caption=\"Beach\"><a "
        "href=\"http://example.com/a?b=1&amp;c=2\" "
        "alt=\"\" target=\"_blank\"></a><span>Sunny day</span></div>"}},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Built built = Build(c.kind, list + c.params, true);
    EXPECT_EQ(built.page.find(kAnchor), std::string::npos);
    // rfind from position 0 can match only at the start, so this checks that the page still begins
    // with the paragraph.
    EXPECT_EQ(built.page.rfind("<p>before</p>", 0), 0u) << built.page;
    for (const std::string& part : c.present)
      EXPECT_NE(built.page.find(part), std::string::npos) << part << "\n" << built.page;
    EXPECT_EQ(built.out.slideCount, 2);
    EXPECT_EQ(built.page.find("</script><b>"), std::string::npos) << "a caption ends no script";
    // The link is dropped but its image stays: nivo is expected to write href="#" for it.
    EXPECT_EQ(built.page.find("javascript:alert"), std::string::npos);
    // The quotes, already entities in the list, are not escaped a second time, while the tags are
    // escaped.
    EXPECT_NE(built.page.find("Say &quot;hi&quot;, &lt;/script&gt;&lt;b&gt;x&lt;/b&gt;"), std::string::npos)
        << built.page;
    // A caption that ended a string or script early would show up here as a syntax error.
    ExpectScriptsParse(built.page);
    ExpectTidy(folder, Page(built.page, built.out.css));
  }
}

TEST_F(SliderGalleries, NivoOptionsAndRulesFollowTheParameters) {
  const std::string list = Entry("../extimages/a.jpg", 300, 400, "A") + Entry("../extimages/b.jpg", 310, 420, "B");
  // The defaults write an empty option object.
  const Built plain =
      Build("nivo", list + "&efdur=1000&sldur=3900&effect=random&controller=TRUE&pauseOnHover=TRUE", true);
  EXPECT_NE(plain.page.find(".nivoSlider({});"), std::string::npos) << plain.page;
  // Durations that are no numbers are left out rather than written empty.
  const Built absent = Build("nivo", list + "&efdur=&sldur=x);alert(1&effect=evil'", true);
  // The effect name with a quote is left out as well. Without the controller parameter the arrows
  // are switched off, so this is the one option written.
  EXPECT_NE(absent.page.find(".nivoSlider({directionNav:false});"), std::string::npos) << absent.page;

  // The builder copies its pictures into this folder, where the checks look for them.
  testing::TempFolder project;
  const Built thumbs =
      Build("nivo", list + "&controlNavThumbs=true&navbullets=bullets1&cappos=-1&capheight=40px", true, project.path());
  EXPECT_EQ(thumbs.out.css.find(".nivo-controlNav a{background"), std::string::npos) << "thumbnails replace bullets";
  // This must be checked before the next build, which copies bullets1.png into the same folder.
  EXPECT_FALSE(IsFile(project / "web/extimages/bullets1.png"));
  // The doubled semicolon is part of the expected text; CSS skips the empty declaration.
  EXPECT_NE(thumbs.out.css.find("#wrapsshow_4 .nivo-caption{padding: 4px;position:absolute;height:40px;;width:100%"),
            std::string::npos)
      << thumbs.out.css;
  EXPECT_NE(thumbs.out.css.find("#wrapsshow_4 .nivo-control img{width:60px;"), std::string::npos);
  EXPECT_NE(thumbs.page.find("data-thumb=\"../extimages/b.jpg\""), std::string::npos);

  const Built bullets = Build("nivo", list + "&navbullets=bullets1&controller=TRUE", false, project.path());
  EXPECT_NE(bullets.out.css.find("margin-right:-20px;"), std::string::npos) << bullets.out.css;
  // With bullets and controller on, both pictures are copied into the project: the bullets into
  // extimages and the arrows into images.
  EXPECT_TRUE(IsFile(project / "web/extimages/bullets1.png"));
  EXPECT_TRUE(IsFile(project / "web/images/arrows.png"));
  EXPECT_NE(bullets.out.css.find("#wrapsshow_4{background:url(../extimages/scripts/loader.gif) no-repeat center;"
                                 "margin-right:5px;float:left;margin-bottom:0px;position:relative;}"),
            std::string::npos)
      << bullets.out.css;
  // Captions are off in this build, and the script is told so.
  EXPECT_NE(bullets.page.find("hideCap:true"), std::string::npos);
}

TEST_F(SliderGalleries, PageWideRulesOnceAndPerSliderRulesEachTime) {
  const std::string list = Entry("../extimages/a.jpg", 300, 400, "A") + "&controller=TRUE&cappos=1";
  // One collector serves both sliders, as on a page with two of them; it is what lets the second
  // build know which rules are already there.
  SliderCollector out;
  SliderContext context{"", "", ShippedSliceboxScript(), false};
  std::string page = kAnchor + ReplaceAll(kAnchor, "slides4", "slides5");
  // The number and the anchor change together: slider 5 needs the anchor that names slides5.
  for (const char* n : {"4", "5"}) {
    const std::string anchor = std::string(n) == "4" ? kAnchor : ReplaceAll(kAnchor, "slides4", "slides5");
    page = BuildNivoSlider(page, {anchor, list, "", n, true}, out, context);
  }
  // First and last find agree, so the second slider did not add the rule again.
  EXPECT_EQ(out.css.find(".nivo-directionNav a{"), out.css.rfind(".nivo-directionNav a{"));
  EXPECT_EQ(out.css.find(".nivo-caption a{"), out.css.rfind(".nivo-caption a{"));
  EXPECT_NE(page.find("sshow_5"), std::string::npos);
  SliderCollector out3d;
  // Two copies of the same anchor, one for each of the two builds.
  std::string page3d = kAnchor + "|" + kAnchor;
  page3d = BuildSliceboxSlider(page3d, {kAnchor, list, "", "4", false}, out3d, context);
  page3d = BuildSliceboxSlider(page3d, {kAnchor, list, "", "6", false}, out3d, context);
  // Here first and last find must differ: the arrow rule of the 3D slider is written again for the
  // second slider.
  EXPECT_NE(out3d.css.find(".nav-arrows a{"), out3d.css.rfind(".nav-arrows a{"));
  // A page without the anchor comes back unchanged, and so does one whose slider number is not
  // purely digits, such as 4x.
  EXPECT_EQ(BuildNivoSlider("<p></p>", {kAnchor, list, "", "4", true}, out, context), "<p></p>");
  EXPECT_EQ(BuildNivoSlider(kAnchor, {kAnchor, list, "", "4x", true}, out, context), kAnchor);
}

TEST_F(SliderGalleries, ListEdgesAndXhtml) {
  // An empty entry writes no item but keeps its bullet place.
  const std::string list =
      Entry("../extimages/a.jpg", 300, 400, "A") + "|" + Entry("../extimages/c.jpg", 100, 100, "C");
  const Built slicebox = Build("3d", list + "&navbullets=bullets1", false);
  // The list holds A, an empty entry and C: two items are written, but three bullets, so a
  // bullet's position still matches its entry's place in the list.
  EXPECT_EQ(Occurrences(slicebox.page, "<li>"), 2);
  EXPECT_EQ(Occurrences(slicebox.page, "<span"), 3) << slicebox.page;

  const Built small = Build("gallery", list + "&tsize=64", false);
  // A size of 64 writes no thumbnail attributes, while 80 in the test above writes both.
  EXPECT_EQ(small.page.find("data-thumbwidth"), std::string::npos);
  EXPECT_NE(small.page.find("<img src=\"../extimages/c.jpg\" title=\"C\" alt=\"C\" style=\"display:none\">"),
            std::string::npos)
      << small.page;

  projectOutputValues().htmlOutput = "XHTML";
  const Built xhtml = Build("nivo", list, false);
  projectOutputValues() = ProjectOutputValues{};
  // One closed image tag for each entry that is not empty, so two for the three places.
  EXPECT_EQ(Occurrences(xhtml.page, " />"), 2) << xhtml.page;
}

TEST_F(SliderGalleries, SliceboxStartScriptKeepsTheChosenBlocks) {
  const std::string script = "a<arrows>A</arrows>b<bullets>B</bullets>c<captions>C</captions>d<thumbs>T";
  // Arrows and bullets are chosen and keep their text without the tags, while captions go
  // entirely. The thumbs block has no end tag, so everything from it on is dropped, %OPTIONS%
  // included: aA, bB, c and d remain.
  EXPECT_EQ(BuildSliceboxScript(script + "%OPTIONS%", 4000, 500, {.arrows = true, .bullets = true}), "aAbBcd");
  EXPECT_EQ(BuildSliceboxScript("x%OPTIONS%", 3000, 800, {}), "x,interval:3000,speed:800");
  // Values that are not positive write no option, so the placeholder just disappears.
  EXPECT_EQ(BuildSliceboxScript("x%OPTIONS%", 0, -1, {}), "x");
  // Called with false, the function keeps the block's text and removes only the tag, which gives
  // dT. The first check above shows the other case, where only d is left.
  EXPECT_EQ(ApplyOptionalBlock(false, "thumbs", "d<thumbs>T"), "dT");
}

TEST_F(SliderGalleries, TheShippedSliderScriptsParse) {
  const std::string shared = std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/";
  for (const char* script : {"vlm_slider.js", "jquery.slicebox.js", "vlm_gallery.js"}) {
    SCOPED_TRACE(script);
    const std::string text = testing::ReadFileBytes(shared + script);
    // An empty text would parse without error, so a file that could not be read has to be caught
    // first.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(ScriptSyntaxError(text), "");
  }
  // All four blocks are chosen, so each piece of the shipped script is parsed. The script tags are
  // cut off first, because the engine takes only JavaScript.
  const std::string start = ShippedSliceboxScript();
  EXPECT_EQ(
      ScriptSyntaxError(ExtractBetween(
          BuildSliceboxScript(start, 3000, 600, {.arrows = true, .thumbs = true, .captions = true, .bullets = true}),
          "<script type=\"text/javascript\">", "</script>")),
      "");
}

}  // namespace
}  // namespace vlm
