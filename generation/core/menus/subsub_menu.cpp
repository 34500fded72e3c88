/*
 * Finds the parent by stepping back from the current page over the records of levels 1 and 2, then
 * walks forward through the same run and fills an item for each level-1 page that is not left out.
 * The record order therefore stands for the page tree: a parent has to come directly before its
 * sub-pages. The current page's id is noted before the cursor moves, as it decides which block an
 * item gets.
 */
#include "generation/core/menus/subsub_menu.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/menus/menu_item.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// Level 2 counts as well, so deeper pages do not end the run of sub-pages, though they get no item
// themselves.
bool IsSubLevel(Dataset& pages) {
  const int level = MenuLevelOf(pages);
  return level == 1 || level == 2;
}

}  // namespace

std::string BuildSubSubMenu(Dataset& pages, const TWebIni& settings, const std::string& /*projectFolder*/,
                            const std::string& itemBlock, const std::string& currentItemBlock) {
  std::string menu;
  // Only the block of the other items loses its line breaks; currentItemBlock is used as it came.
  const std::string block = ReplaceAll(ReplaceAll(itemBlock, "\r", ""), "\n", "");
  ControlsDisabledScope quiet(pages);
  if (pages.Eof()) return menu;

  const int currentId = PageIdOf(pages);
  MenuItem current;
  current.pageId = currentId;
  current.pageType = PageTypeOf(pages);
  current.isProtected = IsPageProtected(pages);
  current.menuHtml = FieldTextOrEmpty(pages, "W_MENUHTML");

  while (IsSubLevel(pages) && pages.RecNo() > 1) pages.Prior();

  if (settings.SUBSUBSHOWFIRST) {
    // The parent's item carries the parent's texts, link and login page but
    // the id, type, protection and menu HTML of the page being generated.
    MenuItem parent = current;
    const std::string name = FieldTextOrEmpty(pages, "W_MENUNAME");
    parent.text = name.find('|') != std::string::npos ? GetField(name, 2) : name;
    parent.title = PageTitleOf(pages);
    std::string altName;
    parent.link = GetMenuLinkUrl(pages, altName, &settings);
    parent.target = FieldTextOrEmpty(pages, "W_FRAME");
    parent.loginPageId = LoginPageOf(pages);
    parent.block = PageIdOf(pages) == currentId ? currentItemBlock : block;
    parent.markEntries = true;
    parent.counter = 1;
    menu += FillMenuItem(settings, parent) + "\r\n";
  }

  // Steps off the parent. The counter starts at 1 whether or not the parent was listed, so the
  // first sub-page carries 2.
  pages.Next();
  int counter = 1;
  while (!pages.Eof() && IsSubLevel(pages)) {
    if (MenuLevelOf(pages) == 1 && !IsPageLeftOutOfMenus(pages)) {
      ++counter;
      MenuItem item;
      item.markEntries = true;
      item.text = FieldTextOrEmpty(pages, "W_MENUNAME");
      item.title = PageTitleOf(pages);
      std::string altName;
      item.link = GetMenuLinkUrl(pages, altName, &settings);
      item.target = FieldTextOrEmpty(pages, "W_FRAME");
      item.isProtected = IsPageProtected(pages);
      item.loginPageId = LoginPageOf(pages);
      item.pageId = PageIdOf(pages);
      item.pageType = PageTypeOf(pages);
      item.menuHtml = FieldTextOrEmpty(pages, "W_MENUHTML");
      item.counter = counter;
      item.block = item.pageId == currentId ? currentItemBlock : block;
      menu += FillMenuItem(settings, item) + "\r\n";
    }
    pages.Next();
  }
  return menu;
}

}  // namespace vlm
