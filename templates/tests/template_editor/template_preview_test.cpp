// The template editor's two previews and what their cogs choose: the frame
// with a cog beside every editable part, the administration sample, each
// cog's action resolved to the rule, text style or element block it edits,
// text style and administration rules written back, and elements placed by
// dragging or the arrow buttons.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/styles/google_fonts.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/css_rules/text_style_rules.h"
#include "templates/core/template_editor/admin_preview.h"
#include "templates/core/template_editor/element_positions.h"
#include "templates/core/template_editor/element_selection.h"
#include "templates/core/template_editor/elements_preview.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

// A test changes `sources` or `settings` first and builds afterwards, because the builders take
// both at the call and hand back finished html and css. SetUp leaves a plain kind of template,
// with no button HTML and three switches off, so a test about another kind turns on the switches
// it needs.
class TemplateEditorPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    box.OpenDemo();
    // The settings are taken after the demo is opened, so the switches set below cannot be
    // overwritten by the opening. The fixture does not own the pointer and must not delete it.
    settings = WebIni();
    settings->BTN_HTML.clear();
    settings->TEMPLATEXM3 = false;
    settings->WEBTEMPLATE_ART = false;
    settings->USETEXTPHEADERS = false;
    // This frame has a menu macro but no %SUBMENU%, and the first test still expects a .smenu cog
    // in the page. The area macro sits inside an HTML comment, and its first argument, side, is
    // the name the page has to show.
    sources.frame =
        "<html><head><link href=\"styles.css\" rel=\"stylesheet\"><link href=\"textstyles.css\" rel=\"stylesheet\">"
        "</head><body><div id=\"banner\"><img src=%IMAGE:BANNER%></div>%LEVEL1MENU%<div id=\"xm1\">%PAGE%</div>"
        "<!--%area(side,200px,80)%--></body></html>";
    // The min-height is there to be changed: the preview's sheet must carry #xm1{height:400px;} in
    // its place.
    sources.css = "body{color:#000}\r\n#xm1{min-height:400px;}\r\n";
    sources.pageHeader = "<div class=\"pageheader\"><h1>Pageheader</h1></div>";
    sources.buttonImage = "btn_button.gif";
    sources.blockSections = {"<div>%TopicName%</div>%TopicBody%", "%NewsName%%NewsBody%", "%SubmenuName%%SubmenuBody%"};
    sources.bannerImage = "images/headline.jpg";
    sources.level1Menu =
        "<!--mmenu--><ul id=\"mmenu\"><li><a class=\"mmenu\" href=\"#\">Home</a></li></ul><!--/mmenu-->";
    sources.editorHead = "<script>function lc(s){}</script>";
    sources.charsetName = "UTF-8";
    // The tag in the name shows whether the name reaches the page as text or as markup.
    sources.siteName = "A <b> site";
    // The stamp ends up behind the sheet's address, as in stylesnf.css?d=20261216.
    sources.stamp = "20261216";
  }
  // The selector each cog of the page asks for, in page order.
  static std::vector<std::string> CogSelectors(const std::string& html) {
    std::vector<std::string> found;
    // The four characters of lc(' are skipped and the text up to the next ') is taken. With
    // lc('body') at 10 the closing quote is at 18, so 18 - 10 - 4 = 4 characters are copied. The
    // search goes on from at + 1, so two cogs standing close together are both found.
    for (size_t at = html.find("lc('"); at != std::string::npos; at = html.find("lc('", at + 1))
      found.push_back(html.substr(at + 4, html.find("')", at) - at - 4));
    return found;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  testing::TemplateStoreSandbox box;
  // Null until SetUp has run.
  TWebIni* settings = nullptr;
  ElementsPreviewSources sources;
};

TEST_F(TemplateEditorPreview, EveryEditablePartOfTheFrameGetsItsCog) {
  const PreviewFiles files = BuildElementsPreview(*settings, sources);
  const std::vector<std::string> cogs = CogSelectors(files.html);
  // Presence is checked, not order or number, so further cogs in the page do not fail the test.
  // The comparison is with the whole selector: tstyle_.input1 does not count as .input1, which
  // belongs to the other kind of template tested next.
  for (const char* selector : {"body", "editbanner", ".mmenu", ".smenu", "xm1", "xm2", "edel_1", "tstyle_.input1",
                               "tstyle_.input1[type=button],.input1[type=submit]", "edel_0", "tstyle_topicheader",
                               "tstyle_newsheader", "tstyle_submenuseader"})
    EXPECT_NE(std::find(cogs.begin(), cogs.end(), selector), cogs.end()) << selector;
  EXPECT_TRUE(Contains(files.html, "<li><input id=\"mmenus\"")) << "a list menu gets its cogs as items";
  EXPECT_TRUE(Contains(files.html, "href=\"stylesnf.css?d=20261216\""));
  EXPECT_TRUE(Contains(files.html, "href=\"textstyles.css\"")) << "the text styles keep their own sheet";
  EXPECT_TRUE(Contains(files.html, "src=images/headline.jpg"));
  EXPECT_TRUE(Contains(files.html, "EDITABLE AREA: <br>side<br>"));
  EXPECT_TRUE(Contains(files.html, "action=position&left=")) << "the banner reports where it stands";
  EXPECT_TRUE(Contains(files.html, "function lc(s){}</head>") || Contains(files.html, "function lc(s){}</script>"));
  EXPECT_TRUE(Contains(files.html, "src=\"btn_button.gif\""));
  // This is strict: a percent sign that belongs to no macro, such as one in a width of 100%, would
  // fail here too.
  EXPECT_EQ(files.html.find("%"), std::string::npos) << "no macro is left";
  EXPECT_TRUE(Contains(files.css, "#xm1{height:400px;}")) << files.css;
  EXPECT_TRUE(Contains(files.css, "#xm4{border: 1px dotted red;}"));
}

TEST_F(TemplateEditorPreview, MenusTemplateKindsAndTheSiteNameChangeTheCogs) {
  // The opposite of the fixture's frame: the banner is a text macro without a div around it, and
  // the submenu has a place of its own.
  sources.frame =
      "<html><head></head><body>%TEXT:BANNER1%%LEVEL1MENU%%SUBMENU%<div id=\"xm1\">%PAGE%</div>"
      "</body></html>";
  // Plain links instead of a list, so the cogs have no list items to stand in; the links
  // themselves get the ids ma and sa.
  sources.level1Menu = "<!--mmenu--><a class=\"mmenu\" href=\"#\">Home</a><!--/mmenu-->";
  sources.level2Menu = "<!--smenu--><a class=\"smenu\" href=\"#\">Sub</a><!--/smenu-->";
  // Both switches must be set before the build. They are off in SetUp, so the .t1, .t3 and
  // pageheader cogs below are asked for with them on.
  settings->TEMPLATEXM3 = true;
  settings->USETEXTPHEADERS = true;
  const PreviewFiles files = BuildElementsPreview(*settings, sources);
  const std::vector<std::string> cogs = CogSelectors(files.html);
  // A count is needed here, because a search for presence would also pass if the submenu's cog
  // stood in a second place as well.
  EXPECT_EQ(std::count(cogs.begin(), cogs.end(), ".smenu"), 1) << "the submenu's cog stands with the submenu";
  EXPECT_TRUE(Contains(files.html, "<a id=\"sa\" class=\"smenu\"")) << "the submenu takes the %SUBMENU% place";
  EXPECT_TRUE(Contains(files.html, "<a id=\"ma\" class=\"mmenu\""));
  for (const char* selector : {".t1_caption", ".t1", ".t3_caption", ".t3", ".input1", "pageheader"})
    EXPECT_NE(std::find(cogs.begin(), cogs.end(), selector), cogs.end()) << selector;
  EXPECT_TRUE(Contains(files.html, "A &lt;b&gt; site<input id=\"sitename1s\"")) << "the site name is text";
}

TEST_F(TemplateEditorPreview, TheAdministrationSampleCarriesItsCogsAndChartColours) {
  AdminPreviewSources admin;
  admin.page = sources;
  // The marker divides the sheet into the preset's part before it and the user's part after it;
  // here the user's part is empty.
  admin.adminCss = ".a_n{padding:4px}\r\n/*user-editable*/\r\n";
  // The layout mixes numbered edit macros, a cell known by its class topic_bg and a colour macro.
  // The colours count from zero: %COLOR0% takes the first entry below, ff0000, and the sample
  // shows color:#ff0000.
  admin.layout =
      "<div class=\"a_n\">%EDIT1%%EDIT15%T%EDIT15%H<td class=\"topic_bg\">%COL1%</td>"
      "<i style=\"color:%COLOR0%\"></i>%EDIT8%</div>";
  admin.chartColours = {"ff0000", "00ff00", "cccccc", "000000"};
  const PreviewFiles files = BuildAdminPreview(*settings, admin);
  // The closing quote is part of each text, so a longer selector such as .a_nav cannot pass for
  // .a_n.
  const std::vector<std::string> cogs = {"action=tstyle_.a_n\"", "action=tstyle_.a_caption\"",
                                         "action=tstyle_.a_header\"", "action=tstyle_.atable.sub_bg\"",
                                         "action=tcolor_.a_chart_color1'"};
  for (const std::string& cog : cogs) EXPECT_TRUE(Contains(files.html, cog)) << cog;
  EXPECT_TRUE(Contains(files.html, "<style>\r\n.a_n{padding:4px}")) << "the sheet being edited styles the sample";
  EXPECT_TRUE(Contains(files.html, "color:#ff0000")) << "chart colours fill the sample";
  EXPECT_TRUE(Contains(files.html, "href=\"stylesnf.css\""));
  EXPECT_FALSE(Contains(files.html, "lc('")) << "the page's own cogs are not shown";
  EXPECT_TRUE(Contains(files.css, ".a_n{position:relative}"));
  // The elements preview adds an #xm4 rule to its sheet, as the first test shows; the
  // administration preview must not.
  EXPECT_FALSE(Contains(files.css, "#xm4{"));

  // Only this flag changes between the two builds, so the other sheet name, the missing banner and
  // the missing position rule all come from it.
  admin.fullscreen = true;
  const PreviewFiles full = BuildAdminPreview(*settings, admin);
  EXPECT_TRUE(Contains(full.html, "href=\"stylesnf2.css\""));
  EXPECT_FALSE(Contains(full.html, "id=\"banner\"")) << "the sample fills the whole body";
  EXPECT_FALSE(Contains(full.css, ".a_n{position:relative}"));
}

TEST_F(TemplateEditorPreview, WebFontsOfTheSheetAreLinkedAndTheSliderShowsTheSitesPictures) {
  // The list is emptied here and again at the end, so that fonts from other tests cannot stand in
  // for the entry written next, and that entry does not reach later tests.
  GoogleFontList().clear();
  // The file must be in place before the build, in the folder that googleFolder names. Its second
  // field is spelled just like the font-family value added to the sheet below.
  box.root.Write(box.Rel(box.SharedFolder() + "googlefonts.ini"), "Lobster|'Lobster', cursive|\r\n");
  sources.googleFolder = box.SharedFolder();
  sources.css += "h1{font-family:'Lobster', cursive;}\r\n";
  // Both pictures have the same ../images/ address, so their place alone decides: the one inside
  // the nivoSlider block becomes ../web/images/, the one outside becomes images/.
  sources.frame = ReplaceFirst(sources.frame, "</body>",
                               "<div id=\"wrap\"><div class=\"nivoSlider\"><img src=\"../images/s1.jpg\"></div></div>"
                               "<img src=\"../images/logo.png\"></body>");
  const PreviewFiles files = BuildElementsPreview(*settings, sources);
  const std::string link = std::string(kGoogleFontsCssUrl) + "Lobster";
  EXPECT_TRUE(Contains(files.html, link + "\" rel=\"stylesheet\"")) << files.html;
  // A missing link gives npos, the largest position, so it fails this check as well as a link
  // placed after the head.
  EXPECT_LT(files.html.find(link), files.html.find("</head>"));
  EXPECT_TRUE(Contains(files.html, "<img src=\"../web/images/s1.jpg\"")) << "the slider's pictures are the site's";
  EXPECT_TRUE(Contains(files.html, "<img src=\"images/logo.png\"")) << "the template's own stay";
  EXPECT_TRUE(Contains(files.html, "<script type=\"text/javascript\" src=\"jquery_utils.js\"></script>"));

  AdminPreviewSources admin;
  admin.page = sources;
  // The administration preview gets the sheet and the font folder through `page`, so it has to
  // link the same font.
  EXPECT_TRUE(Contains(BuildAdminPreview(*settings, admin).html, link));

  // The font file and folder are unchanged, so the sheet alone decides whether a link is written.
  sources.css = "h1{font-family:Arial;}";
  EXPECT_FALSE(Contains(BuildElementsPreview(*settings, sources).html, kGoogleFontsCssUrl)) << "no web font, no link";
  GoogleFontList().clear();
}

TEST(ElementSelection, AdministrationRulesAreEditedInTheUsersOwnPart) {
  // .a_n stands before the marker, in the preset's part, and .a_x after it, in the user's part.
  const std::string preset = ".a_n{padding:4px}\r\n/*user-editable*/\r\n.a_x{color:red}";
  // The lookup ignores case and returns the rule as the sheet spells it.
  EXPECT_EQ(FindAdminRule(preset, ".A_N"), ".a_n{padding:4px}");
  // A selector the sheet does not have gives an empty rule, not an empty string, so there is
  // something to edit.
  EXPECT_EQ(FindAdminRule(preset, ".a_caption"), ".a_caption{}");
  // The user's part has no .a_n yet, so the rule is added at the end and the preset's copy is left
  // alone.
  std::string css = PutAdminRule(preset, ".a_n", "padding:9px;");
  EXPECT_EQ(css, preset + "\r\n.a_n{padding:9px;}") << "the preset's own rule stays, the user's wins";
  // The sheet now has two .a_n rules, and the lookup must return the later one, from the user's
  // part.
  EXPECT_EQ(FindAdminRule(css, ".a_n"), ".a_n{padding:9px;}");
  css = PutAdminRule(css, ".a_n", "padding:1px;");
  EXPECT_EQ(css, preset + "\r\n.a_n{padding:1px;}") << "written again in place";

  // The first argument gives what stands up to the marker, the second what stands after it. The
  // new preset's own .mine{} is therefore dropped, while .a_x and .a_n are carried over from the
  // old sheet.
  const std::string other = WithAdminUserPart("body{}\r\n/*user-editable*/\r\n.mine{}", css);
  EXPECT_EQ(other, "body{}\r\n/*user-editable*/\r\n.a_x{color:red}\r\n.a_n{padding:1px;}")
      << "a new preset keeps the user's part";
  EXPECT_EQ(AdminCssPictures("a{background:url(images/bar.png)}b{background:url('../x/../../etc.png')}"
                             "c{background:url(http://host/y.png)}"),
            (std::vector<std::string>{"bar.png", "etc.png"}));
  EXPECT_EQ(SplitChartColours("\"ff0000\",\"00ff00\",\"cccccc\",\"000000\""),
            (std::array<std::string, 4>{"ff0000", "00ff00", "cccccc", "000000"}));
}

TEST(ElementSelection, CogActionsChooseRulesStylesAndBlocks) {
  testing::TemplateStoreSandbox box;
  box.OpenDemo();
  TWebIni& settings = *WebIni();
  // Set by hand so that the expected names do not depend on what the demo project carries.
  settings.WEBTEMPLATE_ART = false;
  struct Case {
    std::string action;
    // The same action can mean two things: tstyle_.input1 is a text style in the page and a rule
    // of the administration sheet when this is true.
    bool administration;
    ElementSource source;
    std::string name;
    // The number that PanelsForElementKind takes to choose the panels; the checks after the loop
    // use 6, 2 and 14 from this table.
    int kind;
    // Comes from the &undo ending, which must not stay in the name: body&undo still edits body.
    bool undo;
  };
  // Names are not just the action without its prefix: pageheader becomes .pageheader h1,
  // .atable.t1 gains a space, and the administration's .input1 grows into a list of form elements.
  // The edel_ rows have no name because they choose a block by number.
  const Case cases[] = {
      {"xm1", false, ElementSource::kCssRule, "#xm1", 3, false},
      {"body&undo", false, ElementSource::kCssRule, "body", 2, true},
      {".mmenu", false, ElementSource::kCssRule, ".mmenu", 0, false},
      {"pageheader", false, ElementSource::kCssRule, ".pageheader h1", 0, false},
      {"tstyle_topicheader", false, ElementSource::kTextStyle, "topicheader", 5, false},
      {"tstyle_.input1", false, ElementSource::kTextStyle, ".input1", 6, false},
      {"tstyle_.input1", true, ElementSource::kAdminRule,
       ".input1,input[type=button],input[type=submit],input[type=text],button,select", 8, false},
      {"tstyle_.atable.t1", true, ElementSource::kAdminRule, ".atable .t1", 8, false},
      {"tstyle_.a_caption", true, ElementSource::kAdminRule, ".a_caption", 14, false},
      {"edel_3", false, ElementSource::kElementBlock, "", 4, false},
      {"edel_1&undo", false, ElementSource::kElementBlock, "", 4, true},
      {"editbanner", false, ElementSource::kSiteName, "editbanner", 10, false},
      {"tcolor_.a_chart_grid", true, ElementSource::kChartColour, "a_chart_grid", 0, false},
  };
  for (const Case& c : cases) {
    const ElementChoice choice = ResolveElementAction(c.action, c.administration, settings, "");
    EXPECT_EQ(choice.source, c.source) << c.action;
    EXPECT_EQ(choice.name, c.name) << c.action;
    EXPECT_EQ(choice.kind, c.kind) << c.action;
    EXPECT_EQ(choice.undo, c.undo) << c.action;
  }
  // The table has no column for the block, so the number taken from edel_3 is checked here.
  EXPECT_EQ(ResolveElementAction("edel_3", false, settings, "").block, 3);
  // One dot is put before the whole list, not before each selector in it. The panels are asked for
  // with the same form below, ..a_caption.
  EXPECT_EQ(ResolveElementAction("tstyle_.a_nav,.ca_nav", true, settings, "").previewSelector, "..a_nav,.ca_nav");

  const ElementPanels input = PanelsForElementKind(false, 6, ".input1");
  EXPECT_TRUE(input.font && input.border && input.padding && input.transform);
  const ElementPanels body = PanelsForElementKind(false, 2, "body");
  EXPECT_TRUE(body.background);
  EXPECT_FALSE(body.font || body.border || body.margins);
  EXPECT_TRUE(PanelsForElementKind(true, 14, "..a_caption").padding);
}

TEST(ElementSelection, TextStyleRulesAreWrittenInPlaceOrAdded) {
  // The closing comment matters: a new rule has to go in before it.
  const std::string sheet = "span.topicheader{color:red}\r\n.input1{font-size:12px}\r\n/* end runtime styles */\r\n";
  TextStyleRule topic = FindTextStyleRule(sheet, "topicheader");
  EXPECT_EQ(topic.rule, "span.topicheader{color:red}");
  // `loaded` holds the rule text to be replaced and is brought up to date by the call, so the next
  // write can find the rule again. Passing another text would lose that link.
  std::string written = PutTextStyleRule(sheet, topic.loaded, "span.topicheader", "color:#123456;");
  EXPECT_TRUE(Contains(written, "span.topicheader{color:#123456;}\r\n.input1"));
  EXPECT_EQ(topic.loaded, "span.topicheader{color:#123456;}");

  TextStyleRule button = FindTextStyleRule(sheet, ".input1[type=button],.input1[type=submit]");
  EXPECT_EQ(button.rule, ".input1[type=button],.input1[type=submit]{font-size:12px}")
      << "a missing button rule starts from the input rule";
  // The sheet has no such rule to replace, although one was offered for editing, so the new one is
  // added before the end comment.
  written = PutTextStyleRule(sheet, button.loaded, ".input1[type=button],.input1[type=submit]", "color:blue;");
  EXPECT_TRUE(Contains(written, ".input1[type=button],.input1[type=submit]{color:blue;}\r\n/* end runtime styles */"));
  // An unknown name gives an empty rule here, unlike the administration lookup, which gives the
  // selector with empty braces.
  EXPECT_TRUE(FindTextStyleRule(sheet, "nosuch").rule.empty());
  // pagemargins is a name for the body rule. It is found in either case and returned with a small
  // body.
  EXPECT_EQ(FindTextStyleRule("BODY{margin:0}", "pagemargins").rule, "body{margin:0}");
}

TEST(ElementSelection, DraggedAndMovedElementsTakeTheirNewPlace) {
  // The numbers are top first, then left: 40 and 60 give top:40px and left:60px. A fixed width
  // becomes auto.
  EXPECT_EQ(DraggedRuleBody("position:absolute;left:5px;top:3px;width:200px;", 40, 60),
            "position:absolute;left:60px;top:40px;width:auto;");
  // An element held by its right side is turned to left in the same place of the rule, and no
  // width is added where there was none.
  EXPECT_EQ(DraggedRuleBody("position:absolute;right:5px;top:3px;", 40, 60), "position:absolute;left:60px;top:40px;");
  EXPECT_EQ(DraggedRuleBody("left:1px;right:5px;top:3px;", 4, 6), "left:6px;top:4px;") << "both sides: right goes";

  struct Case {
    std::string body;
    MoveDirection direction;
    std::string moved;
  };
  // A margin is written out in full before the move: 2px 4px is 2, 4, 2, 4, and one step right
  // makes the left margin 5. A margin stops at zero, while top may go to -1. An element held by
  // its right side moves right by making that distance smaller, from 10 to 9.
  const Case cases[] = {
      {"margin:0px;", MoveDirection::kLeft, "margin:0px 0px 0px 0px;"},
      {"margin:2px 4px;", MoveDirection::kRight, "margin:2px 4px 2px 5px;"},
      {"position:absolute;top:0px;", MoveDirection::kUp, "position:absolute;top:-1px;"},
      {"position:absolute;right:10px;", MoveDirection::kRight, "position:absolute;right:9px;"},
      {"position:absolute;left:10px;", MoveDirection::kRight, "position:absolute;left:11px;"},
  };
  for (const Case& c : cases) {
    // A fresh string for each row, so a script left by the row before cannot satisfy the check.
    std::string script;
    EXPECT_EQ(MovedRuleBody(c.body, c.direction, 1, "#mmenu", script), c.moved) << c.body;
    EXPECT_FALSE(script.empty()) << c.body;
  }
  // Moving down needs a top or margin declaration to change. With neither, the rule comes back as
  // it was and no script is written.
  std::string script;
  EXPECT_EQ(MovedRuleBody("position:absolute;", MoveDirection::kDown, 1, "#mmenu", script), "position:absolute;")
      << "a rule without the declaration stays as it is";
  EXPECT_TRUE(script.empty());
}

}  // namespace
}  // namespace vlm
