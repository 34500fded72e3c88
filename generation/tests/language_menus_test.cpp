// The menu files of a language over the fixture site: building noframes.html,
// LEVEL1MENU and LEVEL2MENU, the template's META, the menu script names, the
// template text macros, the category's first page, menu ids and the charset
// declaration.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "compose_site.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/compose/page_frame.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/generation_services.h"
#include "generation/core/menus/category_first_page.h"
#include "generation/core/menus/menu_script.h"
#include "generation/core/menus/meta_section.h"
#include "generation/core/menus/template_menus.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// Builds menu files from templates in a fixture site and compares the text they end up with. A
// test adjusts Settings(), writes template files below box.root where it needs its own, and
// creates a TWebTemplate over the settings, the page table and the project folder.
// BuildLanguageMenus and BuildMenus then write to the language's tempmenus folder, from which
// Menu() reads the result; other tests call the text functions directly. site.ini is cached, so a
// test that rewrites it calls ClearSiteIniCache before the next lookup.
class LanguageMenus : public testing::ComposeSite {
 protected:
  std::string Menu(const std::string& name) { return LoadTextFile(project + "tempmenus/English/" + name); }
};

TEST_F(LanguageMenus, BuildMenusWritesTheLanguageFilesWithOneMainMenu) {
  // Cleared first, so that the check further down proves the build itself set it.
  Settings().REFRESHMENUS = false;
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");

  const std::string level1 = Menu("LEVEL1MENU");
  // Asserted rather than expected, since the lines below cut the text at this mark: without it
  // open would be npos and substr would throw.
  ASSERT_EQ(testing::CountOf(level1, "<!--mmenu-->"), 1);
  const size_t open = level1.find("<!--mmenu-->");
  // Cut from the opening mark to the closing one, so list items elsewhere in the file do not enter
  // the count.
  const std::string block = level1.substr(open, level1.find("<!--/mmenu-->") - open);
  EXPECT_EQ(testing::CountOf(block, "<li id=\"mi"), 3);  // the pages of the menu that shows
  // The page's own meta tags gave way to the template's META block, whose
  // keywords are left empty and whose date tag and favicon link are gone.
  EXPECT_EQ(level1.find("template words"), std::string::npos);
  EXPECT_EQ(level1.find("template text"), std::string::npos);
  EXPECT_NE(level1.find("<meta name=\"keywords\" content=\"\"/>"), std::string::npos);
  EXPECT_NE(level1.find("<meta name=\"robots\" content=\"index\"/>"), std::string::npos);
  EXPECT_EQ(level1.find("name=\"date\""), std::string::npos);
  EXPECT_EQ(level1.find("favicon"), std::string::npos);
  EXPECT_NE(level1.find("<!--menu_java-->\r\n<script type=\"text/javascript\">\r\n/* <![CDATA[ */"), std::string::npos);
  EXPECT_EQ(testing::CountOf(level1, "charset="), 1);

  const std::string frame = Menu("noframes.html");
  // The frame file has no robots tag, which LEVEL1MENU took from the META block, so that block is
  // not applied here.
  EXPECT_NE(frame.find("<meta name=\"generator\" content=\"frame\">"), std::string::npos);
  EXPECT_EQ(frame.find("robots"), std::string::npos);
  EXPECT_NE(Menu("LEVEL2MENU").find("<div class=\"sub\">English</div>"), std::string::npos);

  EXPECT_TRUE(Settings().REFRESHMENUS);
  EXPECT_FALSE(Settings().SPACESAVINGMENUS);  // the drop-down menu has no space-saving form
  Settings().SaveSettings();
  EXPECT_NE(LoadTextFile(project + "web.ini").find("SPACESAVINGMENUS=FALSE"), std::string::npos);
}

TEST_F(LanguageMenus, UnchangedMenuFilesKeepTheirTime) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildLanguageMenus(engine, "English");
  const std::string file = project + "tempmenus/English/LEVEL1MENU";
  // An hour back is a gap that a rewrite could not hide, whatever the time resolution of the file
  // system.
  const auto earlier = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  std::filesystem::last_write_time(file, earlier);
  BuildLanguageMenus(engine, "English");
  EXPECT_EQ(std::filesystem::last_write_time(file), earlier);
}

TEST_F(LanguageMenus, MissingTemplateFilesAndTypesWithoutBuilder) {
  // box.root.Write takes a path below its root, so the root's length is cut off the front of
  // project. The macro in this template merely resembles MAINMENU and must not count as a main
  // menu.
  box.root.Write(project.substr(box.root.path().size()) + "template/nomenu.html",
                 "<html><head></head><body>%MAINMENU-NOT%</body></html>");
  Settings().REFRESHMENUS = false;
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  const std::string out = project + "tempmenus/English/";
  BuildMenus(engine, false, project + "template/nomenu.html", "", "English", out + "a.html");
  EXPECT_FALSE(Settings().REFRESHMENUS);  // no main menu, no refresh
  BuildMenus(engine, false, project + "template/MISSING", "", "English", out + "MISSING");
  EXPECT_EQ(LoadTextFile(out + "MISSING"), "");

  engine.templateType = 9;  // no builder: the macro stays
  // The refresh flag is expected to be true afterwards even though no menu took the macro's place.
  BuildMenus(engine, false, project + "template/LEVEL1MENU", "", "English", out + "LEVEL1MENU");
  EXPECT_NE(LoadTextFile(out + "LEVEL1MENU").find("%MAINMENU%"), std::string::npos);
  EXPECT_TRUE(Settings().REFRESHMENUS);
}

TEST_F(LanguageMenus, DropDownMenuIsCleanedAndKeptForTheSite) {
  const std::string rel = project.substr(box.root.path().size());
  // The bar separates the two macros: the expected end, a bar directly before the closing body
  // tag, shows that CHECKFIRSTITEM left nothing behind.
  box.root.Write(rel + "template/menu.html", "<html><head></head><body>%MAINMENU%|%CHECKFIRSTITEM%</body></html>");
  Settings().SAVEMENUS = true;
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  BuildMenus(engine, false, project + "template/menu.html", "", "English", project + "tempmenus/English/m.html");
  const std::string page = Menu("m.html");
  EXPECT_NE(page.find("<li id=\"ci24\"><a class=\"mmenu level1\""), std::string::npos) << page;
  EXPECT_NE(page.find("<!--/mmenu-->|</body>"), std::string::npos);
  // The drop-down menu for inclusion elsewhere, its links into the site.
  const std::string siteMenu = LoadTextFile(project + "web/menus.html");
  EXPECT_NE(siteMenu.find("href=\"https://www.example.com/documents/home.html\""), std::string::npos) << siteMenu;
  // The saved menu may be included from another folder, where a relative link would resolve
  // against the including page.
  EXPECT_EQ(siteMenu.find("href=\"../"), std::string::npos);
  EXPECT_TRUE(PathExists(project + "web/menus_ser.txt"));
}

TEST_F(LanguageMenus, TemplateTextMacros) {
  const std::string rel = project.substr(box.root.path().size());
  // The file with the nf_ prefix is read in place of side.html, whose text must not appear.
  box.root.Write(rel + "template/side.html", "<body>unused</body>");
  box.root.Write(rel + "template/nf_side.html",
                 "<body>%LANGUAGE%:%MENU-COMBOBOX%:%SiteSearch(a,b)%:%SITESEARCH(a,b)%:%SITESEARCH(c)%</body>");
  box.root.Write(rel + "tempmenus/English/i.html", "<body>kept %LANGUAGE%</body>");
  box.root.Write(rel + "template/i.html", "<body>template</body>");
  // With the site search off, the two-argument macro yields nothing in either spelling and the
  // one-argument form stays as text, hence three colons in a row followed by SITESEARCH(c) in the
  // result.
  Settings().TEMPLSITESEARCH = false;
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  engine.menuSelectorText = "<select></select>";
  BuildMenus(engine, false, project + "template/side.html", "", "English", project + "tempmenus/English/side.html");
  EXPECT_EQ(Menu("side.html"), "<body>English:<select></select>:::%SITESEARCH(c)%</body>\r\n");
  // The intro page's menu file is made from what is there already.
  BuildMenus(engine, false, project + "template/i.html", "", "English", project + "tempmenus/English/i.html");
  EXPECT_EQ(Menu("i.html"), "<body>kept English</body>\r\n");
}

TEST_F(LanguageMenus, CategoryFirstPageIsTheFirstShownInTheMenu) {
  Dataset& pages = box.data.tabWeb;
  // The table stands on page 25 while the answer is 24. The lookup must leave the cursor where it
  // was, which the checks of PageIdOf and IsDataSetIdle confirm.
  ASSERT_TRUE(LocatePage(pages, 25));
  MenuLink link = GetCategoryFirstPageLink("Main", pages, Settings());
  EXPECT_EQ(link.id, 24);
  EXPECT_EQ(link.link, "../documents/home.html");
  EXPECT_EQ(PageIdOf(pages), 25);
  EXPECT_TRUE(IsDataSetIdle(pages));

  SetPageFlag(24, "W_NOTINMENU", true);
  // Page 26 rather than 25, so the expected id cannot simply be that of the current record.
  ASSERT_TRUE(LocatePage(pages, 26));
  link = GetCategoryFirstPageLink("Main", pages, Settings());
  EXPECT_EQ(link.id, 25);
  EXPECT_EQ(PageIdOf(pages), 26);
}

TEST_F(LanguageMenus, MenuScriptBlockNamesFollowTheTemplateType) {
  // The number in the block name comes from the template's type, not from the marker: type 6 with
  // a TYPE5 marker gives TYPE6. Space saving moves type 2 to 3 and type 4 to 5.
  struct Case {
    int type;
    bool spaceSaving;
    const char* marker;
    // Parts taken over from the marker keep their case, as in the row with small letters, while
    // the inserted TYPE, TEXT and NF are capitals. Type 3 gets no TEXT part.
    const char* block;
  } cases[] = {
      {1, false, "%JAVASCRIPT-TYPE1-A%", "JAVASCRIPT-TYPE1-TEXT-A-NF"},
      {2, false, "%JAVASCRIPT-TYPE2-A%", "JAVASCRIPT-TYPE2-TEXT-A-NF"},
      {2, true, "%JAVASCRIPT-TYPE2-A%", "JAVASCRIPT-TYPE3-TEXT-A-NF"},
      {4, true, "%javascript-type4-a%", "javascript-TYPE5-TEXT-a-NF"},
      {6, false, "%JAVASCRIPT-TYPE5-A%", "JAVASCRIPT-TYPE6-TEXT-A-NF"},
      {7, false, "%JAVASCRIPT-TYPE7-A%", "JAVASCRIPT-TYPE7-TEXT-A-NF"},
      {3, false, "%JAVASCRIPT-TYPE3-A%", "JAVASCRIPT-TYPE3-A-NF"},
  };
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  for (const Case& c : cases) {
    engine.templateType = c.type;
    Settings().SPACESAVINGMENUS = c.spaceSaving;
    EXPECT_EQ(MenuScriptBlockName(engine, c.marker), c.block) << c.type;
  }
}

TEST_F(LanguageMenus, CategoryMenuIdsThroughTheSiteModelsPort) {
  GenerationPageServices services;
  // Declared after services, so it is destroyed first and services is still alive when the port is
  // given back.
  ScopedPort<PageGenerationServices> installed{setPageGenerationServices, services};
  EXPECT_EQ(pageGenerationServices().GetCategoryMenuId("en", "home", ""), "ca_6f68d3d2");
  EXPECT_EQ(pageGenerationServices().GetCategoryMenuId("English", "Products", ""), "ca_152a7c5a3");
}

TEST_F(LanguageMenus, AnimatedDropDownsUseTheirScriptOrKeepTheTemplatesOwn) {
  const std::string siteIni = project.substr(box.root.path().size()) + "template/site.ini";
  const std::string own = "[JAVASCRIPT-TYPE4-TEXT-A-NF]\r\n<script>own();</script>\r\n[END]\r\n";
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  engine.templateType = 4;
  // With space saving on, type 4 would look for a TYPE5 block and miss the one written below.
  Settings().SPACESAVINGMENUS = false;
  Settings().WEBTEMPLATE_ANIMATED = true;
  Settings().WEBDEFTEMPLATE_TYPE = 4;
  // The template's own block is present in both cases. Adding the DROPDOWN-ANIM-TEXT_JQUERY block
  // is what switches the result to the animated script; the animated setting alone keeps the
  // template's script.
  const struct {
    std::string ini;
    const char* script;
  } cases[] = {{own, "<script>own();</script>"},
               {own + "[DROPDOWN-ANIM-TEXT_JQUERY]\r\n<script>animated();</script>\r\n[END]\r\n",
                "<script>animated();</script>"}};
  for (const auto& c : cases) {
    box.root.Write(siteIni, c.ini);
    ClearSiteIniCache();
    EXPECT_EQ(InsertMenuScript(engine, "%JAVASCRIPT-TYPE4-A%", ""),
              std::string("<!--menu_java-->\r\n") + c.script + "\r\n<!--/menu_java-->");
  }
}

TEST_F(LanguageMenus, MenuScriptFallsBackToTheBlockWithoutNoFramesSuffix) {
  // The block is stored without the NF ending that MenuScriptBlockName gives, so it is found
  // through the shorter name.
  box.root.Write(project.substr(box.root.path().size()) + "template/site.ini",
                 "[JAVASCRIPT-TYPE2-TEXT-B]\r\n<script type=\"text/javascript\"><!--\r\nb();\r\n"
                 "//--></script>\r\n[END]\r\n");
  ClearSiteIniCache();
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  engine.templateType = 2;
  Settings().SPACESAVINGMENUS = false;
  Settings().HTML_OUTPUT = "HTML5";
  // The third argument replaces the preload macro, here with P. The script's comment marks stay
  // and move to lines of their own.
  const std::string html = InsertMenuScript(engine, "<head>%JAVASCRIPT-TYPE2-B%</head>%body_preload_images%", "P");
  EXPECT_EQ(html,
            "<head><!--menu_java-->\r\n<script type=\"text/javascript\">\r\n<!--\r\nb();\r\n//-->\r\n</script>\r\n"
            "<!--/menu_java--></head>P");
  Settings().WEBTEMPLATE_ART = true;  // art templates have no fallback
  // The macro still goes, leaving an empty pair of menu_java marks.
  EXPECT_EQ(InsertMenuScript(engine, "%JAVASCRIPT-TYPE2-B%", ""), "<!--menu_java--><!--/menu_java-->");
}

TEST_F(LanguageMenus, MetaSectionPlacementAndFavicon) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  Settings().HTML_OUTPUT = "HTML5";
  Settings().LANG_SITENAMES = "My%20Site|Meine%20Seite|";
  box.root.Write(project.substr(box.root.path().size()) + "template/site.ini",
                 "[META]\r\n<!--favicon--><link href=\"favicon.ico\" type=\"image/ico\"><!--/favicon-->"
                 "<meta name=\"date\" content=\"x\">\r\n<i>%sitetitle%</i>\r\n[END]\r\n");
  ClearSiteIniCache();
  // The block goes after the stylesheet link if there is one, replaces the page's own meta tags,
  // and in a head with just a title comes before the closing tag. An unknown language such as
  // Klingon gets an empty title.
  struct Case {
    const char* html;
    const char* language;
    const char* expected;
  } cases[] = {
      {"<head><link href=\"STYLES.css\" rel=\"stylesheet\" type=\"text/css\"><title>t</title></head>", "English",
       "<head><link href=\"STYLES.css\" rel=\"stylesheet\" type=\"text/css\">\r\n\r\n<i>My Site</i>\r\n"
       "<title>t</title></head>"},
      {"<head><meta name=\"a\" content=\"1\">\r\n<META NAME=\"b\"></head>", "Klingon",
       "<head>\r\n<i></i>\r\n\r\n</head>"},
      {"<head><title>t</title></head>", "Deutsch", "<head><title>t</title>\r\n\r\n<i>My Site</i>\r\n</head>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyMetaSection(engine, c.html, c.language), c.expected) << c.html;

  box.root.Write(project.substr(box.root.path().size()) + "web/favicon.ico", "ico");
  box.root.Write(project.substr(box.root.path().size()) + "web/favicon.png", "png");
  // With both icons present the png is taken, and the link's address and type change with it.
  EXPECT_EQ(ApplyMetaSection(engine, "<head></head>", ""),
            "<head>\r\n<link href=\"favicon.png\" type=\"image/png\"><i></i>\r\n\r\n</head>");
}

TEST_F(LanguageMenus, CharsetDeclaredOnce) {
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  // With this setting off, the charset name follows the number passed in: 204 gives Windows-1251.
  Settings().UNICODE2 = false;
  struct Case {
    const char* html;
    const char* expected;
  } cases[] = {
      {"<HEAD></HEAD>",
       "<HEAD>\r\n<meta http-equiv=\"content-type\" content=\"text/html; charset=Windows-1251\"></HEAD>"},
      {"<head><META CHARSET=\"utf-8\"></head>", "<head><META CHARSET=\"utf-8\"></head>"},
      {"<head><meta http-equiv=\"Content-Type\" content=\"x\"></head>",
       "<head><meta http-equiv=\"Content-Type\" content=\"x\"></head>"},
  };
  // An existing declaration blocks a second one, whatever its letter case; the http-equiv form
  // counts even when its content names no charset.
  for (const Case& c : cases) EXPECT_EQ(InsertCharsetMeta(engine, c.html, 204), c.expected);
}

}  // namespace
}  // namespace vlm
