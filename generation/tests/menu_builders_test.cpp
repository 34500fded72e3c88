// The menu builders of the template types over small page tables and the
// fixture templates of fixtures/menus/; generated menus are checked with tidy.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/menus/combined_menus.h"
#include "generation/core/menus/dropdown_menu.h"
#include "generation/core/menus/split_menus.h"
#include "menu_project.h"
#include "menu_rows.h"
#include "platform/testing/command_output.h"

namespace vlm {
namespace {

using testing::Count;
using testing::MenuRow;
using testing::OpenMenuRows;

// Offsets of the parts in Text; -1 for a missing part.
std::vector<long> Offsets(const std::string& text, std::initializer_list<std::string> parts) {
  std::vector<long> offsets;
  for (const std::string& part : parts) {
    // Each search starts at the beginning of the text, so an offset is that of the part's first
    // occurrence, not of the first one after the part before it.
    const size_t at = text.find(part);
    offsets.push_back(at == std::string::npos ? -1 : static_cast<long>(at));
  }
  return offsets;
}

// True if the first occurrences of the parts stand in strictly rising order. A missing part counts
// as -1 and fails even in first place, because the comparison starts from -1 as well. A part that
// also occurs earlier makes the check fail: in "abca" the parts "b", "a" have the offsets 1 and 0.
// Parts must therefore be long enough to be unique up to the place meant.
bool InOrder(const std::string& text, std::initializer_list<std::string> parts) {
  long previous = -1;
  for (long at : Offsets(text, parts)) {
    if (at <= previous) return false;
    previous = at;
  }
  return true;
}

// Adds the tidy check to the menu fixture. GoogleTest makes a new fixture object for each test, so
// the settings, page table and sandbox changed by one test do not reach the next.
class MenuBuilderTest : public testing::MenuTest {
 protected:
  // Errors (exit code 2) fail; warnings are allowed.
  void ExpectTidy(const std::string& html, const std::string& name) {
    const std::string file = project.box.root.Write(name, html);
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q " + file);
    // A negative exit code is taken as tidy not having run. Without this line such a result would
    // pass the check for errors below, since it is less than 2.
    EXPECT_GE(tidy.exitCode, 0) << "tidy did not run: " << tidy.output;
    EXPECT_LT(tidy.exitCode, 2) << tidy.output << "\n" << html;
  }
  // Wraps a fragment in a complete document with a doctype and a title, so that what tidy reports
  // comes from the menu and not from a missing page frame.
  static std::string Page(const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Menu</title></head>\n<body>\n" + body +
           "\n</body>\n</html>\n";
  }
};

// Fruit (2 pages), Nuts (1 page), Veg (2 pages) and a German page.
std::vector<MenuRow> ThreeMenus() {
  // The one-page menu stands between two larger ones, so a test sees both the change into it and
  // the change out of it. The German row comes last and must not show up in an English build.
  return {MenuRow(1, "Fruit", "Apple"), MenuRow(2, "Fruit", "Banana"), MenuRow(3, "Nuts", "Avocado"),
          MenuRow(4, "Veg", "Carrot"),  MenuRow(5, "Veg", "Leek"),     MenuRow(6, "Obst", "Apfel").Language("German")};
}

// The main item takes its id and link from the first page of its menu: Fruit becomes ci1 and links
// to apple.html, while Banana becomes the sub item mi2. The wrapper marks count the menus from 0,
// so three menus use w0, w1 and w2.
TEST_F(MenuBuilderTest, DropDownWrapsEachMenu) {
  UseTemplate("type4");
  OpenMenuRows(pages, {MenuRow(1, "Fruit", "Apple"), MenuRow(2, "Fruit", "Banana"), MenuRow(3, "Nuts", "Almond"),
                       MenuRow(4, "Nuts", "Pecan"), MenuRow(5, "Veg", "Carrot"), MenuRow(6, "Veg", "Leek")});
  std::string menu;
  TDropDownTemplateMenu(settings, false, pages, project.box.Project()).Build("English", menu);
  EXPECT_TRUE(InOrder(menu, {"<!--w0-->",
                             "<li id=\"ci1\"><a class=\"mmenu level1\" href=\"../documents/apple.html\" "
                             "target=\"_self\" aria-haspopup=\"true\">Fruit</a><ul>",
                             "<li id=\"mi2\"><a class=\"smenu\" href=\"../documents/banana.html\" target=\"_self\">",
                             "<!--w1-->", ">Nuts</a>", "<!--w2-->", ">Veg</a>", "leek.html"}))
      << menu;
  // One closing pair for each of the three menus; a wrapper left open or closed twice changes the
  // number.
  EXPECT_EQ(Count(menu, "</ul></li>"), 3);
  // The result is a run of list items without a list of its own, so a list is put around it before
  // the page is checked.
  ExpectTidy(Page("<ul>" + menu + "</ul>"), "dropdown.html");
}

// MIN_CAT asks for at least five blocks and the table has two menus, so 5 - 2 = 3 wrappers without
// a menu must follow.
TEST_F(MenuBuilderTest, DropDownFillsUpToLeastBlocks) {
  UseTemplate("type4");
  WriteUserIni("[MIN_CAT]\r\n5\r\n[END]\r\n");
  OpenMenuRows(pages, {MenuRow(1, "Fruit", "Apple"), MenuRow(2, "Fruit", "Banana"), MenuRow(3, "Veg", "Carrot"),
                       MenuRow(4, "Veg", "Leek")});
  std::string menu;
  TDropDownTemplateMenu(settings, false, pages, project.box.Project()).Build("English", menu);
  // Two menus (MAINMENU, MAINMENU_1), then MAINMENU_2 and twice MAINMENU
  // without a menu.
  const size_t fillers = menu.find("<!--w2-->");
  // The test has to stop here if the mark is missing, because substr throws when it is given npos
  // as its start.
  ASSERT_NE(fillers, std::string::npos) << menu;
  EXPECT_EQ(Count(menu.substr(fillers), "</ul></li>"), 3) << menu;
  // The text is cut at the first filler, so the w0 of the Fruit menu is not counted. The wrapper
  // directly followed by its closing tags shows that nothing was filled in.
  EXPECT_EQ(Count(menu.substr(fillers), "<!--w0--></ul></li>"), 2) << menu;
  EXPECT_EQ(Count(menu, "%MAINMENU%"), 0);
}

TEST_F(MenuBuilderTest, DropDownOnePageMenusAndLinks) {
  UseTemplate("type4");
  // With this off, the main item of a menu with several pages gets a script link that does
  // nothing. The one-page menu still links to its page, as it has no sub item that could lead
  // there.
  settings.WEBTEMPLATE_CLICKABLE = false;
  OpenMenuRows(pages, ThreeMenus());
  std::string menu;
  TDropDownTemplateMenu(settings, false, pages, project.box.Project()).Build("English", menu);
  // The one-page menu: its no-pages item (hover handlers gone) to its page,
  // the empty sub-menu and the no-pages wrapper; the next menu takes
  // MAINMENU_2.
  EXPECT_TRUE(InOrder(
      menu, {"<!--w0-->", "<li id=\"ci1\"><a class=\"mmenu level1\" href=\"javascript:void(0);\"", "<!--wn-->",
             "<li id=\"ci3\"><a class=\"mmenu\" href=\"../documents/avocado.html\">Nuts</a><ul>", "<li></li></ul></li>",
             "<!--w2-->", "<li id=\"ci4\"><a class=\"mmenu level1\" href=\"javascript:void(0);\""}))
      << menu;
  EXPECT_EQ(menu.find("IeOver"), std::string::npos);
  EXPECT_EQ(menu.find("Apfel"), std::string::npos);
  ExpectTidy(Page("<ul>" + menu + "</ul>"), "dropdown.html");
}

// B and C are one level below A, so the item of A stays open around a list of its own, which has
// to be closed before D follows on the upper level.
TEST_F(MenuBuilderTest, DropDownSubPagesInMenu) {
  UseTemplate("type4");
  settings.SUBSUBINMENU = true;
  OpenMenuRows(pages, {MenuRow(1, "Fruit", "A"), MenuRow(2, "Fruit", "B").Level(1), MenuRow(3, "Fruit", "C").Level(1),
                       MenuRow(4, "Fruit", "D")});
  std::string menu;
  TDropDownTemplateMenu(settings, false, pages, project.box.Project()).Build("English", menu);
  const std::string a = "<li id=\"mi1\"><a class=\"smenu\" href=\"../documents/a.html\" target=\"_self\">A</a><ul>";
  EXPECT_TRUE(InOrder(menu, {a, ">B</a></li>", ">C</a></li>", "</ul></li>", ">D</a></li>"})) << menu;
  // One pair closes the list below A, the other closes the Fruit menu.
  EXPECT_EQ(Count(menu, "</ul></li>"), 2);
  ExpectTidy(Page("<ul>" + menu + "</ul>"), "subsub.html");
}

// The template here consists of the wrapper block alone. The three menus of the table then leave
// no items, and the result is one wrapper whose placeholder was replaced by nothing.
TEST_F(MenuBuilderTest, DropDownWithoutMainBlockGivesOnlyFillers) {
  WriteUserIni("[MIN_CAT]\r\n2\r\n[END]\r\n");
  project.WriteSiteIni("TEMPLATE-TYPE=4\r\n[MAINMENU]\r\n<li>%MAINMENU%</li>\r\n[END]\r\n");
  OpenMenuRows(pages, ThreeMenus());
  std::string menu;
  TDropDownTemplateMenu(settings, false, pages, project.box.Project()).Build("English", menu);
  EXPECT_EQ(Trim(menu), "<li></li>");
}

// The main items come back in a string, and the pages of each menu go to a file named after the
// menu. The class number starts at n2 and rises by one per menu, and a second list opens after the
// third item. The ids follow the first pages, so the fifth menu is n6 but ci9.
TEST_F(MenuBuilderTest, SplitMenuRowsAndSubMenuPages) {
  UseTemplate("type1");
  OpenMenuRows(pages, {MenuRow(1, "M1", "P1"), MenuRow(2, "M1", "P2"), MenuRow(3, "M2", "P3"), MenuRow(4, "M2", "P4"),
                       MenuRow(5, "M3", "P5"), MenuRow(6, "M3", "P6"), MenuRow(7, "M4", "P7"), MenuRow(8, "M4", "P8"),
                       MenuRow(9, "M5", "P9"), MenuRow(10, "M5", "P10")});
  std::string menu, startSplit;
  TSplitTemplateMenu(settings, false, pages, project.box.Project())
      .Build("English", MenuFolder() + "LEVEL1MENU", menu, startSplit);
  EXPECT_EQ(Count(menu, "class=\"mmenu\""), 5);
  EXPECT_TRUE(
      InOrder(menu, {"<li class=\"n2\" id=\"ci1\"><a class=\"mmenu\" href=\"../documents/p1.html\"", "class=\"n3\"",
                     "class=\"n4\"", "</ul><ul id=\"mmenu2\">", "class=\"n5\"", "<li class=\"n6\" id=\"ci9\">"}))
      << menu;
  // The file of the first menu is handed back as the one to start with.
  EXPECT_EQ(startSplit, "M1.html");
  for (const char* file : {"M1.html", "M2.html", "M3.html", "M4.html", "M5.html"}) {
    const std::string page = Read(file);
    EXPECT_TRUE(InOrder(page, {"<!--smenu-->", "<li id=\"mi", "<!--/smenu-->"})) << file << page;
    EXPECT_NE(page.find("src=\"../images/bar.gif\""), std::string::npos) << page;
    EXPECT_EQ(page.find("%CHECKFIRSTITEM%"), std::string::npos);
  }
  // The last menu ends with the table and not with a change of menu name, so its pages are checked
  // separately, up to the closing mark.
  EXPECT_TRUE(InOrder(Read("M5.html"), {">P9</a></li>", ">P10</a></li>", "<!--/smenu-->"}));
  // A menu's file is already a full page and is checked as it is; only the main menu needs a
  // frame.
  ExpectTidy(Read("M2.html"), "m2.html");
  ExpectTidy(Page("<ul>" + menu + "</ul>"), "main.html");
}

// With the first page of a menu hidden, Solo has nothing left to list and gets an empty item,
// while the main menu still links to its only page. In Main the Intro page disappears, and B and C
// are enclosed in marks that carry the id of their parent page, 3.
TEST_F(MenuBuilderTest, SplitMenuHiddenFirstPageAndSubSubBlocks) {
  UseTemplate("type1");
  settings.HIDEFIRSTCATEGORYPAGE = true;
  settings.SUBSUBINMENU = settings.SUBSUB_SPACESAVING = true;
  OpenMenuRows(pages, {MenuRow(1, "Solo", "Only"), MenuRow(2, "Main", "Intro"), MenuRow(3, "Main", "A"),
                       MenuRow(4, "Main", "B").Level(1), MenuRow(5, "Main", "C").Level(1)});
  std::string menu, startSplit;
  TSplitTemplateMenu(settings, false, pages, project.box.Project())
      .Build("English", MenuFolder() + "LEVEL1MENU", menu, startSplit);
  EXPECT_NE(menu.find("href=\"../documents/only.html\""), std::string::npos) << menu;
  EXPECT_TRUE(InOrder(Read("Solo.html"), {"<!--smenu-->", "<li class=\"empty\"></li>", "<!--pid_1--><!--/smenu-->"}))
      << Read("Solo.html");
  const std::string main = Read("Main.html");
  // The angle brackets limit the search to the visible text of a link, so the word may still occur
  // elsewhere in the page.
  EXPECT_EQ(main.find(">Intro<"), std::string::npos) << main;
  EXPECT_TRUE(
      InOrder(main, {">A</a>", "<!--ss_3_", ">&nbsp;&nbsp;B</a>", ">&nbsp;&nbsp;C</a>", "_/ss_3--><!--/smenu-->"}))
      << main;
}

// Here the sub-menus of all menus share one file, split.html, and the build also returns the ids
// of their lists as quoted names separated by commas.
TEST_F(MenuBuilderTest, SplitTwoAreasAndCategoryArray) {
  UseTemplate("type7");
  OpenMenuRows(pages, ThreeMenus());
  std::string menu, categories, startSplit;
  TSplitTwoTemplateMenu(settings, false, pages, project.box.Project())
      .Build("English", MenuFolder() + "LEVEL1MENU", menu, categories, startSplit);
  // Three English menus give three quoted ids, that is six quotes and two commas. A fourth pair
  // would mean that the German menu had slipped in.
  EXPECT_EQ(Count(categories, "\""), 6) << categories;
  EXPECT_EQ(Count(categories, ","), 2);
  EXPECT_TRUE(categories.starts_with("\"ca_") && categories.ends_with("\"")) << categories;
  const std::string split = Read("split.html");
  // The one-page menu keeps its list, though an empty one, so the lists in the file match the ids
  // in the array.
  EXPECT_EQ(Count(split, "<li><ul id=\"ca_"), 3) << split;
  EXPECT_EQ(Count(split, ">Leek</a>"), 1);
  EXPECT_EQ(split.find(">Avocado<"),
            std::string::npos);  // a one-page menu lists no pages
  EXPECT_EQ(Count(menu, "class=\"mmenu\""), 3) << menu;
  EXPECT_EQ(startSplit, "");
  ExpectTidy(split, "split.html");
}

// The table ends while the block below Banana is still open, so no later row can trigger its
// closing mark. The build has to write it after the last row, and nothing may follow it.
TEST_F(MenuBuilderTest, CombinedMenuClosesSubSubBlockAtTheEnd) {
  UseTemplate("type2");
  settings.SUBSUBINMENU = settings.SUBSUB_SPACESAVING = true;
  OpenMenuRows(pages,
               {MenuRow(1, "Fruit", "Apple"), MenuRow(2, "Fruit", "Banana"), MenuRow(3, "Fruit", "Seed").Level(1)});
  std::string menu;
  TCombineTemplateMenu(settings, false, pages, project.box.Project()).Build("English", menu);
  EXPECT_TRUE(InOrder(menu, {">Fruit</a>", ">Apple</a>", ">Banana</a>", "<!--ss_2_", ";Seed</a>"})) << menu;
  EXPECT_TRUE(menu.ends_with("_/ss_2-->")) << menu;
}

// The number behind the question mark counts menus, not pages: Nuts starts with page 3 but is the
// second menu, hence i2.
TEST_F(MenuBuilderTest, ArtyMenuNestsPages) {
  UseTemplate("type2art");
  OpenMenuRows(pages, ThreeMenus());
  std::string menu;
  TCombineSpaceSavingArtyTemplateMenu(settings, false, pages, project.box.Project()).Build("English", "", "", menu);
  EXPECT_NE(menu.find("href=\"../documents/apple.html?i1\""), std::string::npos) << menu;
  EXPECT_NE(menu.find("<li id=\"ci3\"><a class=\"mmenu\" href=\"../documents/avocado.html?i2\">Nuts</a></li>"),
            std::string::npos)
      << menu;
  // Only Fruit and Veg have a list to close; the one-page menu is a plain item.
  EXPECT_EQ(Count(menu, "</ul></li>"), 2);
  ExpectTidy(Page("<ul>" + menu + "</ul>"), "arty.html");
}

TEST_F(MenuBuilderTest, ArtyMenuOpensASubPageListInsideItsPagesItem) {
  UseTemplate("type2art");
  settings.SUBSUBINMENU = true;
  settings.WEBTEMPLATE_ART_V3 = true;
  OpenMenuRows(pages, {MenuRow(1, "Start", "Home"), MenuRow(2, "Fruit", "Apple"), MenuRow(3, "Fruit", "Seed").Level(1),
                       MenuRow(4, "Fruit", "Banana")});
  std::string menu;
  TCombineSpaceSavingArtyTemplateMenu(settings, false, pages, project.box.Project()).Build("English", "", "", menu);
  pugi::xml_document xml;
  // The XML parser rejects end tags that do not match, so a sub-page list closed outside its item,
  // or not at all, fails here.
  EXPECT_TRUE(xml.load_string(("<ul>" + menu + "</ul>").c_str())) << menu;
  EXPECT_TRUE(InOrder(menu, {">Apple</a><ul class=\"active\">", ">Seed</a></li>", "</ul></li>", ">Banana</a>"}))
      << menu;
}

// The main menu lists the menus without their pages. Each menu also gets a file that repeats the
// whole main menu with that menu's own pages opened in place.
TEST_F(MenuBuilderTest, SpaceSavingMenuPages) {
  UseTemplate("type2");
  OpenMenuRows(pages, {MenuRow(1, "Fruit", "Apple"), MenuRow(2, "Fruit", "Banana"), MenuRow(3, "Veg", "Carrot"),
                       MenuRow(4, "Veg", "Leek"), MenuRow(5, "Nuts", "Avocado")});
  std::string menu;
  TCombineSpaceSavingTemplateMenu(settings, false, pages, project.box.Project())
      .Build("English", project.TemplateFolder() + "LEVEL1MENU", MenuFolder() + "LEVEL1MENU", menu);
  // The main menu lists the menus, each linking to its first page's file.
  EXPECT_TRUE(InOrder(
      menu, {"href=\"apple.html\"", ">Fruit<", "href=\"carrot.html\"", ">Veg<", "href=\"avocado.html\"", ">Nuts<"}))
      << menu;
  EXPECT_EQ(Count(menu, "smenu"), 0);
  // The second of three menus: the first menu's item, its own with its pages,
  // the third's.
  const std::string veg = Read("Veg.html");
  EXPECT_TRUE(InOrder(
      veg, {"<!--mmenu-->", ">Fruit</a>", ">Veg</a>", ">Carrot</a>", ">Leek</a>", ">Nuts</a>", "<!--/mmenu-->"}))
      << veg;
  // One for Carrot and one for Leek. The count would also include sub-menu marks, so it shows that
  // the file has none.
  EXPECT_EQ(Count(veg, "smenu"), 2);
  // A menu with a single page has no sub items to open.
  EXPECT_EQ(Count(Read("Nuts.html"), "smenu"), 0);
  EXPECT_EQ(veg.find("%CHECKFIRSTITEM%"), std::string::npos);
  ExpectTidy(veg, "veg.html");
}

}  // namespace
}  // namespace vlm
