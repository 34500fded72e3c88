// The template engine over the fixture site: template blocks and files,
// button blocks, page splitting, the page header and folder links.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "generation/core/engine/folder_links.h"
#include "generation/core/engine/page_header.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/engine/web_template.h"
#include "generation_site.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

using EngineTest = testing::GenerationSite;

// Constructing the engine is enough to read the template's type, menu names and button blocks and
// to create the site's images folder; no further call comes before the checks.
TEST_F(EngineTest, ReadsTheTemplateAndItsButtonBlocks) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  EXPECT_EQ(engine.templateType, 4);
  EXPECT_EQ(engine.mainMenuName, "TOPMENU");
  EXPECT_EQ(engine.subMenuName, "SIDEMENU");
  EXPECT_TRUE(IsFolder(project + "web/images/"));
  // No sub-sub block: the sub block moved 8 pixels right. LF-only files read as CRLF lines.
  EXPECT_EQ(engine.subSubButtonBlock, "\r\nRECTTOP 4\r\nRECTLEFT 20\r\nFONTSIZE 10\r\n");
  EXPECT_EQ(engine.mainButtonExtension, ".png");
  EXPECT_EQ(engine.subButtonExtension, ".gif");
}

// A user block is used only if it has text; an empty one counts as absent, so the template's block
// shows through. Names match regardless of case, as "farewell" shows, and an unknown name gives an
// empty string, not an error.
TEST_F(EngineTest, UserBlocksWithTextWinAndEmptyOnesFallBack) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  EXPECT_EQ(engine.GetTemplateSection("GREETING"), "\r\nHello from the user\r\n");
  EXPECT_EQ(engine.GetTemplateSection("farewell"), "\r\nGoodbye from the template\r\n");
  EXPECT_EQ(engine.GetTemplateSection("NOSUCHBLOCK"), "");
}

TEST_F(EngineTest, TemplateFilesComeFromTheUserThenTheTemplateThenTheSharedFolder) {
  // Write takes a path relative to the sandbox root, so the root's own path is cut off the front
  // of the project folder.
  box.root.Write(project.substr(box.root.path().size()) + "template_user/styles.css", "user");
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  EXPECT_EQ(engine.FindTemplateFile("styles.css"), project + "template_user/styles.css");
  // The result carries the name as it is spelled on disk, LEVEL1MENU, and not as it was asked for,
  // which matters on file systems that tell case apart.
  EXPECT_EQ(engine.FindTemplateFile("level1menu"), project + "template/LEVEL1MENU");
  EXPECT_EQ(engine.FindTemplateFile("LEVEL2MENU"), Shared() + "LEVEL2MENU");
  // The shared folder is the end of the search, so a name matched in neither earlier folder gets a
  // path there.
  EXPECT_EQ(engine.FindTemplateFile("missing.html"), Shared() + "missing.html");
}

// The split appends to the head text it is given, so "before|" must survive in front. A caller
// that wants only this page's scripts has to pass an empty string.
TEST_F(EngineTest, FrameSplitKeepsTheHeadScriptsWithoutTheTemplateLinks) {
  std::string head = "before|";
  const SplitPage frame = SplitFramePageFile(project + "template/noframes.html", head);
  EXPECT_EQ(frame.bodyTag, "<body class=\"frame\">");
  EXPECT_NE(frame.body.find("%LEVEL1MENU%"), std::string::npos);
  EXPECT_EQ(frame.body.find("</body>"), std::string::npos);
  EXPECT_EQ(head, "before|\r\n");  // the text between the script markers, nothing else
  std::string whole;
  // With true the whole inside of the head is taken, title and stylesheet link included. The table
  // in the next test passes false and gets the scripts alone.
  SplitPageHtml("<html><head><title>t</title><link href=\"styles.css\" rel=\"stylesheet\"></head><body>b</body>", true,
                whole);
  EXPECT_EQ(whole, "<title>t</title><link href=\"styles.css\" rel=\"stylesheet\">");
}

// The menu_java block is taken together with its markers, while the scripts markers are dropped
// and only the text between them is kept. Without either pair the script elements themselves are
// collected, their opening tag written in lower case and the closing one left alone. A title is
// not picked up in this mode.
TEST(PageSplit, HeadScriptsByMarker) {
  struct Case {
    const char* name;
    const char* html;
    const char* scripts;
    const char* body;
  } cases[] = {
      {"menu scripts", "<head><!--menu_java--><script>m()</script><!--/menu_java--></head><body>x</body>",
       "<!--menu_java--><script>m()</script><!--/menu_java-->", "x"},
      {"markers", "<head><!--scripts-->S<!--endscripts--></head><body id=\"b\">y</body>", "S", "y"},
      {"head scripts", "<head><title>t</title><SCRIPT src=\"a.js\"></SCRIPT></head><body>z</body>",
       "<script src=\"a.js\"></SCRIPT>", "z"},
      {"no scripts", "<head><title>t</title></head><body>w</body>", "", "w"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case keeps one case's scripts out of the next.
    std::string scripts;
    const SplitPage split = SplitPageHtml(c.html, false, scripts);
    EXPECT_EQ(scripts, c.scripts) << c.name;
    EXPECT_EQ(split.body, c.body) << c.name;
  }
}

// Both forms keep %PAGENAME% to be filled in later and end with the pheader marker. The picture
// form closes its img tag with a slash, as XHTML requires.
TEST_F(EngineTest, PageHeaderIsAlignedAndClosedForXhtml) {
  const std::string header = GetPageHeaderTemplate(Settings(), Settings().projectTemplateFolder, box.App());
  EXPECT_EQ(header,
            "\r\n<table class=\"ph\"><tr><td align=\"center\"><img src=\"../images/header.gif\" alt=\"%PAGENAME%\" />"
            "</td></tr></table>\r\n<!--pheader-->");
  Settings().USETEXTPHEADERS = true;
  // The alignment is changed too, yet the text form comes out as a plain div with no align
  // attribute.
  Settings().PAGEHEADERSALIGN = 2;
  EXPECT_EQ(GetPageHeaderTemplate(Settings(), Settings().projectTemplateFolder, box.App()),
            "\r\n<div class=\"pageheader\">%PAGENAME%</div>\r\n<!--pheader-->");
}

// Pages in the root lose one "../" and pages in a folder gain one before links into web folders.
// In the root a double-quoted link loses it whatever it points to, while single quotes and url()
// need a known folder: '../other/a' stays and url(../images/c) becomes url(images/c). Only one
// level goes, so "../../x.html" turns into "../x.html". A folder name must match whole and be
// followed by a slash, so gallery2/a and a bare gallery are left alone.
TEST(FolderLinks, RootAndFolderPages) {
  struct Case {
    const char* name;
    const char* folder;
    const char* html;
    const char* expected;
  } cases[] = {
      {"root: own folder", "", "<img src=\"../images/a.gif\">", "<img src=\"images/a.gif\">"},
      {"root: other quoted links", "", "<a href=\"../other/x.html\">", "<a href=\"other/x.html\">"},
      {"root: css and single quotes", "", "url(../gallery/b.png) '../gallery/c.png'",
       "url(gallery/b.png) 'gallery/c.png'"},
      {"folder: into web folders", "docs/", "<a href=\"gallery/x.html\">", "<a href=\"../gallery/x.html\">"},
      {"folder: mime types stay", "docs/", "<link type=\"image/png\" href=\"image/i.png\">",
       "<link type=\"image/png\" href=\"../image/i.png\">"},
      {"root: nested ups lose one", "", "<a href=\"../../x.html\"> '../../gallery/y'",
       "<a href=\"../x.html\"> '../../gallery/y'"},
      {"root: single quotes and url() only into folders", "", "'../other/a' url(../other/b) url(../images/c)",
       "'../other/a' url(../other/b) url(images/c)"},
      {"root: a quote right after a link", "", "\"../\"../x", "\"\"x"},
      {"folder: only whole folder names", "docs/", "\"gallery2/a\" \"gallery\" \"gallery/b\"",
       "\"gallery2/a\" \"gallery\" \"../gallery/b\""},
      {"split targets", "docs/", "<a target=\"split\" onclick=\"go(1,'main')\">", "<a  onclick=\"go(1,'_self')\">"},
  };
  // A MIME type among the folders ("image") takes another way through
  // folder pages than plain folder names; both give the same links.
  for (const char* folders : {"gallery|image|", "gallery|en"})
    for (const Case& c : cases) {
      // This case expects image/i.png to be adjusted, which needs image on the list, and the
      // second list lacks it. The string_view wrappers compare the text; two const char pointers
      // would compare addresses.
      if (std::string_view(c.name) == "folder: mime types stay" && std::string_view(folders) == "gallery|en") continue;
      // The list is separated by bars and works with or without one at the end. Neither list names
      // images, yet links into it are adjusted, so that folder counts without being listed.
      EXPECT_EQ(AdjustFolderLinks(c.html, c.folder, folders), c.expected) << c.name << " with " << folders;
    }
}

}  // namespace
}  // namespace vlm
