// Pages of stage one composed into the language's frame over the fixture
// site: head, frame, menus and body; page backgrounds; template sections;
// frameset pages; sub-pages; the frameless finish; names escaped for HTML.
#include <gtest/gtest.h>

#include "compose_site.h"
#include "generation/core/compose/frame_sections.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "platform/testing/command_output.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Drives whole stage pages through composition and compares the written web pages as text. The
// usual path is to adjust settings, page records or template files, construct the engine, build
// the English menus, write a stage page, compose it and search the result. Template sections are
// added before the engine is constructed, while menu files written by hand come after the menu
// build, so that they replace the built ones. The settings and the page table are shared with the
// engine, so a change made between two steps affects just the later ones.
class PageComposition : public testing::ComposeSite {
 protected:
  // The base set-up runs first, so the two values set here stand over whatever it leaves in the
  // settings.
  void SetUp() override {
    ComposeSite::SetUp();
    Settings().REFRESHALL = false;
    // The first test gives its page exactly this body tag, so that page counts as having the
    // site's background. A page with another colour, such as #ff0000, counts as having its own.
    Settings().BACKGROUNDTAG = "<body style=\"background:#ffffff\">";
  }
  // Appends a section to the project's site.ini by loading the file, adding the block and writing
  // the whole text back, so sections from earlier calls survive. The name goes between the
  // brackets as given, which is how names with a slash or backslash are possible.
  void AddTemplateSection(const std::string& name, const std::string& text) {
    const std::string ini = project + "template/site.ini";
    // Write takes a path relative to the test root, while project is a full path. Cutting off as
    // many characters as the root path has turns one into the other.
    box.root.Write(ini.substr(box.root.path().size()),
                   LoadTextFile(ini) + "[" + name + "]\r\n" + text + "\r\n[END]\r\n");
  }
};

// Covers the plain case from end to end: one page, the normal frame, built menus and the site's
// own background. The later tests vary one part of this result.
TEST_F(PageComposition, PageGoesIntoTheFrameWithItsOwnHeadAndTheMenu) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(24, StagePage("<body style=\"background:#ffffff\">", "<p>Hello home</p>"));
  Compose(engine, 24);

  const std::string page = WebPage(24);
  EXPECT_NE(page.find("<title>Page</title>"), std::string::npos);
  EXPECT_NE(page.find("href=\"../documents/textstyles_nf.css\""), std::string::npos);
  const std::string level1 = LoadTextFile(project + "tempmenus/English/LEVEL1MENU");
  // Cuts the main menu out of the built file, from its opening mark up to its closing mark. If the
  // opening mark is missing, substr throws, so a menu that was not built fails here and cannot
  // slip through the comparison below.
  const size_t open = level1.find("<!--mmenu-->");
  const std::string menu = level1.substr(open, level1.find("<!--/mmenu-->") - open);
  EXPECT_NE(page.find("<div id=\"menu\">\r\n<div id=\"mm\"><!--mmenu-->"), std::string::npos);
  // Compares the number of items and not their text, because the items in the page differ from the
  // built file once the current one is marked.
  EXPECT_EQ(testing::CountOf(page, "<li id=\"mi"), testing::CountOf(menu, "<li id=\"mi"));
  // The page parser marks the page's own items.
  EXPECT_NE(page.find("<a id=\"ma\" class=\"mmenu level1 active\" href=\"../documents/home.html\""), std::string::npos);
  EXPECT_NE(page.find("<a id=\"sa\" class=\"smenu\" href=\"../documents/home.html\""), std::string::npos);
  // Shows that the built menu really holds the Home item, so the equal counts above cannot simply
  // be zero on both sides.
  EXPECT_NE(menu.find(">Home</a>"), std::string::npos);
  EXPECT_NE(page.find("<div id=\"name\">Home</div>"), std::string::npos);
  EXPECT_NE(page.find("<!--page-->\r\n<p>Hello home</p>\r\n<!--/page-->"), std::string::npos);
  EXPECT_NE(page.find("<div id=\"side\"></div>"), std::string::npos);  // no sub-menu file for the category
  // The site's own background: the class instead of the style, on the block and not the body.
  EXPECT_NE(page.find("<div id=\"xm1\" class=\"pagebg\">"), std::string::npos);
  EXPECT_EQ(page.find("background:#ffffff"), std::string::npos);
  EXPECT_NE(page.find("<body class=\"frame\" >"), std::string::npos);
  // The stage page is a document with its own body tag. A second body tag or end tag would mean it
  // was put into the frame whole instead of by its content.
  EXPECT_EQ(testing::CountOf(page, "<body"), 1);
  EXPECT_EQ(testing::CountOf(page, "</body>"), 1);
}

// A background that differs from the site's keeps its full style, including the margin that came
// with it, and the style moves from the body tag to the content block.
TEST_F(PageComposition, OwnBackgroundGoesOntoTheContentBlock) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(25, StagePage("<body style=\"background:#ff0000; margin:4px\">", "<p>Red</p>"));
  Compose(engine, 25);
  const std::string page = WebPage(25);
  // The page's declarations come first, then the added padding and minimum height. The page's
  // style ends without a semicolon, so one has to be put in before the padding.
  EXPECT_NE(page.find("<div id=\"xm1\" style=\"background:#ff0000; margin:4px;padding:4px;min-height:100px\">"),
            std::string::npos);
}

TEST_F(PageComposition, DocTopSectionAndItsSuppression) {
  AddTemplateSection("DOC_TOP", "<!--top of page-->");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(24, StagePage("<body>", "<p>plain</p>"));
  // The macro stands inside the text of the paragraph. It must switch the section off for this
  // page and also vanish, leaving the words around it untouched.
  WriteStagePage(25, StagePage("<body>", "<p>%NODOCTOP%none</p>"));
  Compose(engine, 24);
  Compose(engine, 25);
  // The section leads the page, before the doctype (the page parser keeps one line break between them).
  const std::string top = WebPage(24);
  // A find result of 0 means that the page starts with this text, which is stricter than merely
  // containing it.
  EXPECT_EQ(top.find("\r\n<!--top of page-->\r\n"), 0u);
  // The first comment end in the page is that of the section, as the section leads the page.
  // Adding 3 steps past it, and the next character that is not a line break must be the start of
  // the doctype, so nothing else can stand between them.
  EXPECT_EQ(top.find("<!DOCTYPE html>"), top.find_first_not_of("\r\n", top.find("-->") + 3));
  const std::string suppressed = WebPage(25);
  EXPECT_EQ(suppressed.find("top of page"), std::string::npos);
  EXPECT_EQ(suppressed.find("%NODOCTOP%"), std::string::npos);
  EXPECT_NE(suppressed.find("<p>none</p>"), std::string::npos);
}

// A section may hold blocks for single categories. Page 44 has a matching block and gets just its
// text, the letter N. Page 40 matches neither block and gets what stands outside them.
TEST_F(PageComposition, DocTopSectionByCategory) {
  AddTemplateSection("DOC_TOP",
                     "<!--all--><!--category_news-->N<!--/category_news--><!--category_main-->M"
                     "<!--/category_main-->");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(44, StagePage("<body>", "<p>news</p>"));
  WriteStagePage(40, StagePage("<body>", "<p>other</p>"));
  Compose(engine, 44);
  Compose(engine, 40);
  EXPECT_EQ(WebPage(44).find("N\r\n<!DOCTYPE html>"), 0u);
  // The doctype follows the general text directly, which also proves that neither N nor M was left
  // behind.
  EXPECT_EQ(WebPage(40).find("\r\n<!--all-->\r\n<!DOCTYPE html>"), 0u);
}

TEST_F(PageComposition, MarkedBlocksMoveAndSectionsFindTheirPlaces) {
  // The trailing backslash is part of the section name. This section lands right after the opening
  // body tag, while the one named with a leading slash lands before the end of the body.
  AddTemplateSection("BODY\\", "<div id=\"bodytop\"></div>");
  AddTemplateSection("/BODY", "<div id=\"bodyend\"></div>");
  AddTemplateSection("HEAD_BOTTOM", "<meta name=\"headbottom\">");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  // The page carries its blocks in the middle of its content, ahead of the x, so finding them at
  // the end of the document shows that they were moved.
  WriteStagePage(24, StagePage("<body>",
                               "<!--body_bottom--><i>last</i><!--/body_bottom--><!--doc_bottom--><!--end-->"
                               "<!--/doc_bottom--><!--subpages--><b>subs</b><!--/subpages-->x"));
  Compose(engine, 24);
  const std::string page = WebPage(24);
  EXPECT_NE(page.find("<body class=\"frame\">\r\n<div id=\"bodytop\"></div>"), std::string::npos);
  // One search string holds the whole tail, which fixes the order: the template's section, the
  // page's own bottom block, the closing tags, then the block meant for after the document. The
  // marks around the moved blocks are gone.
  EXPECT_NE(page.find("<div id=\"bodyend\"></div>\r\n<i>last</i></body></html><!--end-->"), std::string::npos);
  EXPECT_NE(page.find("<meta name=\"headbottom\">\r\n</head>"), std::string::npos);
  EXPECT_EQ(page.find("subs"), std::string::npos);  // a main page without visible sub-pages
}

// Page 26 is a sub-page of My Page, and page 24 is a main page. Both carry the same crumbs text,
// so the difference in the results comes from their place in the site.
TEST_F(PageComposition, CrumbsNameTheParentOfASubPage) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  // Replaces the level 1 menu just built, so it has to follow the menu build. The category address
  // expected below is the address of this active link.
  WriteLevel1Menu("English", "<a class=\"level1 mmenu active\" href=\"../documents/home.html\">Main</a>");
  const std::string crumbs = "<p>%W_CATEGORY_URL%<bc_sub>%W_SUBMENUURL%|%W_SUBMENUNAME%</bc_sub></p>";
  WriteStagePage(26, StagePage("<body>", crumbs));
  WriteStagePage(24, StagePage("<body>", crumbs));
  Compose(engine, 26);
  // Composed second with the same engine, so names left over from the parent of page 26 would show
  // up here.
  Compose(engine, 24);
  EXPECT_NE(WebPage(26).find("<p>../documents/home.html<bc_sub>../documents/my_page.html|My Page</bc_sub></p>"),
            std::string::npos);
  // For a main page the inner part is emptied, but its tags stay.
  EXPECT_NE(WebPage(24).find("<p>../documents/home.html<bc_sub></bc_sub></p>"), std::string::npos);
}

// Style text from two sources, the page record and the footer in the page body, ends up in one
// style element behind the script markers. The css tags of the record's field are dropped on the
// way.
TEST_F(PageComposition, PageCssAndTheFootersStyleGoIntoTheHead) {
  SetPageText(24, "W_PAGECSS", "<css>.own{color:red}</css>");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(24, StagePage("<body>", "<!--footer--><style type=\"text/css\">.foot{}</style>f<!--/footer-->"));
  Compose(engine, 24);
  const std::string page = WebPage(24);
  // Limits the search to the head, so a style element left in the body cannot satisfy the check.
  const std::string head = page.substr(0, page.find("</head>"));
  EXPECT_NE(head.find("<!--endscripts-->\r\n<style type=\"text/css\">\r\n.own{color:red}\r\n.foot{}</style>"),
            std::string::npos);
  EXPECT_NE(page.find("<!--footer-->f<!--/footer-->"), std::string::npos);
}

TEST_F(PageComposition, PageOfItsOwnTemplateGetsItsOwnFrame) {
  const std::string rel = project.substr(box.root.path().size());
  // The number in the file name ties this frame to page 24. It has places for the page and the
  // main menu and lacks the content block of the normal frame.
  box.root.Write(rel + "template_user/noframes24.html",
                 "<html><head><title>own</title></head><body class=\"own\"><div id=\"own\">%PAGE%</div>"
                 "<div id=\"ownmenu\">%LEVEL1MENU%</div></body></html>");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(24, StagePage("<body>", "<p>mine</p>"));
  Compose(engine, 24);
  EXPECT_TRUE(PathExists(project + "tempmenus/noframes24.html"));
  const std::string page = WebPage(24);
  EXPECT_NE(page.find("<body class=\"own\">"), std::string::npos);
  // A frame without the content block: the page body in a plain wrapper.
  EXPECT_NE(page.find("<div id=\"own\"><!--page-->    <div style=\"\">"), std::string::npos);
  EXPECT_NE(page.find("<div id=\"ownmenu\">\r\n<div id=\"mm\"><!--mmenu-->"), std::string::npos);
  // The name block belongs to the normal frame, as the first test shows, so its absence proves
  // that the page's own frame was used in its place.
  EXPECT_EQ(page.find("<div id=\"name\">"), std::string::npos);
}

// The two menu macros in a page body are filled with the container sections, which in turn take
// the menus. The frame's own side place still gets the bare sub-menu without its container.
TEST_F(PageComposition, TemplateZeroPutsTheMenusInTheirContainers) {
  AddTemplateSection("MAINMENU_CONTAINER", "<nav class=\"%language%\">%MAINMENU%</nav>");
  AddTemplateSection("SUBMENU_CONTAINER", "<aside>%SUBMENU%</aside>");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  // Switched on after the menu build, so the menus are made in the usual way and just the
  // composition sees this setting.
  Settings().TEMPLATEZERO = true;
  const std::string rel = project.substr(box.root.path().size());
  // Supplies the sub-menu of the Main category. Without such a file the side block stays empty, as
  // in the first test.
  box.root.Write(rel + "tempmenus/English/Main.html", "<html><body><!--smenu-->sub<!--/smenu--></body></html>");
  WriteStagePage(24, StagePage("<body>", "<div>%LEVEL1MENU%</div><div>%LEVEL2MENU%</div>"));
  Compose(engine, 24);
  const std::string page = WebPage(24);
  EXPECT_NE(page.find("<div>\r\n<nav class=\"English\">\r\n<div id=\"mm\"><!--mmenu-->"), std::string::npos);
  EXPECT_NE(page.find("</nav>\r\n<div style=\"clear:left\"></div></div>"), std::string::npos);
  EXPECT_NE(page.find("<div id=\"side\"><!--smenu-->sub<!--/smenu--></div>"), std::string::npos);
  EXPECT_NE(page.find("<aside><!--smenu-->sub<!--/smenu--></aside>\r\n<div style=\"clear:left\"></div></div>"),
            std::string::npos);
}

// Calls the picture rule directly, without menus or stage pages, so the loop sets the engine
// fields for page and folder itself.
TEST_F(PageComposition, HeaderPictureRuleForTheCategoryOrThePage) {
  const std::string pictures = project.substr(box.root.path().size()) + "template_user/images/";
  // The stored pictures end in .usr, while the rule in the style sheet names them with the
  // extension from the settings, here .jpg.
  box.root.Write(pictures + "cti_0_products.usr", "p");
  box.root.Write(pictures + "cti_0_24.usr", "p");
  Settings().WEBTEMPLATE_ART_EIMAEXT = ".jpg";
  // The three cases run from the special to the general. The first finds a picture by the
  // category, though the file name holds just the word products in small letters. The second has
  // none for Other and takes the one with page number 24. The third has neither and falls back to
  // cti_0, and with an empty folder its address has no leading dots.
  struct Case {
    const char* category;
    int id;
    const char* folder;
    bool v4;
    const char* css;
  } cases[] = {
      {"Products and more", 24, "documents/", false,
       "\r\n.art-header:before{background-image:url(../images/cti_0_products.jpg);}"},
      {"Other", 24, "documents/", false, "\r\n.art-header:before{background-image:url(../images/cti_0_24.jpg);}"},
      {"Other", 25, "", true, "\r\n.art-header{background-image: url(images/cti_0.jpg);}\r\n"},
  };
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  for (const Case& c : cases) {
    Settings().WEBTEMPLATE_ART_V4 = c.v4;
    engine.currentId = c.id;
    engine.pageFolder = c.folder;
    // The engine is shared by the cases, so the text of the previous case must be gone before the
    // exact comparison.
    engine.pageCss.clear();
    AddHeaderImageCss(engine, c.category);
    EXPECT_EQ(engine.pageCss, c.css) << c.category;
  }
}

// The footer comes from a separate file, but its macros are filled from the page that shows it:
// the path is that of home.html and not of 22.html, and the category is escaped.
TEST_F(PageComposition, FooterGoesIntoItsCellWithThePagesMacros) {
  Settings().WEBDEFTEMPLATE_FOOTERINNF = true;
  SetPageText(24, "W_CATEGORY", "Main & <More>");
  box.root.Write(project.substr(box.root.path().size()) + "web/documents/22.html",
                 "<html><head></head><body><p>foot %PAGE_REL_PATH% %W_CATEGORY%</p></body></html>");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(
      24, StagePage("<body style=\"background:#ff0000\">", "<table><tr><td><!--%PAGEFOOTER%--></td></tr></table>"));
  Compose(engine, 24);
  const std::string page = WebPage(24);
  // The table cell that held the footer mark takes over the page's background colour, so the
  // footer matches the page around it.
  EXPECT_NE(page.find("<td style=\"background: #ff0000\"><!--footer-->"), std::string::npos) << page;
  EXPECT_NE(page.find("<p>foot ../documents/home.html Main &amp; &lt;More&gt;</p>"), std::string::npos) << page;
}

// A frameset has no body to put into the frame. The address of its frame is carried over into an
// inline frame with a fixed name and size, and the name main1 is dropped.
TEST_F(PageComposition, FramesetPageBecomesAnInlineFrame) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(24,
                 "<html><head><title>f</title></head><frameset rows=\"*\">"
                 "<frame name=\"main1\" src=\"https://www.example.com/outside.html\"></frameset></html>");
  Compose(engine, 24);
  EXPECT_NE(WebPage(24).find("<iframe name=\"extern\" src=\"https://www.example.com/outside.html\" height=\"1000\" "
                             "width=\"99%\" align=\"bottom\" scrolling=\"auto\"></iframe>"),
            std::string::npos);
}

TEST_F(PageComposition, SubPageOpensItsParentsSubMenuAndDeclaresOneCharset) {
  Settings().SUBSUBINMENU = true;
  Settings().SUBSUB_SPACESAVING = true;
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  // Each sub-menu sits inside an HTML comment, so a browser does not show it. Opening one means
  // removing the two comment marks around it. Page 26 belongs to page 25, so block 25 is opened
  // and block 24 stays closed.
  WriteLevel1Menu("English",
                  "<ul><li>Home<!--ss_24_<ul><li>sub 24</li></ul>_/ss_24--></li>"
                  "<li>My Page<!--ss_25_<ul><li>sub 25</li></ul>_/ss_25--></li></ul>");
  WriteStagePage(26, StagePage("<body>", "<p>child</p>"));
  Compose(engine, 26);
  const std::string page = WebPage(26);
  EXPECT_EQ(page.find("<!--ss_25_"), std::string::npos);
  EXPECT_EQ(page.find("_/ss_25-->"), std::string::npos);
  EXPECT_NE(page.find("<ul><li>sub 25</li></ul>"), std::string::npos);
  EXPECT_NE(page.find("<!--ss_24_"), std::string::npos);
  EXPECT_NE(page.find("_/ss_24-->"), std::string::npos);
  // Stage page and frame are merged into one document, and exactly one charset declaration may
  // remain.
  EXPECT_EQ(testing::CountOf(page, "charset"), 1);
}

TEST_F(PageComposition, SpaceSavingMenuComesFromTheCategoryPageOrTheSidebar) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  Settings().SPACESAVINGMENUS = true;  // a template type that keeps the space-saving menu
  const std::string menus = project.substr(box.root.path().size()) + "tempmenus/English/";
  // The script holds a call that opens the first page, followed by other code. Just the call is
  // cut out, up to its closing bracket, so the semicolon stays and the head script becomes ;go().
  box.root.Write(menus + "Main.html",
                 "<html><head><script>OpenFirstPage('../documents/home.html');go()</script></head>"
                 "<body><div class=\"ss\">saving</div></body></html>");
  box.root.Write(menus + "sidebar.html", "<html><head></head><body><div class=\"sb\">side</div></body></html>");
  WriteStagePage(24, StagePage("<body>", "<p>home</p>"));
  Compose(engine, 24);
  EXPECT_NE(WebPage(24).find("<div id=\"menu\"><div class=\"ss\">saving</div></div>"), std::string::npos);
  EXPECT_EQ(engine.workingFrame.headScripts, "<script>;go()</script>");

  // With an empty body in the category page, the menu comes from sidebar.html instead. The stage
  // page is still there from before, so composing again is enough.
  box.root.Write(menus + "Main.html", "<html><head></head><body></body></html>");
  Compose(engine, 24);
  EXPECT_NE(WebPage(24).find("<div id=\"menu\"><div class=\"sb\">side</div></div>"), std::string::npos);
}

// The page is out of the menu and also set to show none. It gets no menu at all, yet still has the
// style sheet and the background class, now on its own body tag.
TEST_F(PageComposition, HiddenPageIsFinishedWithoutTheFrame) {
  Settings().TEMPLATE_BACKGROUNDTAG = "";
  SetPageFlag(25, "W_NOTINMENU", true);
  SetPageFlag(25, "W_SHOWMENU", false);
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(25, StagePage("<body>", "<p>alone</p>"));
  Compose(engine, 25);
  const std::string page = WebPage(25);
  EXPECT_EQ(page.find("mmenu"), std::string::npos);
  EXPECT_NE(page.find("<body class=\"pagebg\">\r\n<p>alone</p>"), std::string::npos);
  EXPECT_NE(page.find("textstyles_nf.css"), std::string::npos);
}

// A skipped page shows itself by a missing file in the web folder. Both stage pages are written
// first, so a missing source cannot be the reason.
TEST_F(PageComposition, UnchangedPageIsSkippedInAFullPassAndOtherLanguagesNeverComposed) {
  // A build's snapshot: posts to it change no other record.
  const std::unique_ptr<Dataset> snapshot = box.data.tabWeb.Snapshot();
  TWebTemplate engine(Settings(), *snapshot, project);
  BuildLanguageMenus(engine, "English");
  Settings().REFRESHMENUS = false;
  LocatePage(*snapshot, 24);
  snapshot->Edit();
  snapshot->FieldByName("W_CHANGED").SetBoolean(false);
  snapshot->Post();
  WriteStagePage(24, StagePage("<body>", "<p>x</p>"));
  WriteStagePage(31, StagePage("<body>", "<p>y</p>"));
  // The language is set by hand because this test calls ComposePage directly and not through the
  // Compose helper.
  engine.currentLanguage = "English";
  LocatePage(engine.dataset, 24);
  ComposePage(engine, true);
  LocatePage(engine.dataset, 31);
  // Page 31 is passed over because of its language, even though this call is not for a full pass.
  ComposePage(engine, false);
  EXPECT_FALSE(PathExists(project + "web/" + PageFile(24)));
  EXPECT_FALSE(PathExists(project + "web/" + PageFile(31)));
}

TEST_F(PageComposition, NamesFromThePageTableAreEscapedAndThePageIsValid) {
  // Holds an ampersand, quotes and angle brackets, the characters that would break the markup if
  // the name went in as it is.
  SetPageText(24, "W_MENUNAME", "Fish & Chips \"<new>\"");
  Settings().HTML_OUTPUT = "HTML5";
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  WriteStagePage(24, StagePage("<body>", "<p>fish</p>"));
  Compose(engine, 24);
  const std::string page = WebPage(24);
  EXPECT_NE(page.find("<div id=\"name\">Fish &amp; Chips &quot;&lt;new&gt;&quot;</div>"), std::string::npos);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q " + project + "web/" + PageFile(24));
  // The tidy program returns 0 for a clean document, 1 for warnings and 2 for errors, so warnings
  // are accepted here.
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
