// Menu items, ids, links and the sub-sub menu over small page tables.
#include <gtest/gtest.h>

#include <functional>

#include "generation/core/menus/menu_ids.h"
#include "generation/core/menus/menu_item.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/menus/subsub_menu.h"
#include "generation/core/pages/visible_subpages.h"
#include "generation/core/support/category_suffix.h"
#include "menu_project.h"
#include "menu_rows.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

using testing::MenuProject;
using testing::MenuRow;
using testing::OpenMenuRows;

// A bare link without class, title or id, so the expected texts show exactly which attributes are
// added and in which order.
constexpr const char* kLinkBlock = "<a href=\"%MenuItemUrl%\">%MenuItemText%</a>";

// Gives the cases a common item with a fixed link. Fields not set here keep their defaults until
// the set-up of a case changes them.
MenuItem Item(int id, std::string block, std::string text) {
  MenuItem item;
  item.pageId = id;
  item.block = std::move(block);
  item.text = std::move(text);
  item.link = "../documents/p.html";
  return item;
}

// Each case fills one block and compares the whole result. The id goes on the first tag of the
// block, the list item if there is one and otherwise the link. It is "mi" plus the page id for a
// sub item and "ci" for a main item, unless the block places the id itself.
TEST(MenuItemTest, FillsBlocks) {
  MenuProject project;
  struct Case {
    const char* name;
    // Empty for cases that need only the plain item.
    std::function<void(TWebIni&, MenuItem&)> setUp;
    MenuItem item;
    std::string expected;
  };
  const Case cases[] = {
      {"protected link behind its login page",
       [](TWebIni& s, MenuItem& i) {
         // The login page's id, 3, ends up in the marks around the hidden item. The next two cases
         // set no login page and expect no such marks.
         s.CA_HIDDING_PROTECTED = true;
         i.isProtected = true;
         i.loginPageId = 3;
       },
       Item(7, kLinkBlock, "Seven"),
       "<!--3--><a href=\"../documents/p.html\" id=\"mi7\" class=\"hidden\">Seven</a><!--/3-->"},
      {"protected list item",
       [](TWebIni& s, MenuItem& i) {
         s.CA_HIDDING_PROTECTED = true;
         i.isProtected = true;
       },
       Item(7, "<li><a class=\"x\" href=\"%MenuItemUrl%\">%MenuItemText%</a></li>", "S"),
       "<li id=\"mi7\" class=\"hidden\"><a class=\"x\" href=\"../documents/p.html\">S</a></li>"},
      {"protected link with a class", [](TWebIni& s, MenuItem& i) { s.CA_HIDDING_PROTECTED = i.isProtected = true; },
       Item(7, "<a class=\"m\" href=\"%MenuItemUrl%\">%MenuItemText%</a>", "S"),
       "<a class=\"hidden menu m\" href=\"../documents/p.html\" id=\"mi7\">S</a>"},
      {"own id placeholder", nullptr, Item(12, "<li id=\"%Menuitem_Id%\"><a href=\"#\">%MenuItemText%</a></li>", "T"),
       "<li id=\"mi12\"><a href=\"#\">T</a></li>"},
      {"main item", [](TWebIni&, MenuItem& i) { i.isCategory = true; },
       Item(4, "<li class=\"mmenu\">%MenuItemText%</li>", "Menu"), "<li class=\"mmenu\" id=\"ci4\">Menu</li>"},
      {"blog as sub item", [](TWebIni&, MenuItem& i) { i.markEntries = true, i.pageType = 137; },
       Item(9, kLinkBlock, "Blog"), "<a href=\"../documents/p.html\" id=\"mi9\">Blog</a><!--pid_9-->"},
      {"blog as main item of a list", [](TWebIni&, MenuItem& i) { i.isCategory = true, i.pageType = 137; },
       Item(9, "<li>%MenuItemText%<ul></ul></li>", "Blog"), "<li id=\"ci9\">Blog<!--pidc_9--><ul></ul></li>"},
      {"index link hidden",
       [](TWebIni& s, MenuItem& i) {
         // The index page at the top becomes the site's own address, whereas the index file of a
         // folder, in the case after this, is cut back to the folder.
         s.HIDEINDEXURL = true, s.COMPANYURL = "https://a.example/", i.link = "../index.html";
       },
       Item(1, "%MenuItemUrl%", ""), "https://a.example/"},
      {"folder index hidden", [](TWebIni& s, MenuItem& i) { s.HIDEINDEXURL = true, i.link = "../shop/index.php"; },
       Item(1, "%MenuItemUrl%", ""), "../shop/"},
      {"title with quotes", [](TWebIni&, MenuItem& i) { i.title = "Say \"hi\""; }, Item(2, kLinkBlock, "T"),
       "<a href=\"../documents/p.html\" title=\"Say &quot;hi&quot;\" id=\"mi2\">T</a>"},
      {"two-field name", nullptr, Item(2, kLinkBlock, "Home|Start"),
       "<a href=\"../documents/p.html\" id=\"mi2\">Home</a>"},
      {"external link cannot leave its href", [](TWebIni&, MenuItem& i) { i.link = "x\"onclick=y<b>"; },
       Item(2, kLinkBlock, "T"), "<a href=\"x%22onclick=y%3Cb%3E\" id=\"mi2\">T</a>"},
      {"targets in any case", [](TWebIni&, MenuItem& i) { i.target = "MAIN"; },
       Item(2, "<a target=\"%menuitemtarget%\" href=\"#\">%MenuItemText%</a>", "T"),
       "<a target=\"_self\" href=\"#\" id=\"mi2\">T</a>"},
      {"counter and category id", [](TWebIni&, MenuItem& i) { i.counter = 5; },
       Item(2, "<b class=\"%Category_Id%\">%MenuItemCounter%</b>", "Fruit"), "<b class=\"ca_Fruit\" id=\"mi2\">5</b>"},
      {"category id with a quote", nullptr, Item(2, "<b class=\"%Category_Id%\">x</b>", "A\"b"),
       "<b class=\"ca_A&quot;b\" id=\"mi2\">x</b>"},
      {"menu html", [](TWebIni& s, MenuItem& i) { s.TEMPLATEMENUHTML_WIDTH = 50, i.menuHtml = "<i>%title%</i>"; },
       Item(2, kLinkBlock, "T"), "<a href=\"../documents/p.html\" id=\"mi2\"><i>T</i></a><div class=\"clear\"></div>"},
  };
  for (const Case& c : cases) {
    TWebIni& settings = *project.settings;
    // All cases share one settings object, so the switches turned on by earlier cases are put back
    // first. A new case that turns on another switch needs it reset here too.
    settings.CA_HIDDING_PROTECTED = settings.HIDEINDEXURL = false;
    settings.TEMPLATEMENUHTML_WIDTH = 0;
    // The cases are const and the set-up changes the item, so it works on a copy.
    MenuItem item = c.item;
    // Calling an empty std::function throws, hence the test.
    if (c.setUp) c.setUp(settings, item);
    EXPECT_EQ(FillMenuItem(settings, item), c.expected) << c.name;
  }
}

TEST(MenuIdsTest, IdsAndLinks) {
  // Without a table the ids come from the arguments alone.
  EXPECT_EQ(GetCategoryMenuId(nullptr, "en", "home", ""), "ca_6f68d3d2");
  EXPECT_EQ(GetCategoryMenuId(nullptr, "English", "Products", ""), "ca_152a7c5a3");
  EXPECT_EQ(GetMenuItemId(nullptr, "12"), "mi_12");

  MenuProject project;
  Dataset pages;
  OpenMenuRows(pages, {MenuRow(12, "Products", "Apples"), MenuRow(13, "Products", "Blog").Type(137).Folder("news"),
                       MenuRow(14, "Products", "Out").External("https://x.example/", "_blank"),
                       MenuRow(15, "Products", "Inline").External("https://x.example/", "_main")});
  // With a table and empty arguments the current row supplies the values. The category id must
  // equal the one computed above from "English" and "Products", or links and menus would name
  // different elements.
  EXPECT_EQ(GetMenuItemId(&pages, ""), "mi_12");
  EXPECT_EQ(GetCategoryMenuId(&pages, "", "", ""), "ca_152a7c5a3");
  std::string alt;
  EXPECT_EQ(GetMenuLinkUrl(pages, alt, project.settings.get()), "../documents/apples.html");
  EXPECT_EQ(alt, "");
  pages.Next();
  // A page of type 137 gets a .php link in its own folder, and the second result names an .html
  // file after its page id.
  EXPECT_EQ(GetMenuLinkUrl(pages, alt, project.settings.get()), "../news/blog.php");
  EXPECT_EQ(alt, "13.html");
  pages.Next();
  // The target decides: with _blank the link is the outside address itself, with _main it is the
  // site's own page.
  EXPECT_EQ(GetMenuLinkUrl(pages, alt, project.settings.get()), "https://x.example/");
  pages.Next();
  EXPECT_EQ(GetMenuLinkUrl(pages, alt, project.settings.get()), "../documents/inline.html");

  // The suffix is the first word in lower case behind an underscore; an empty name gives none.
  EXPECT_EQ(GetCategorySuffix("Summer Sale"), "_summer");
  EXPECT_EQ(GetCategorySuffix(""), "");
}

TEST(MenuRecordTest, TitlesAndVisibleSubpages) {
  Dataset pages;
  OpenMenuRows(pages, {MenuRow(1, "A", "Home").Title("Tip<category_title>Menu tip</category_title>"),
                       MenuRow(2, "A", "Detail").Level(2), MenuRow(3, "A", "Hidden").Level(1).Hidden(),
                       MenuRow(4, "A", "Shown").Level(1), MenuRow(5, "A", "Alone"),
                       MenuRow(6, "A", "Hidden only").Level(1).Hidden(), MenuRow(7, "A", "Last")});
  // One title field holds both texts: the page's title is what stands outside the category_title
  // tag, the menu's is what stands inside.
  EXPECT_EQ(PageTitleOf(pages), "Tip");
  EXPECT_EQ(CategoryTitleOf(pages), "Menu tip");

  struct Case {
    int id;
    bool visible;
  };
  // Page 1 has Shown below it. Page 4 is followed by a page of a higher level, the only sub page
  // of 5 is hidden, and 7 is the last row.
  for (const Case c : {Case{1, true}, Case{4, false}, Case{5, false}, Case{7, false}}) {
    ASSERT_TRUE(LocatePage(pages, c.id));
    EXPECT_EQ(HasVisibleSubpages(pages), c.visible) << c.id;
    // The answer needs a look at the rows that follow, so the cursor must be back on its page and
    // the table idle afterwards.
    EXPECT_EQ(PageIdOf(pages), c.id);
    EXPECT_TRUE(IsDataSetIdle(pages));
  }
}

// The menu is built from a sub page, yet starts with its parent. The hidden page and the page two
// levels down are left out and not counted, so C gets the counter 3 after Start and B. The parent
// shows the second field of its name, and its item carries the id of the page the call started
// from, mi5.
TEST(MenuSubSubTest, ParentFirstThenVisibleSubPages) {
  MenuProject project;
  Dataset pages;
  OpenMenuRows(pages,
               {MenuRow(1, "A", "Home|Start"), MenuRow(2, "A", "B").Level(1), MenuRow(3, "A", "X").Level(2),
                MenuRow(4, "A", "Hidden").Level(1).Hidden(), MenuRow(5, "A", "C").Level(1), MenuRow(6, "A", "Next")});
  // The line break inside this block must be gone from the filled item, while each item ends with
  // one of its own.
  const std::string block = "<li>\r\n<a href=\"%MenuItemUrl%\">%MenuItemText%</a></li>";
  const std::string current = "<li class=\"on\">%MenuItemText% %MenuItemCounter%</li>";
  ASSERT_TRUE(LocatePage(pages, 5));
  EXPECT_EQ(BuildSubSubMenu(pages, *project.settings, "", block, current),
            "<li id=\"mi5\"><a href=\"../documents/home_start.html\">Start</a></li>\r\n"
            "<li id=\"mi2\"><a href=\"../documents/b.html\">B</a></li>\r\n<li class=\"on\" id=\"mi5\">C 3</li>\r\n");
  // The build walks through the table, so the controls bound to it must be enabled again when it
  // returns.
  EXPECT_FALSE(pages.ControlsDisabled());

  // Now the call starts from the parent. It is left out itself, and since no listed page is the
  // current one, both use the ordinary block.
  project.settings->SUBSUBSHOWFIRST = false;
  ASSERT_TRUE(LocatePage(pages, 1));
  EXPECT_EQ(BuildSubSubMenu(pages, *project.settings, "", block, current),
            "<li id=\"mi2\"><a href=\"../documents/b.html\">B</a></li>\r\n"
            "<li id=\"mi5\"><a href=\"../documents/c.html\">C</a></li>\r\n");
}

}  // namespace
}  // namespace vlm
