/*
 * Builds a navigation in two parts from one forward walk over a language's records. Both builders
 * read their blocks, place the cursor with StartWalk and then take one menu at a time: its records
 * go through AddSubMenuItem, which gathers the sub-menu text and the facts about the first page in
 * a SplitMenu. The main item is made only after that, because it needs the first page's link and
 * the count of shown pages. One builder saves a page after each menu, the other collects the areas
 * and saves a single page at the end. The shared cursor has to be on a menu's first record when
 * that menu begins.
 */
#include "generation/core/menus/split_menus.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/menus/menu_ids.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/menus/template_page_file.h"
#include "generation/core/outside_services.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// The blocks both split builders fill.
struct SplitBlocks {
  // Both builders fill this struct by position, and its members are all strings, so a changed
  // order here would compile and put the wrong block into the items.
  std::string main, sub, subSub, separator, emptySubMenu;
};

// One menu's state while its records pass the sub-menu item rules.
struct SplitMenu {
  std::string category;
  std::string categoryTitle;
  bool morePages = false;
  // Set once the link, frame, outside address and id of the first accepted record are stored;
  // later records leave those four alone.
  bool firstHeld = false;
  std::string firstLink, firstFrame, firstExternal;
  int firstShownId = 0;
  // Counts accepted records other than level-1 ones, including a first page that is hidden from
  // the list. At 0 the menu gets no main item.
  int shownCount = 0;
  // Raised for type 1 only, together with protectedCount. When the two are equal and above 0, all
  // listed pages are protected and the main item can be hidden.
  int emittedCount = 0;
  int protectedCount = 0;
  std::string subMenu;
  int lastLevel0Id = 0;
  bool subSubOpen = false;
  MenuItem lastItem;  // the last sub-menu item made

  // Ends the HTML comment around space-saving sub-sub items. It uses lastLevel0Id for the end
  // mark, so call it before storing a new level-0 id, and once more after the menu's last record.
  void CloseSubSub(bool spaceSaving) {
    if (!spaceSaving || !subSubOpen) return;
    subMenu += "_/ss_" + std::to_string(lastLevel0Id) + "-->";
    subSubOpen = false;
  }
  // The main item's target: the first page's frame when it opens an outside
  // address.
  std::string MainTarget() const {
    const std::string target = firstExternal.empty() ? "" : firstFrame;
    return target.empty() ? "_self" : target;
  }
};

bool SameLanguage(Dataset& pages, const std::string& language) {
  return SameTextAscii(pages.FieldByName("W_LANGUAGE").AsString(), language);
}

bool SameCategory(Dataset& pages, const std::string& category) {
  return SameTextAscii(pages.FieldByName("W_CATEGORY").AsString(), category);
}

std::string MenuPageName(const std::string& category) { return ReplaceNonWordChars(category, true) + ".html"; }

// The sub-menu item rules of both types for a record that passed the item
// test. Type 1 lists a menu without more pages too (as one level-0 item) and
// names login pages; type 7 lists only menus with more pages.
void AddSubMenuItem(Dataset& pages, const TWebIni& settings, const SplitBlocks& blocks, bool typeOne, int itemCounter,
                    SplitMenu& menu) {
  const int level = MenuLevelOf(pages);
  // This and the count below come before the early returns, because the main item needs the first
  // page's link even when that page is not listed.
  if (!menu.firstHeld) {
    std::string altName;
    menu.firstLink = GetMenuLinkUrl(pages, altName, &settings);
    menu.firstShownId = PageIdOf(pages);
    menu.firstFrame = FieldTextOrEmpty(pages, "W_FRAME");
    menu.firstExternal = FieldTextOrEmpty(pages, "W_EXTERNLINK");
    menu.firstHeld = true;
  }
  if (level != 1) ++menu.shownCount;
  // With HIDEFIRSTCATEGORYPAGE a menu of three level-0 pages lists the ones at counters 2 and 3,
  // while shownCount still reaches 3. The next test also leaves out the records of a type 1 menu
  // without more pages, whatever their counter.
  if ((settings.HIDEFIRSTCATEGORYPAGE && itemCounter <= 1) || (!typeOne && !menu.morePages)) return;
  if (!menu.morePages && settings.HIDEFIRSTCATEGORYPAGE) return;

  const bool spaceSaving = settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING;
  const bool separator = PageTypeOf(pages) == page_type::kMenuSplitter;
  MenuItem item = RecordMenuItem(pages, settings, blocks.sub, !separator);
  if (separator) item.block = blocks.separator;
  if (menu.morePages) {
    item.loginPageId = typeOne && item.isProtected ? LoginPageOf(pages) : 0;
    if (settings.SUBSUBINMENU && level != 0) {
      if (spaceSaving && !menu.subSubOpen) {
        menu.subMenu += "<!--ss_" + std::to_string(menu.lastLevel0Id) + "_";
        menu.subSubOpen = true;
      }
      // A separator keeps its own block on the sub-sub level too, but still falls inside the open
      // space-saving comment.
      if (!separator) item.block = blocks.subSub;
    } else {
      menu.CloseSubSub(spaceSaving);
      menu.lastLevel0Id = item.pageId;
    }
  } else {
    // Without more pages the record is treated as level 0, whatever its own level is.
    menu.CloseSubSub(spaceSaving);
    menu.lastLevel0Id = item.pageId;
    item.loginPageId = LoginPageIfProtected(pages);
  }
  menu.subMenu += FillMenuItem(settings, item) + "\r\n";
  menu.lastItem = item;
  if (typeOne) {
    ++menu.emittedCount;
    if (item.isProtected) ++menu.protectedCount;
  }
}

}  // namespace

// Works menu by menu: collects the sub-menu, saves its page, then appends the main item. A menu
// without shown pages still gets its page, but no main item, and cannot become startSplit. A
// cancel is noticed between menus and returns at once, leaving the pages already saved and the
// main menu as far as it was built.
void TSplitTemplateMenu::Build(const std::string& language, const std::string& outputFile, std::string& mainMenu,
                               std::string& startSplit) {
  mainMenu.clear();
  startSplit = "null";
  int mainItemNumber = 1;
  ReadItemBlocks(mainMenuName + "-MAINMENU-TAG-TEXT", subMenuName + "-SUBMENU-TAG-TEXT",
                 subMenuName + "-SS2MENU-TAG-TEXT", false);
  const SplitBlocks blocks{mainItemBlock, subItemBlock, subSubItemBlock, GetMenuSplitter(SiteIni(), TemplateFolder()),
                           SplitEmptySubMenu()};
  // A missing or unreadable number becomes 0, which turns the row break off.
  const int rowLength = ParseInt(Trim(TemplateSection("MAINMENU-ROWS")), 0);
  const std::string outputFolder = FileFolderOf(outputFile);

  ControlsDisabledScope quiet(pages);
  StartWalk(language);
  std::string category = pages.Eof() ? "" : pages.FieldByName("W_CATEGORY").AsString();
  while (!pages.Eof()) {
    if (!SameLanguage(pages, language)) break;
    SplitMenu menu;
    menu.category = category;
    menu.categoryTitle = GetCategoryTitle();
    const int categoryPageId = PageIdOf(pages);
    if (WalkCancelled()) return;
    // The look-ahead moves the cursor and then returns to the id it was given, so this has to be
    // the id of the current record.
    menu.morePages = CategoryHasMorePages(categoryPageId);
    itemCounter = 1;
    while (!pages.Eof() && SameCategory(pages, category)) {
      if (PassesMenuItemTest(pages, settings, language)) {
        AddSubMenuItem(pages, settings, blocks, true, itemCounter, menu);
        ++itemCounter;
      }
      NextRecord();
    }
    menu.CloseSubSub(settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING);

    const int currentId = pages.Eof() ? categoryPageId : PageIdOf(pages);
    std::string page =
        CopyTemplatePageFile(TemplateFolder(), TemplateFolder() + "LEVEL2MENU", outputFolder, "LEVEL2MENU");
    // The list can be empty although a page was accepted, as with a single page under
    // HIDEFIRSTCATEGORYPAGE. The mark then still names that page; with no accepted page it reads
    // pid_0.
    if (menu.subMenu.empty()) {
      menu.subMenu = blocks.emptySubMenu + "<!--pid_" + std::to_string(menu.firstShownId) + "-->";
    }
    ReplaceAllIn(page, "%SUBMENU%", "<!--smenu-->" + menu.subMenu + "<!--/smenu-->");
    ReplaceAllIn(page, "%CHECKFIRSTITEM%", "");
    page = FillMenuPageBanner(page, category, language, true);
    std::string imageUrl;
    page = outsideServices().ApplyMenuTitleImages(page, category, currentId, imageUrl);
    if (imageUrl.empty()) outsideServices().PrepareCategoryTitleImages(category, currentId);
    SaveTextFileIfChanged(outputFolder + MenuPageName(category), page, true);

    if (menu.shownCount > 0) {
      if (startSplit == "null") startSplit = MenuPageName(category);
      // With a row length of 4 the break comes before the fifth item, when mainItemNumber is 5.
      // The test is for equality and the number only grows, so there is one break at most.
      if (rowLength > 0 && mainItemNumber - 1 == rowLength) mainMenu += "</ul><ul id=\"mmenu2\">";
      ++mainItemNumber;
      MenuItem item;
      item.isCategory = true;
      item.pageId = categoryPageId;
      item.block = blocks.main;
      item.link = menu.firstLink;
      item.text = category;
      item.title = menu.categoryTitle;
      item.target = menu.MainTarget();
      // The number was raised just above, so the first main item carries the counter 2.
      item.counter = mainItemNumber;
      mainMenu += FillMenuItem(settings, item) + "\r\n";
      // Must follow the append: the item just added is found by its page id within the whole main
      // menu text.
      mainMenu = HideProtectedCategory(mainMenu, categoryPageId, menu.protectedCount, menu.emittedCount);
    }
    if (!pages.Eof()) category = pages.FieldByName("W_CATEGORY").AsString();
  }
}

// Collects an area for each menu and writes them together after the walk, so a cancelled build
// returns without saving "split.html". The same menu id goes into categoryArray, the area and the
// main item, which is how the three are matched. startSplit stays "null" until a menu with shown
// pages makes it empty.
void TSplitTwoTemplateMenu::Build(const std::string& language, const std::string& outputFile, std::string& mainMenu,
                                  std::string& categoryArray, std::string& startSplit) {
  mainMenu.clear();
  categoryArray.clear();
  startSplit = "null";
  std::string areas;
  ReadItemBlocks(mainMenuName + "-MAINMENU-TAG-TEXT", subMenuName + "-SUBMENU-TAG-TEXT",
                 subMenuName + "-SS2MENU-TAG-TEXT", false);
  const SplitBlocks blocks{mainItemBlock, subItemBlock, subSubItemBlock, GetMenuSplitter(SiteIni(), TemplateFolder()),
                           SplitEmptySubMenu()};
  const std::string areaBlock = TemplateSection("SMENU_AREA");
  const std::string outputFolder = FileFolderOf(outputFile);

  ControlsDisabledScope quiet(pages);
  StartWalk(language);
  std::string category = pages.Eof() ? "" : pages.FieldByName("W_CATEGORY").AsString();
  int firstShownId = 0;
  MenuItem lastItem;
  while (!pages.Eof()) {
    if (!SameLanguage(pages, language)) break;
    if (WalkCancelled()) return;
    SplitMenu menu;
    menu.category = category;
    menu.morePages = CategoryHasMorePages(PageIdOf(pages));
    // Hands on the previous menu's last item, so a menu that adds no item of its own gives its
    // main item that earlier type and protection.
    menu.lastItem = lastItem;
    itemCounter = 1;
    menu.categoryTitle = GetCategoryTitle();
    // Left-out records at the start are passed only after morePages and the title were read from
    // the menu's first record. If this uses up the menu, the loop below does not run and
    // lastVisitedId stays 0.
    while (!pages.Eof() && IsPageLeftOutOfMenus(pages) && pages.FieldByName("W_CATEGORY").AsString() == category) {
      pages.Next();
    }
    int lastVisitedId = 0;
    while (!pages.Eof() && SameCategory(pages, category)) {
      lastVisitedId = PageIdOf(pages);
      if (PassesMenuItemTest(pages, settings, language)) {
        AddSubMenuItem(pages, settings, blocks, false, itemCounter, menu);
        ++itemCounter;
      }
      NextRecord();
    }
    menu.CloseSubSub(settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING);
    if (menu.firstHeld) firstShownId = menu.firstShownId;
    lastItem = menu.lastItem;

    const std::string menuId = GetCategoryMenuId(&pages, language, category, "");
    categoryArray += "\"" + menuId + "\",";
    // The items go in first, so a "%MenuImageName%" inside them is filled along with those of the
    // area block.
    areas += ReplaceAll(ReplaceFirst(areaBlock, "%SMENU_AREA_ITEMS%", menu.subMenu), "%MenuImageName%", menuId);

    if (menu.shownCount > 0) {
      startSplit.clear();
      // The main item carries the last record visited and the last sub-menu
      // item's type and protection, while it links to the first shown page.
      MenuItem item;
      item.isCategory = true;
      item.pageId = lastVisitedId;
      item.pageType = lastItem.pageType;
      item.isProtected = lastItem.isProtected;
      item.block = blocks.main;
      item.link = menu.firstLink;
      item.text = category;
      item.title = menu.categoryTitle;
      item.target = menu.MainTarget();
      mainMenu += ReplaceFirst(FillMenuItem(settings, item), "%MenuImageName%", menuId) + "\r\n";
    }
    if (!pages.Eof()) category = pages.FieldByName("W_CATEGORY").AsString();
  }

  // Past the end there is no current record to read, so the cursor steps back onto the last one;
  // an empty table gives no name and the id 0.
  if (pages.Eof()) pages.Last();  // the walk stopped on the last record
  const std::string stopCategory = pages.IsEmpty() ? "" : pages.FieldByName("W_CATEGORY").AsString();
  const int stopId = pages.IsEmpty() ? 0 : PageIdOf(pages);
  std::string page =
      CopyTemplatePageFile(TemplateFolder(), TemplateFolder() + "LEVEL2MENU", outputFolder, "LEVEL2MENU");
  if (areas.empty()) areas = blocks.emptySubMenu + "<!--pid_" + std::to_string(firstShownId) + "-->";
  ReplaceAllIn(page, "%SUBMENU%", "<!--smenu-->" + areas + "<!--/smenu-->");
  ReplaceAllIn(page, "%CHECKFIRSTITEM%", "");
  page = FillMenuPageBanner(page, stopCategory, language, true);
  std::string imageUrl;
  page = outsideServices().ApplyMenuTitleImages(page, stopCategory, stopId, imageUrl);
  if (imageUrl.empty()) outsideServices().PrepareCategoryTitleImages(stopCategory, stopId);
  SaveTextFileIfChanged(outputFolder + "split.html", page, true);
  // Drops the comma behind the last id.
  if (!categoryArray.empty()) categoryArray.pop_back();
}

}  // namespace vlm
