// The last pass over a composed page: hidden sub-menu blocks, root and
// language macros, active menu items and template areas, over the fixture site.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compose_site.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/outside_services.h"
#include "generation/core/parser/page_parser.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Randomizer output that names the entries it was built for.
class AreaServices : public OutsideServices {
 public:
  // The returned text names the category it was given, so the test can see which entry list was
  // used. The CSS is appended to what the caller has collected so far, and the counter shows how
  // often the areas were really built.
  std::string BuildRandomizerOutput(const std::string&, const std::string& categoryOrLanguage, const std::string&,
                                    const std::string&, std::string& css, bool&, bool&) override {
    ++calls;
    css += ".area{margin:0;}";
    return "AREA[" + categoryOrLanguage + "]";
  }
  int calls = 0;
};

// Parse runs the whole pass on a record of the live table, and MenuUrl asks the menu code for the
// address of a page. Expected links are taken from MenuUrl instead of being typed in, so they
// follow the fixture's file names and folders.
class PageParser : public testing::ComposeSite {
 protected:
  // AreaServices is a local object of its test, so the port must not keep pointing to it once the
  // test is over.
  void TearDown() override { setOutsideServices(nullptr); }

  // ParsePage on record Id of the live table, as composition calls it; in
  // the page's own folder unless one is given.
  std::string Parse(int id, const std::string& html, std::optional<std::string> folder = {}) {
    // This moves the cursor of the live table. The record has to be located before the parser
    // call, because language, category, folder and page type are all read from the current record.
    // An empty folder is not the same as none: "" parses the page as one in the root, while no
    // value takes the page's own folder.
    Dataset& pages = dm().tabWeb;
    EXPECT_TRUE(LocatePage(pages, id));
    TPageParser parser(pages);
    return parser.ParsePage(false, html, "", FieldTextOrEmpty(pages, "W_LANGUAGE"),
                            FieldTextOrEmpty(pages, "W_CATEGORY"), folder.value_or(GetPageFolder(pages, false)), "",
                            PageTypeOf(pages), id);
  }
  // The address menus give page Id.
  std::string MenuUrl(int id) {
    // A cloned cursor has a position of its own, so asking for an address does not move the live
    // table away from the page being parsed.
    Dataset pages;
    pages.CloneCursor(dm().tabWeb);
    EXPECT_TRUE(LocatePage(pages, id));
    std::string altName;
    return GetMenuLinkUrl(pages, altName, &Settings());
  }
};

TEST_F(PageParser, HiddenSubmenuBlocksGoAndABlockWithoutItsEndLosesOnlyItsMarker) {
  Settings().CA_HIDDING_PROTECTED = true;
  struct Case {
    const char* name;
    std::string html, expected;
  };
  // The number ties an end to its start. In the last case block 7 finds only the end of block 8,
  // so its start marker goes and x_/ss_8-->tail stays, where cutting to the wrong end would lose
  // text.
  const std::vector<Case> cases = {
      {"whole block", "<p>a</p><!--ss_7_<li>x</li>_/ss_7--><p>b</p>", "<p>a</p><p>b</p>"},
      {"two blocks", "<!--ss_7_x_/ss_7-->a<!--ss_12_y_/ss_12-->b", "ab"},
      {"no end marker", "<p>a</p><!--ss_7_<li>x</li><p>rest of the page</p>",
       "<p>a</p><li>x</li><p>rest of the page</p>"},
      {"other block's end", "<!--ss_7_x_/ss_8-->tail", "x_/ss_8-->tail"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LocatePage(dm().tabWeb, 25));
    // ParsePage is not run here, so the test itself sets the two fields that the stripping step
    // needs, with a new parser for each case.
    TPageParser parser(dm().tabWeb);
    parser.settings = &Settings();
    parser.html = c.html;
    parser.StripHiddenSubmenus();
    EXPECT_EQ(parser.html, c.expected) << c.name;
  }
}

TEST_F(PageParser, RootAndLanguageMacrosAndTheHeaderExtension) {
  // The link starts with xroot=0, so a page in the root shows the rewriting, and the header
  // extension is a macro inside a comment that must vanish.
  const std::string frame =
      "<html><head></head><body><a href=\"x.php?xroot=0\">%ROOT%|%LANG%</a>"
      "<!--%PageHeaderExt%--></body></html>";
  // Page 23 counts as root in its own folder and gets language 0.
  const std::string intro = Parse(23, frame);
  EXPECT_NE(intro.find("xroot=1"), std::string::npos);
  EXPECT_NE(intro.find(">1|0</a>"), std::string::npos);
  EXPECT_EQ(intro.find("PageHeaderExt"), std::string::npos);

  EXPECT_NE(Parse(25, frame, "").find(">1|1</a>"), std::string::npos);  // English is the first language
  EXPECT_NE(Parse(31, frame, "").find(">1|2</a>"), std::string::npos);
  // The same record as above with a folder given: the root flag drops to 0 and the language stays
  // 2, so the flag follows the folder passed in and not the record.
  const std::string inFolder = Parse(31, frame, "sub/");
  EXPECT_NE(inFolder.find("xroot=0"), std::string::npos);
  EXPECT_NE(inFolder.find(">0|2</a>"), std::string::npos);
}

TEST_F(PageParser, MarksTheActiveSubMenuAndMainMenuItems) {
  const std::string own = MenuUrl(25), home = MenuUrl(24), other = MenuUrl(26);
  // The second case cuts three characters off this address, which is right only if it starts with
  // ../, hence the assert.
  ASSERT_EQ(own.rfind("../", 0), 0u);
  struct Case {
    const char* name;
    std::string subLink;  // the page's link as the sub-menu writes it
  };
  // A sub-menu may write the link with or without the leading ../, and both must be recognised as
  // the page itself.
  for (const Case& c : {Case{"with ../", own}, Case{"without ../", own.substr(3)}}) {
    const std::string html = "<html><head></head><body><div id=\"m\"><a class=\"mmenu\" href=\"" + home +
                             "\">Home</a><a class=\"mmenu\" href=\"" + other +
                             "\">Other</a></div>"
                             "<div id=\"s\"><a class=\"smenu\" href=\"" +
                             other + "\">Other</a><a class=\"smenu\" href=\"" + c.subLink +
                             "\">Mine</a></div></body></html>";
    const std::string page = Parse(25, html);
    EXPECT_NE(page.find("<a id=\"sa\" class=\"smenu\" href=\"" + c.subLink + "\">Mine</a>"), std::string::npos)
        << c.name;
    // The counts make sure that no second item is marked. In the main menu the marked item is the
    // one for page 24, as page 25 has no entry of its own there.
    EXPECT_EQ(testing::CountOf(page, "id=\"sa\""), 1) << c.name;
    EXPECT_EQ(testing::CountOf(page, "id=\"ma\""), 1) << c.name;
    EXPECT_NE(page.find("<a id=\"ma\" class=\"mmenu active\" href=\"" + home + "\">Home</a>"), std::string::npos)
        << c.name;
  }
}

TEST_F(PageParser, AreasOfOneNameAreAllExpandedAndANameWithAPathExpandsToNothing) {
  AreaServices services;
  setOutsideServices(&services);
  // Write takes a path relative to the sandbox root, so the root's part is cut off the project
  // folder.
  box.root.Write(project.substr(box.root.path().size()) + "randomizer/news.ini", "&entries=1|2&catlinks=Main&");
  // This file lies exactly where ../x leads from the randomizer folder. The area below stays empty
  // because of its name, then, and not because there is nothing to read.
  box.root.Write(project.substr(box.root.path().size()) + "x.ini", "&entries=1|2&catlinks=Main&");
  const std::string page = Parse(25,
                                 "<html><head><!--scripts--><!--endscripts--></head><body>"
                                 "<!--%area(news,1)%-->|<!--%area(news,1)%-->|<!--%area(../x)%--></body></html>");
  EXPECT_EQ(services.calls, 1);  // one pass fills every occurrence of the tag
  EXPECT_EQ(testing::CountOf(page, "AREA[Main]\r\n<!--areaend-->"), 2);
  // The refused area gets the expanded form of its tag and an end mark with nothing between them.
  EXPECT_NE(page.find("<!--%areap(../x)%-->\r\n<!--areaend-->"), std::string::npos);
  EXPECT_EQ(page.find("<!--%area("), std::string::npos);
  EXPECT_NE(page.find(".area{margin:0;}"), std::string::npos);  // the areas' CSS in the head
}

TEST_F(PageParser, LoginBoxBannerTextsAdminLinkAndNeighbours) {
  Settings().floatLoginDefinition =
      "[SETTINGS]\r\n[END]\r\n[LOGIN_HTML]<div id=\"login\">%lang%|%W_ID%|%root%|../x</div>[END]";
  box.root.Write(project.substr(box.root.path().size()) + "site.ini",
                 "[LOGIN_CODE]\r\n<script>$(function(){float({});});</script>\r\n[END]\r\n");
  // Settings files are cached, so without this the site.ini written above could be missed.
  ClearSiteIniCache();
  // The names are percent-encoded and separated by |, one per language. Page 25 takes the first,
  // whose %20 and %22 become a space and a quote that is then escaped for HTML, and page 31 takes
  // the second.
  Settings().LANG_SITENAMES = "Bikes%20%22A%22|Räder|";
  Settings().MYSQL_ENABLED = true;
  const std::string frame =
      "<html><head><!--scripts--><!--endscripts--></head><body class=\"x\">"
      "<h1>%TEXT:BANNER1%</h1><a href=\"%LINK_TO_ADMIN%\">admin</a> %link_to_admin%"
      "<a href=\"%PREV_PAGE_URL%\">%PREV_PAGE_TITLE%</a><a href=\"%NEXT_PAGE_URL%\">n</a></body></html>";
  const std::string page = Parse(25, frame);  // in documents/
  // The empty object in float({}) from site.ini is filled with the parameters of this page.
  EXPECT_NE(page.find("float({d:1,path:\"../\",pos:\"left\",lang:\""), std::string::npos);
  EXPECT_NE(page.find("pageid:25});});"), std::string::npos);
  EXPECT_NE(page.find("<body class=\"x\">\r\n<div id=\"login\">"), std::string::npos);
  EXPECT_NE(page.find("|25|0|../x</div>"), std::string::npos);
  EXPECT_NE(page.find("<h1>Bikes &quot;A&quot;</h1>"), std::string::npos);
  // In an href the macro turns into a script call that gets the address as its argument. The one
  // in running text, written in small letters, becomes the bare address.
  const std::string admin = "../documents/centraladmin.php?pageid=25&amp;indexflag=index";
  EXPECT_NE(page.find("href=\"javascript:void(0);\" onclick=\"adminLink('" + admin + "')\">admin</a> " + admin),
            std::string::npos);
  EXPECT_NE(page.find("<a href=\"" + MenuUrl(24) + "\">"), std::string::npos);  // the page before
  EXPECT_NE(page.find("<a href=\"" + MenuUrl(26) + "\">n</a>"), std::string::npos);

  // An empty folder puts the page in the root: %root% gives 1, the box's ../x loses its ../, and
  // the neighbour's menu address is expected without its first three characters.
  const std::string german = Parse(31,
                                   "<html><head></head><body><h1>%TEXT:BANNER1%</h1>"
                                   "<a href=\"%PREV_PAGE_URL%\">p</a></body></html>",
                                   "");
  EXPECT_NE(german.find("<h1>Räder</h1>"), std::string::npos);
  EXPECT_NE(german.find("|31|1|x</div>"), std::string::npos);  // a root page's box links from the root
  EXPECT_NE(german.find("<a href=\"" + MenuUrl(30).substr(3) + "\">p</a>"), std::string::npos);
}

}  // namespace
}  // namespace vlm
