// Slideshows of a built page: the shared script installed and linked, the
// single-slide links of the default and of numbered slideshows turned into
// script calls with one block of Slide arrays, checked with tidy and run in
// a JavaScript engine.
#include "plugins/core/slideshows/script_slideshows.h"
#include "plugins/core/slideshows/image_list_slideshows.h"
#include "plugins/core/slideshows/map_slideshows.h"

#include <gtest/gtest.h>

#include <QJSEngine>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/tests/script_engine_app.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Runs small made-up pages through the slideshow builders and checks the results by text search,
// by tidy and by running the generated script in a QJSEngine. SlidesPage puts a body under this
// head, whose scripts comments mark where generated blocks go, and SlideLink writes one unexpanded
// slide link. RunSlidesScript loads the shipped slideshow2.js and then the page's own block into
// an engine, and the test reads the resulting globals from that same engine.
// EnsureScriptApplication has to come before the engine is created.
const char* const kSlidesPageHead =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Slides</title>\n"
    "<!--scripts-->\n<!--endscripts-->\n</head><body>\n";

// Adds the closing bracket and quote itself, so data starts with its [slide...] marker and leaves
// the last bracket off: openContainer(0) with [slide]'p.jpg',1,1,'x' gives
// openContainer(0)[slide]'p.jpg',1,1,'x']. A plain double quote in data would end the onclick
// attribute, which is why a caption here writes %22.
std::string SlideLink(const std::string& call, const std::string& data, const std::string& picture) {
  return "<a href=\"javascript:void(0)\" onclick=\"" + call + data + "]\"><img src=\"" + picture + "\" alt=\"\"></a>\n";
}

std::string SlidesPage(const std::string& body) { return kSlidesPageHead + body + "</body></html>\n"; }

// The page's script block run after the shared script, with a ready() that
// runs at once; "" when it ran, else the error.
std::string RunSlidesScript(QJSEngine& engine, const std::string& page) {
  const std::string shared =
      testing::ReadFileBytes(std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/slideshow2.js");
  // The tag is matched up to its closing bracket, so a script tag that also has a src attribute is
  // not taken for the page's own block.
  const std::string block = ExtractBetween(page, "<script type=\"text/javascript\">", "</script>");
  // The engine has no browser objects, so the few the scripts need are stubbed. ready() calls its
  // function at once, so the slideshow objects exist as soon as evaluate returns; setTimeout only
  // stores its first argument, so no slideshow starts and a test can look at what was scheduled.
  // %ROOT% is not valid JavaScript and has to be replaced by a number first.
  const std::string script =
      "var document = {getElementsByName: function () { return []; },"
      " getElementById: function () { return null; }};"
      "function $(x) { return {ready: function (f) { f(); }}; }\n"
      "var timers = []; function setTimeout(f, t) { timers.push(f); }\n" +
      shared + "\n" + ReplaceAll(block, "%ROOT%", "1");
  // evaluate hands a thrown error back as its value and raises no C++ exception, so the value must
  // be asked.
  const QJSValue result = engine.evaluate(QString::fromStdString(script));
  return result.isError() ? result.toString().toStdString() : std::string();
}

TEST(ScriptSlideshows, SingleSlideLinksBecomeScriptCalls) {
  // Two slides of the default slideshow, one of slideshow 7 with quotes and an end tag in its
  // caption, and one whose suffix is no number.
  const std::string page = SlidesPage(
      SlideLink("openContainer(0)", "[slide]'../extimages/p_a.jpg?w=1%26h=%3C2',300,400,'Beach'", "a.jpg") +
      SlideLink("openContainer(1)", "[slide]'../extimages/p_b.jpg',200,500,'Dunes'", "b.jpg") +
      SlideLink("openContainer(0)", "[slide_7]'../extimages/p_c.jpg',100,100,'It\\'s, %22odd%22 </script>'", "c.jpg") +
      SlideLink("openContainer(0)", "[slide_x]'javascript:alert(1)',1,1,'x'", "d.jpg"));
  testing::TempFolder project;
  TWebIni settings(project.path(), false, "Slides");
  // Set to false first, so that the check for true below proves the expansion changed it.
  settings.CSS_USEFTTYPE1 = false;
  const std::string built = ExpandSingleSlideLinks(page, &settings);
  SCOPED_TRACE(built);
  // Covers the link with the suffix x as well: its marker may not stay in the page either.
  EXPECT_EQ(built.find("[slide"), std::string::npos);
  EXPECT_NE(built.find("onclick=\"openC(slides0_obj,0)\"><img src=\"a.jpg\""), std::string::npos);
  EXPECT_NE(built.find("onclick=\"openC(slides0_obj,1)\"><img src=\"b.jpg\""), std::string::npos);
  // The index counts within a slideshow and not over the page: the third link is the first slide
  // of slideshow 7 and gets 0.
  EXPECT_NE(built.find("onclick=\"openC(slides7_obj,0)\"><img src=\"c.jpg\""), std::string::npos);
  EXPECT_TRUE(settings.CSS_USEFTTYPE1) << "the default slideshow shows in the container";
  // The sizes grow over the page's slideshows, the numbered one included.
  EXPECT_NE(built.find("slides0_obj = new SlideShow(slides0,300,500,0,%ROOT%);});"), std::string::npos);
  // The only slide of slideshow 7 is 100 by 100, yet it gets the page's largest values: 300 out of
  // 300, 200 and 100, and 500 out of 400, 500 and 100.
  EXPECT_NE(built.find("slides7_obj = new SlideShow(slides7,300,500,7,%ROOT%);});"), std::string::npos);
  // The block ends directly before the endscripts comment. If it is missing, find returns npos,
  // the largest size_t, and the comparison fails too.
  EXPECT_LT(built.find("</script>\r\n<!--endscripts-->"), built.find("</head>"));
  // The quote after the end tag singles out the caption, since the block's real end tag has none
  // behind it.
  EXPECT_EQ(built.find("</script>'"), std::string::npos) << "a caption ends no script";

  const std::string file = project.Write("slides.html", ReplaceAll(built, "%ROOT%", "1"));
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + file + "\"");
  // tidy exits with 1 for warnings and 2 for errors, so warnings are accepted.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;

  testing::EnsureScriptApplication();
  QJSEngine engine;
  // An assertion that stops the test, because the lines below read globals that exist only if the
  // script ran.
  ASSERT_EQ(RunSlidesScript(engine, built), "");
  EXPECT_EQ(engine.evaluate("slides0_obj.slides.length").toInt(), 2);
  EXPECT_EQ(engine.evaluate("slides0[1].image").toString().toStdString(), "../extimages/p_b.jpg");
  EXPECT_EQ(engine.evaluate("slides0[0].image").toString().toStdString(), "../extimages/p_a.jpg?w=1&h=<2")
      << "the link's percent-encoded address, escaped for the script alone";
  // Addresses and captions are treated differently: %26 and %3C in the address above are decoded,
  // while %22 in a caption stays as written. The escaped apostrophe loses its backslash.
  EXPECT_EQ(engine.evaluate("slides7[0].caption").toString().toStdString(), "It's, %22odd%22 </script>");
  EXPECT_EQ(engine.evaluate("slides7_obj.id").toInt(), 7);
}

TEST(ScriptSlideshows, MainViewAndAutorun) {
  // The image named mainview3 shares its number with the slide's marker, and that makes the link
  // open in the main view. The id starting with arun goes with the timer call expected below.
  const std::string page = SlidesPage(
      "<img name=\"mainview3\" id=\"arunmainview3\" src=\"m.jpg\" alt=\"\">\n"
      "<a href=\"javascript:void RunShow(slides3_obj,3);\"><img name=\"startstop3\" src=\"stop.gif\" alt=\"\"></a>\n" +
      SlideLink("openContainer(0)", "[slide_3]'../extimages/p_a.jpg',300,400,'Harbour'", "a.jpg") +
      "<p>%1CAPTION_3%</p>\n");
  testing::TempFolder project;
  TWebIni settings(project.path(), false, "Slides");
  settings.SLIDESHOW_SPEED = 2500;
  const std::string built = ExpandSingleSlideLinks(page, &settings);
  SCOPED_TRACE(built);
  // With a main view on the page the call is openCI, which takes the slideshow's number as a third
  // argument, instead of openC.
  EXPECT_NE(built.find("onclick=\"openCI(slides3_obj,0,3)\""), std::string::npos);
  // The delay is the speed set above. It can be checked only in the text, because the setTimeout
  // stub drops it.
  EXPECT_NE(built.find("setTimeout(\"RunShow(slides3_obj,3)\", 2500);});"), std::string::npos);
  EXPECT_NE(built.find("<p>Harbour</p>"), std::string::npos) << "the first caption fills its placeholder";
  testing::EnsureScriptApplication();
  QJSEngine engine;
  EXPECT_EQ(RunSlidesScript(engine, built), "");
  EXPECT_EQ(engine.evaluate("timers[0]").toString().toStdString(), "RunShow(slides3_obj,3)");
}

TEST(ScriptSlideshows, ScriptsInstalledAndLinkedOnce) {
  testing::TempFolder folder;
  const SlideshowFolders folders{folder / "project/", folder / "template/", VLM_SHIPPED_FOLDER};
  TWebIni settings(folder / "project/", false, "Slides");
  const std::string plain = SlidesPage("<p>No slides</p>\n");
  // A page without slides comes back byte for byte, and the next check shows that no script is
  // installed for it.
  EXPECT_EQ(AddSlideshowScripts(plain, folders, &settings), plain);
  EXPECT_FALSE(folder.Exists("project/web/extimages/scripts/slideshow2.js"));

  const std::string page = SlidesPage(SlideLink("openContainer(0)", "[slide]'p.jpg',1,1,'x'", "a.jpg"));
  std::string linked = AddSlideshowScripts(page, folders, &settings);
  EXPECT_TRUE(folder.Exists("project/web/extimages/scripts/slideshow2.js"));
  EXPECT_TRUE(folder.Exists("project/web/extimages/scripts/slideshow2.css"));
  EXPECT_NE(linked.find("src=\"../extimages/scripts/slideshow2.js\""), std::string::npos);
  // The linker's own output goes in again and must come out unchanged, so building a page twice
  // does not link the script twice.
  EXPECT_EQ(AddSlideshowScripts(linked, folders, &settings), linked) << "linked once";
  // A site that lost its copy gets it again although the shared file is unchanged.
  std::remove((folder / "project/web/extimages/scripts/slideshow2.js").c_str());
  // Only the file copy matters here, so the returned page is ignored.
  AddSlideshowScripts(page, folders, &settings);
  EXPECT_TRUE(folder.Exists("project/web/extimages/scripts/slideshow2.js"));
}

// One entry of an image list as the images plugin writes it.
std::string ListEntry(const std::string& image, int height, int width, const std::string& caption) {
  // Encodes the fields together and adds the bar afterwards, so the bar stays a plain separator
  // between entries. The last field is always empty here.
  return PercentEncode(
             "\"" + image + "\"," + std::to_string(height) + "," + std::to_string(width) + ",\"" + caption + "\",\"\"",
             "_") +
         "|";
}

TEST(ScriptSlideshows, ImageListsAndSlidersExpandFromTheEndOfThePage) {
  const std::string list = ListEntry("../extimages/a.jpg", 300, 400, "Beach &quot;</script>") +
                           ListEntry("../extimages/b.jpg", 320, 380, "Dunes");
  // Slideshow 2 is a plain container link; 5 and 6 are sliders whose SLID value picks the kind, 3
  // giving the nivoSlider call and 12 the fotorama box expected below.
  const std::string page = SlidesPage(
      "<p><a href=\"javascript:void(0)\" onclick=\"openContainer(slides2,0)\"&SLIDEIMAGES=" + list +
      "&autorun=FALSE&usecaption=TRUE&><img src=\"show.jpg\" alt=\"\"></a></p>\n"
      "<p>%1CAPTION_2%</p>\n"
      "<p><a href=\"javascript:void(0)\" onclick=\"mootools(slides5,0)\"&SLIDEIMAGES=" +
      list +
      "&usecaption=TRUE&SLID=3&effect=fade&3D=FALSE&controller=TRUE&vheight=320&vwidth=400&><img name=\"mainview5\" "
      "src=\"m.jpg\" alt=\"\"></a></p>\n"
      "<p><a href=\"javascript:void(0)\" onclick=\"mootools(slides6,0)\"&SLIDEIMAGES=" +
      list + "&usecaption=FALSE&SLID=12&><img name=\"mainview6\" src=\"m.jpg\" alt=\"\"></a></p>\n");
  testing::TempFolder project;
  TWebIni settings(project.path(), false, "Slides");
  const std::string built =
      ExpandImageListSlideshows(page, {false, false, project.path(), VLM_SHIPPED_FOLDER, project / "tpl/"}, &settings);
  SCOPED_TRACE(built);
  EXPECT_EQ(built.find("SLIDEIMAGES"), std::string::npos);
  EXPECT_NE(built.find("onclick=\"openC(slides2_obj,0)\"><img src=\"show.jpg\""), std::string::npos);
  // The largest height and width over the list, taken separately: 320 from the second picture and
  // 400 from the first.
  EXPECT_NE(built.find("slides2_obj = new SlideShow(slides2,320,400);"), std::string::npos);
  EXPECT_NE(built.find("<p>Beach &quot;&lt;/script&gt;</p>"), std::string::npos) << "the first caption, escaped";
  EXPECT_NE(built.find("$(\"#sshow_5\").nivoSlider({effect:'fade'});"), std::string::npos)
      << "arrows and captions on, as the object's parameters say";
  EXPECT_NE(built.find("<div id=\"fotorama_6\" class=\"fotorama\" data-nav=\"thumbs\">"), std::string::npos);
  EXPECT_EQ(built.find("mainview5"), std::string::npos) << "the slider takes the main view's place";
  // The box takes its size from vwidth and vheight, and the style block has to stand inside the
  // head.
  EXPECT_LT(built.find("<style type=\"text/css\">\r\n#sshow_5{width:400px;height:320px;"), built.find("</head>"));
  // The expansion also writes a picture into the project's web folder, so it needs a folder of its
  // own and not just the returned text.
  EXPECT_TRUE(project.Exists("web/images/arrows.png"));

  const std::string file = project.Write("lists.html", built);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + file + "\"");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  testing::EnsureScriptApplication();
  QJSEngine engine;
  ASSERT_EQ(RunSlidesScript(engine, built), "");
  // The script gets the decoded caption with a real quote, while the paragraph on the page keeps
  // it as an entity.
  EXPECT_EQ(engine.evaluate("slides2[0].caption").toString().toStdString(), "Beach \"</script>");
  EXPECT_EQ(engine.evaluate("slides2_obj.slides.length").toInt(), 2);
}

TEST(ScriptSlideshows, CaptionMacrosBecomeTheTemplatesCaptionLayer) {
  testing::TempFolder folder;
  const SlideshowFolders folders{folder / "project/", folder / "template/", VLM_SHIPPED_FOLDER};
  // One macro fills a whole paragraph; the other is in lower case and carries markup characters in
  // its suffix.
  const std::string page =
      SlidesPage(SlideLink("openContainer(0)", "[slide_3]'p.jpg',1,1,'x'", "a.jpg") +
                 "<p class=\"rvps1\">%SLIDESHOWCAPTION_3%</p>\n<td>%slideshowcaption_4\"><x>%</td>\n");
  // The settings pointer may be null on this path.
  const std::string built = AddSlideshowScripts(page, folders, nullptr);
  EXPECT_NE(built.find("<div style=\"text-align:center\" class=\"slidecaption\" id=\"slidecaption_3\"></div>"),
            std::string::npos)
      << built;
  EXPECT_NE(built.find("<td><div class=\"slidecaption\" id=\"slidecaption_4x\"></div></td>"), std::string::npos)
      << "a suffix stays one plain name";
  // Searched without regard to case, since one of the two macros was written in lower case.
  EXPECT_EQ(FindAsciiNoCase(built, "%SLIDESHOWCAPTION"), std::string::npos);
}

TEST(ScriptSlideshows, ImageMapAreasOpenTheirSlides) {
  // The two areas give their sizes in different ways: the first as 400,300 among openpic's
  // arguments, the second as a width=500,height=200 string. The second map's slideshow name has no
  // number.
  const std::string page = SlidesPage(
      "<img src=\"m.jpg\" usemap=\"#m1\" name=\"mainview4\" alt=\"\">\n"
      "<map name=\"m1\" SLIDESHOWNAME=\"slides4\">"
      "<area href=\"../p.html\" onclick=\"javascript:openpic('Harbour \\'&amp;\\' "
      "</script>','../extimages/a.jpg',0,0,0,0,0,0,0,400,300,0,0);\" shape=\"rect\" coords=\"0,0,9,9\" alt=\"\">"
      "<area shape=\"rect\" coords=\"9,9,19,19\" href=\"../q.html\" onclick=\"javascript:openpic('Dunes',"
      "'javascript:alert(1)','width=500,height=200');\" alt=\"\"></map>\n<p>%1CAPTION_4%</p>\n"
      "<map name=\"m2\" SLIDESHOWNAME=\"slidesX\"><area href=\"../r.html\" alt=\"\"></map>\n");
  testing::TempFolder project;
  TWebIni settings(project.path(), false, "Slides");
  const std::string built = BuildMapSlideshows(page, &settings);
  SCOPED_TRACE(built);
  EXPECT_EQ(built.find("SLIDESHOWNAME"), std::string::npos);
  // The area's own href is gone and the call stands in its place; it is openCI because the page
  // has an image named mainview4.
  EXPECT_NE(built.find("<area onclick=\"openCI(slides4_obj,0,4)\" shape="), std::string::npos);
  EXPECT_EQ(built.find("../p.html"), std::string::npos);
  EXPECT_NE(built.find("<area href=\"../r.html\""), std::string::npos) << "a map the script cannot name stays";
  // Height comes first here: 300 is the larger of 300 and 200, and 500 the larger of 400 and 500.
  EXPECT_NE(built.find("slides4_obj = new SlideShow(slides4,300,500);"), std::string::npos);
  // The caption is escaped as plain text, so the ampersand of its &amp; is escaped once more.
  EXPECT_NE(built.find("<p>Harbour &#39;&amp;amp;&#39; &lt;/script&gt;</p>"), std::string::npos);

  const std::string file = project.Write("maps.html", built);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + file + "\"");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  testing::EnsureScriptApplication();
  QJSEngine engine;
  // The block is wrapped in HTML comment marks, which are taken out so that the engine gets plain
  // statements.
  ASSERT_EQ(RunSlidesScript(engine, ReplaceAll(ReplaceAll(built, "<!--//", ""), "//-->", "")), "");
  // The entity stays as written in the script's caption, unlike the &quot; of an image list, which
  // is decoded.
  EXPECT_EQ(engine.evaluate("slides4[0].caption").toString().toStdString(), "Harbour '&amp;' </script>");
  // A script address is not taken as a picture; # stands in for it, so the slide keeps its place
  // in the array.
  EXPECT_EQ(engine.evaluate("slides4[1].image").toString().toStdString(), "#");
}

TEST(ScriptSlideshows, OpenContainerSlideIds) {
  struct Case {
    const char* text;
    int id;
  };
  // The number comes from the slide marker and not from the call's argument, so openContainer(2)
  // with slide_7 gives 7. A marker without a usable number gives -1, and a text without the call
  // gives 0. The call's name matches in either case.
  const Case cases[] = {{"openContainer(2)[slide_7]'a',1,1,'b']", 7},
                        {"openContainer(2)[slide]'a',1,1,'b']", -1},
                        {"no call here", 0},
                        {"OPENCONTAINER(0)[slide_x]", -1}};
  for (const Case& c : cases) EXPECT_EQ(GetOpenContainerSlide(c.text), c.id) << c.text;
}

}  // namespace
}  // namespace vlm
