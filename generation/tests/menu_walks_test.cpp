// How the menu walks treat protected menus, separators, hidden records,
// missing languages and a cancelled build; template files copied into a menu
// folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "generation/core/menus/dropdown_menu.h"
#include "generation/core/menus/split_menus.h"
#include "generation/core/menus/template_menu.h"
#include "generation/core/menus/template_page_file.h"
#include "menu_project.h"
#include "menu_rows.h"
#include "site/core/build/build_progress.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

using testing::Count;
using testing::MenuRow;
using testing::OpenMenuRows;

// Fixture for the menu walks. A test picks a template, fills the pages table with OpenMenuRows and
// then runs a walk over it; the settings, table and template are shared, so a second walk in the
// same test sees whatever the first one left.
class MenuWalkTest : public testing::MenuTest {
 protected:
  // Rewinds the table before each walk, so a test may call this repeatedly. The walk hands its
  // menu back through the string argument, which starts empty here; an empty result therefore
  // means that nothing was added.
  std::string DropDown(const std::string& language = "English") {
    std::string menu;
    pages.First();
    TDropDownTemplateMenu(settings, progress, pages, project.box.Project()).Build(language, menu);
    return menu;
  }

  // Handed to the drop-down walk. GoogleTest makes a new fixture for each test, so raising it in
  // one test does not reach the next.
  bool progress = false;
};

// Open mixes a free page with a protected one, while both pages of Club are protected. That
// separates hiding an item from hiding a whole menu.
TEST_F(MenuWalkTest, ProtectedMenusAreHidden) {
  UseTemplate("type4");
  settings.CA_HIDDING_PROTECTED = settings.CA_HIDDING_PROTECTED_MENUS = true;
  OpenMenuRows(pages, {MenuRow(1, "Open", "A"), MenuRow(2, "Open", "B").Protected(9),
                       MenuRow(3, "Club", "C").Protected(9), MenuRow(4, "Club", "D").Protected(9)});
  const std::string menu = DropDown();
  // Only the last menu's items are all protected; its main item is hidden too.
  EXPECT_EQ(Count(menu, "class=\"hidden\""), 3 + 1) << menu;
  // A main item is numbered by the first page of its menu: ci3 for Club, whose first page is 3,
  // and ci1 for Open, which must stay visible because A is free.
  EXPECT_NE(menu.find("<li id=\"ci3\" class=\"hidden\">"), std::string::npos) << menu;
  EXPECT_EQ(menu.find("<li id=\"ci1\" class=\"hidden\">"), std::string::npos) << menu;

  // The same rows and settings now go through the split menu. The table has to be rewound by hand,
  // as DropDown is not used here.
  UseTemplate("type1");
  std::string main, startSplit;
  pages.First();
  TSplitTemplateMenu(settings, false, pages, project.box.Project())
      .Build("English", MenuFolder() + "LEVEL1MENU", main, startSplit);
  // The main menu text holds only one hidden entry, Club itself; the items of its pages are in the
  // separate file Club.html, checked below.
  EXPECT_EQ(Count(main, "class=\"hidden\""), 1) << main;
  EXPECT_NE(main.find(" id=\"ci3\" class=\"hidden\""), std::string::npos) << main;
  // Items of pages behind login page 9 carry its markers.
  EXPECT_EQ(Count(LoadTextFile(MenuFolder() + "Club.html"), "<!--9-->"), 2);
}

TEST_F(MenuWalkTest, SeparatorsHiddenAndDetailRecords) {
  UseTemplate("type4");
  // Two plain pages enclose one record of each kind that must not appear, so the walk also has to
  // carry on after skipping them to reach B.
  OpenMenuRows(pages,
               {MenuRow(1, "Main", "A"), MenuRow(2, "Main", "Line").Type(145), MenuRow(3, "Main", "Gone").Hidden(),
                MenuRow(4, "Main", "Entry").Type(148), MenuRow(5, "Main", "B")});
  const std::string menu = DropDown();
  // The closing tag is part of the search because a single letter could match elsewhere in the
  // markup.
  EXPECT_NE(menu.find(">A</a>"), std::string::npos);
  EXPECT_NE(menu.find(">B</a>"), std::string::npos);
  EXPECT_EQ(menu.find("Line"), std::string::npos) << menu;  // the template has no separator block
  EXPECT_EQ(menu.find("Gone"), std::string::npos);
  EXPECT_EQ(menu.find("Entry"), std::string::npos);
}

TEST_F(MenuWalkTest, HiddenFirstPageListedOnlyWithSubPages) {
  UseTemplate("type4");
  // With both settings on, A is listed although it opens its menu, because B is a level-1 page
  // beneath it. X also opens a menu but is followed by Y on its own level, so X is left out and Y
  // stays.
  settings.HIDEFIRSTCATEGORYPAGE = settings.SUBSUBINMENU = true;
  OpenMenuRows(pages, {MenuRow(1, "Main", "A"), MenuRow(2, "Main", "B").Level(1), MenuRow(3, "Main", "C"),
                       MenuRow(4, "Other", "X"), MenuRow(5, "Other", "Y")});
  const std::string menu = DropDown();
  for (const char* shown : {">A</a>", ">B</a>", ">C</a>", ">Y</a>"})
    EXPECT_NE(menu.find(shown), std::string::npos) << shown;
  EXPECT_EQ(menu.find(">X</a>"), std::string::npos) << menu;
}

TEST_F(MenuWalkTest, LanguagesWithoutRecordsAndCancelledBuilds) {
  UseTemplate("type4");
  OpenMenuRows(pages, {MenuRow(1, "Main", "A"), MenuRow(2, "Main", "B")});
  // No row is in French, so the walk must add nothing at all. This runs before the build is
  // cancelled, otherwise the empty result would prove nothing.
  EXPECT_EQ(DropDown("French"), "");

  BuildProgress build;
  // The cancelled build is a local object, so the earlier one must be put back before the test
  // ends. Keep the checks in between as EXPECT: a failing ASSERT would return early and skip that.
  BuildProgress* previous = setBuildProgress(&build);
  build.Cancel();
  progress = true;
  EXPECT_EQ(DropDown(), "");
  // A walk that stops early must still leave the table's controls enabled.
  EXPECT_FALSE(pages.ControlsDisabled());
  UseTemplate("type1");
  std::string main, startSplit;
  pages.First();
  TSplitTemplateMenu(settings, true, pages, project.box.Project())
      .Build("English", MenuFolder() + "LEVEL1MENU", main, startSplit);
  // The cancelled split walk must not have written the file of the menu Main either.
  EXPECT_FALSE(std::filesystem::exists(MenuFolder() + "Main.html"));
  setBuildProgress(previous);
}

TEST_F(MenuWalkTest, TableWithoutOptionalColumnsAndOddLeastBlocks) {
  UseTemplate("type4");
  // The block holds a word where a number would be expected; the walk must still produce its menu.
  WriteUserIni("[MIN_CAT]\r\nmany\r\n[END]\r\n");
  std::vector<FieldDef> columns;
  // Far fewer columns than OpenMenuRows makes: there is no W_PROTECT, Icon, W_FRAME, W_EXTERNLINK
  // or W_SPECIALPAGEID, among others. The walk has to cope with their absence.
  for (const char* name : {"W_ID", "W_INDEX", "W_PAGETYPE", "W_MENULEVEL"})
    columns.push_back({name, FieldType::Integer});
  for (const char* name : {"W_LANGUAGE", "W_CATEGORY", "W_MENUNAME", "W_MENUIMAGE"}) {
    columns.push_back({name, FieldType::String, 50});
  }
  columns.push_back({"W_NOTINMENU", FieldType::Boolean});
  pages.CreateDataSet(std::move(columns));
  for (int id : {1, 2}) {
    pages.Append();
    // Only the first entry spells out the pair type; the list's type is deduced from it and the
    // other entries convert to it. W_MENUIMAGE and W_NOTINMENU are left unset on purpose of the
    // table's shape, not filled with defaults.
    for (const auto& [column, value] : {std::pair<const char*, Value>{"W_ID", id},
                                        {"W_INDEX", id},
                                        {"W_PAGETYPE", 0},
                                        {"W_MENULEVEL", 0},
                                        {"W_LANGUAGE", "English"},
                                        {"W_CATEGORY", "Main"},
                                        {"W_MENUNAME", "P" + std::to_string(id)}}) {
      pages.FieldByName(column).SetValue(value);
    }
    pages.Post();
  }
  const std::string menu = DropDown();
  EXPECT_EQ(Count(menu, "<!--w0-->"), 1) << menu;
  // Without a W_SPECIALPAGEID column the link is built from the page's id, here 2.
  EXPECT_NE(menu.find("href=\"../documents/2.html\""), std::string::npos) << menu;
}

TEST_F(MenuWalkTest, SharedOperations) {
  // The splitter keeps the line breaks around its block. Its image tag is written without a
  // closing slash so that the switch to XHTML below has something to change.
  project.WriteSiteIni("TEMPLATE-MAINMENU=T\r\n[MENU-SPLITTER]\r\n<li><IMG src=\"line.gif\"></li>\r\n[END]\r\n");
  OpenMenuRows(pages, {MenuRow(1, "A", "a1"), MenuRow(2, "A", "hidden").Hidden(), MenuRow(3, "A", "sub").Level(1),
                       MenuRow(4, "B", "b1"), MenuRow(5, "B", "b2").External("https://x.example/", "_blank"),
                       MenuRow(6, "B", "b3").Language("German")});
  TWebTemplateMenu menu(settings, false, pages, project.box.Project());
  const std::string siteIni = project.TemplateFolder() + "site.ini";
  EXPECT_EQ(menu.GetMenuSplitter(siteIni, project.TemplateFolder()), "\r\n<li><IMG src=\"line.gif\"></li>\r\n");
  settings.HTML_OUTPUT = "XHTML";
  EXPECT_EQ(menu.GetMenuSplitter(siteIni, project.TemplateFolder()), "\r\n<li><IMG src=\"line.gif\" /></li>\r\n");
  // Tokens are matched whatever their case and rewritten to one spelling.
  EXPECT_EQ(TWebTemplateMenu::NormalizeMenuTokens("%menuitemurl% %MENUITEMTEXT%"), "%MenuItemUrl% %MenuItemText%");

  // A's only other shown page is a sub-page, which counts with SUBSUBINMENU;
  // B's last page belongs to another language.
  struct Case {
    // The page the cursor is put on, which is also the argument passed to the call.
    int id;
    bool subSubInMenu;
    bool more;
  };
  // From page 1 only the level-1 page 3 can count, so the setting decides. From page 4, b2
  // follows. From page 5 only the German page follows, and b1 before it does not count. Page 5
  // must stay the last case, since the target check after the loop relies on the cursor.
  for (const Case c : {Case{1, false, false}, Case{1, true, true}, Case{4, false, true}, Case{5, false, false}}) {
    settings.SUBSUBINMENU = c.subSubInMenu;
    ASSERT_TRUE(LocatePage(pages, c.id));
    EXPECT_EQ(menu.CategoryHasMorePages(c.id), c.more) << c.id;
    // Looking ahead must bring the cursor back to where it was.
    EXPECT_EQ(PageIdOf(pages), c.id);
  }
  // The cursor is still on page 5, whose own frame wins over the argument. Page 4 has none, so
  // there the argument is returned.
  EXPECT_EQ(menu.GetItemTarget("_self"), "_blank");
  ASSERT_TRUE(LocatePage(pages, 4));
  EXPECT_EQ(menu.GetItemTarget("_self"), "_self");

  settings.CA_HIDDING_PROTECTED = settings.CA_HIDDING_PROTECTED_MENUS = true;
  // An existing class attribute is extended, and a tag without one gets a new attribute. The last
  // two numbers decide: 2 and 2 hide the entry, 1 and 2 do not, and neither do 0 and 0, although
  // they are equal.
  EXPECT_EQ(menu.HideProtectedCategory("<a class=\"mmenu\" id=\"ci4\">", 4, 2, 2),
            "<a class=\"mmenu hidden\" id=\"ci4\">");
  EXPECT_EQ(menu.HideProtectedCategory("<li id=\"ci4\">", 4, 2, 2), "<li id=\"ci4\" class=\"hidden\">");
  EXPECT_EQ(menu.HideProtectedCategory("<li id=\"ci4\">", 4, 1, 2), "<li id=\"ci4\">");
  EXPECT_EQ(menu.HideProtectedCategory("<li id=\"ci4\">", 4, 0, 0), "<li id=\"ci4\">");
}

TEST_F(MenuWalkTest, TemplatePageFilePicturePaths) {
  const std::string templateFolder = project.TemplateFolder();
  // The box's Write is given a path below its root, so the root's own path is cut off the template
  // folder first.
  project.box.root.Write(templateFolder.substr(project.box.root.path().size()) + "images/logo.png", "png");
  // The page's text comes from the block named after it in site.ini. It mixes relative paths, one
  // leading to the parent folder, a full address and a path from the root.
  project.WriteSiteIni(
      "[PAGE.html]\r\n<body style=\"background: url(pics/back.jpg)\"><img src=\"../images/logo.png\">"
      "<img src=\"art/x.gif\"><a href=\"http://a.example/b/c.gif\">c</a><img src=\"/root/y.png\"></body>\r\n[END]\r\n");
  // The call returns the text it also writes to the menu folder, so both are checked. Pictures in
  // subfolders lose their folder, as pics/back.jpg becomes back.jpg, while the other three kinds
  // of path stay as they were.
  const std::string text =
      CopyTemplatePageFile(templateFolder, templateFolder + "PAGE.html", MenuFolder(), "page.html");
  EXPECT_NE(LoadTextFile(MenuFolder() + "page.html").find("src=\"x.gif\""), std::string::npos);
  EXPECT_NE(text.find("url(back.jpg)"), std::string::npos) << text;
  EXPECT_NE(text.find("src=\"../images/logo.png\""), std::string::npos) << text;
  EXPECT_NE(text.find("src=\"x.gif\""), std::string::npos) << text;
  EXPECT_NE(text.find("href=\"http://a.example/b/c.gif\""), std::string::npos);
  EXPECT_NE(text.find("src=\"/root/y.png\""), std::string::npos);
}

}  // namespace
}  // namespace vlm
