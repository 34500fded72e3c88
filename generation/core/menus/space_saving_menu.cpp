// The space-saving builder of menu type 2: the main menu lists the menus only;
// each menu's page shows all menus with that menu's pages opened under it.
#include <vector>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/menus/combined_menus.h"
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

// One page record of the language, as the builder walks them. Shown: the
// record passes the item test and is no detail record.
struct MenuRowEntry {
  std::string category;
  int id = 0;
  bool shown = false;
};

// Takes a snapshot of the language's records, so that Build can compare a row with its neighbours
// while BuildSpaceSavingCategory moves the cursor. Records that are not shown stay in the list,
// because Build needs the real last row of a menu. An unknown language gives an empty list and so
// an empty main menu.
std::vector<MenuRowEntry> LanguageRows(Dataset& pages, const TWebIni& settings, const std::string& language) {
  std::vector<MenuRowEntry> rows;
  if (!pages.Locate("W_LANGUAGE", Value(language))) return rows;
  while (!pages.Eof() && pages.FieldByName("W_INDEX").AsInteger() <= 0) pages.Next();
  for (; !pages.Eof(); pages.Next()) {
    if (pages.FieldByName("W_LANGUAGE").AsString() != language) continue;
    const bool passes = !IsPageLeftOutOfMenus(pages) && (MenuLevelOf(pages) != 1 || settings.SUBSUBINMENU);
    rows.push_back(
        {pages.FieldByName("W_CATEGORY").AsString(), PageIdOf(pages), passes && !IsDetailPageType(PageTypeOf(pages))});
  }
  return rows;
}

}  // namespace

// Runs BuildSpaceSavingCategory at a menu's first shown row, or at its last row when none is
// shown. The text gathered in menu is both the result and the input of the next step, which puts
// the earlier menus' items at the top of its page. After a cancel the items gathered so far are
// still returned.
void TCombineSpaceSavingTemplateMenu::Build(const std::string& language, const std::string& templateFile,
                                            const std::string& outputFile, std::string& mainMenu) {
  ReadItemBlocks("V-MAINMENU-TAG-TEXT", "V-SUBMENU-TAG-TEXT", "V-SS2MENU-TAG-TEXT", true);
  const std::string outputFolder = FileFolderOf(outputFile);

  ControlsDisabledScope quiet(pages);
  const std::vector<MenuRowEntry> rows = LanguageRows(pages, settings, language);
  std::string menu;
  std::string currentCategory;
  std::string firstUnshownMenu;  // the first menu without shown pages names
                                 // every later one's page
  SpaceSavingValues values;
  bool menuHasShownRow = false;
  for (size_t i = 0; i < rows.size() && !mainItemBlock.empty(); ++i) {
    if (WalkCancelled()) break;
    const MenuRowEntry& row = rows[i];
    // The flag must be reset before the row itself is counted. For the rows A (not shown), A
    // (shown), B (not shown) it goes false, true, false, so only B reaches the second branch.
    if (i == 0 || !SameTextAscii(rows[i - 1].category, row.category)) menuHasShownRow = false;
    menuHasShownRow = menuHasShownRow || row.shown;
    const bool lastOfMenu = i + 1 == rows.size() || !SameTextAscii(rows[i + 1].category, row.category);
    if (row.shown && !SameTextAscii(row.category, currentCategory)) {
      currentCategory = row.category;
      outsideServices().PrepareCategoryTitleImages(currentCategory, row.id);
      // Taking the snapshot and running the previous menu's step both moved the cursor; the title,
      // the protection and the step's walk start from this record.
      LocatePage(pages, row.id);
      values.categoryTitle = GetCategoryTitle();
      values.isProtected = IsPageProtected(pages);
      std::string target, link;
      if (!BuildSpaceSavingCategory(currentCategory, menu, language, templateFile, outputFolder, values, target,
                                    link)) {
        break;
      }
      if (FindAsciiNoCase(link, "http:") == std::string::npos) link = FileNameOf(link);
      // The item carries the values the menu's step left behind (those of the
      // last menu's first shown record) while it links to its own first page.
      MenuItem item;
      item.isCategory = true;
      item.pageId = values.pageId;
      item.pageType = values.pageType;
      item.isProtected = values.isProtected;
      item.block = mainItemBlock;
      item.link = link;
      item.text = currentCategory;
      item.title = values.categoryTitle;
      item.target = target;
      menu += FillMenuItem(settings, item) + "\r\n";
    } else if (lastOfMenu && !menuHasShownRow) {
      // A menu without shown pages: its step runs on its last row, under the
      // name of the first such menu.
      if (firstUnshownMenu.empty()) firstUnshownMenu = row.category;
      // The step still saves a page here, but its target and link are dropped, since a menu
      // without shown pages gets no item in the main menu.
      LocatePage(pages, row.id);
      std::string target, link;
      if (!BuildSpaceSavingCategory(firstUnshownMenu, menu, language, templateFile, outputFolder, values, target,
                                    link)) {
        break;
      }
    }
    StepProgress();
  }
  mainMenu = menu;
}

// Walks on from the cursor's record while the menu name matches, builds the whole navigation of
// the page in pageMenu and saves the page. Values, target and link carry back what the caller
// needs for its main menu item. False means cancelled, and then no page is saved. Otherwise the
// cursor ends behind the walked records.
bool TCombineSpaceSavingTemplateMenu::BuildSpaceSavingCategory(
    const std::string& category, const std::string& mainMenuSoFar, const std::string& language,
    const std::string& templateFile, const std::string& outputFolder, SpaceSavingValues& values, std::string& target,
    std::string& link) {
  const std::string firstPageBlock = Trim(ChainBlock("CHECKFIRSTITEM-TEXT"));
  const std::string separatorBlock = GetMenuSplitter(SiteIni(), TemplateFolder());
  const bool spaceSaving = settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING;
  target = "_self";
  link.clear();
  itemCounter = 1;
  bool subSubOpen = false;
  bool firstPageDue = true;
  std::string firstPageItem;
  std::string pageMenu;
  std::string previousCategory;
  int lastLevel0Id = 0;
  // Space-saving sub-sub items sit inside an HTML comment named after their level-0 page, so a
  // browser does not display them as they stand. Level-1 pages below page 12 give "<!--ss_12_",
  // the items, then "_/ss_12-->". Closing reads lastLevel0Id, so it has to run before that id
  // changes, or the two marks would not match.
  auto closeSubSub = [&] {
    if (!spaceSaving || !subSubOpen) return;
    pageMenu += "_/ss_" + std::to_string(lastLevel0Id) + "-->";
    subSubOpen = false;
  };
  auto openSubSub = [&] {
    if (!spaceSaving || subSubOpen) return;
    pageMenu += "<!--ss_" + std::to_string(lastLevel0Id) + "_";
    subSubOpen = true;
  };
  // The block is filled for its link alone: the text is not put into the page, and the link is cut
  // out of it at the end.
  auto makeFirstPageItem = [&] {
    MenuItem item = RecordItem(firstPageBlock, false);
    item.isCategory = true;
    item.menuHtml.clear();
    firstPageItem = FillMenuItem(settings, item) + "\r\n";
  };

  while (!pages.Eof() && pages.FieldByName("W_CATEGORY").AsString() == category) {
    if (WalkCancelled()) return false;
    const int level = MenuLevelOf(pages);
    if (!IsPageLeftOutOfMenus(pages) && SameTextAscii(pages.FieldByName("W_LANGUAGE").AsString(), language) &&
        (level == 0 || (level == 1 && settings.SUBSUBINMENU))) {
      values.pageId = PageIdOf(pages);
      values.pageType = PageTypeOf(pages);
      values.isProtected = IsPageProtected(pages);
      const std::string recordCategory = pages.FieldByName("W_CATEGORY").AsString();
      // previousCategory starts empty, so this runs at the menu's first accepted record. It starts
      // pageMenu with the earlier menus' items; morePages is worked out once here and holds for
      // the rest of the walk.
      if (!SameTextAscii(recordCategory, previousCategory) && !mainItemBlock.empty()) {
        target = GetItemTarget("_self");
        MenuItem item = RecordItem(mainItemBlock, false);
        item.text = category;
        item.title = values.categoryTitle;
        item.target = target;
        if (level != 0) {
          openSubSub();
          item.block = subSubItemBlock;
          item.markEntries = true;
        } else {
          closeSubSub();
          lastLevel0Id = values.pageId;
          item.isCategory = true;
          item.menuHtml.clear();
        }
        pageMenu = mainMenuSoFar + FillMenuItem(settings, item) + "\r\n";
        previousCategory = recordCategory;
        values.morePages = CategoryHasMorePages(values.pageId);
      }
      if (values.morePages) {
        if (firstPageDue) makeFirstPageItem();
        // itemCounter rises for a hidden first page too: with HIDEFIRSTCATEGORYPAGE the record at
        // counter 1 is left out and those from counter 2 on are listed.
        if (!settings.HIDEFIRSTCATEGORYPAGE || itemCounter > 1) {
          const bool separator = values.pageType == page_type::kMenuSplitter;
          MenuItem item = RecordItem(separator ? separatorBlock : subItemBlock, !separator);
          item.loginPageId = LoginPageIfProtected(pages);
          if (level != 0 && settings.SUBSUBINMENU) {
            openSubSub();
            if (!separator) item.block = subSubItemBlock;
          } else {
            closeSubSub();
            lastLevel0Id = values.pageId;
          }
          pageMenu += FillMenuItem(settings, item) + "\r\n";
        }
        ++itemCounter;
        firstPageDue = false;
      } else {
        makeFirstPageItem();
      }
    }
    pages.Next();
    StepProgress();
  }

  closeSubSub();
  if (pageMenu.empty()) pageMenu = mainMenuSoFar;
  // The later menus' items, from the first record after this menu.
  const Bookmark stop = pages.GetBookmark();
  // Must be read before the scan, which itself runs to the end of the table and would make Eof
  // true in either case.
  const bool stoppedAtEnd = pages.Eof();
  std::string lastCategory = category;
  for (; !pages.Eof(); pages.Next()) {
    const std::string recordCategory = pages.FieldByName("W_CATEGORY").AsString();
    if (IsPageLeftOutOfMenus(pages) || !SameTextAscii(pages.FieldByName("W_LANGUAGE").AsString(), language) ||
        IsDetailPageType(PageTypeOf(pages)) || recordCategory == lastCategory) {
      continue;
    }
    lastCategory = recordCategory;
    values.pageId = PageIdOf(pages);
    values.pageType = PageTypeOf(pages);
    values.isProtected = IsPageProtected(pages);
    MenuItem item = CategoryItem(mainItemBlock);
    item.target = GetItemTarget("_self");
    item.menuHtml.clear();
    pageMenu += FillMenuItem(settings, item) + "\r\n";
  }
  // A walk that had passed the last record is put back there by stepping off it, so the Eof test
  // below gives the same answer as before the scan.
  if (stoppedAtEnd) {
    pages.Last();
    pages.Next();
  } else {
    pages.GotoBookmark(stop);
  }

  const std::string pageName = ReplaceNonWordChars(category, true) + ".html";
  const int pageId = pages.Eof() ? values.pageId : PageIdOf(pages);
  std::string page = CopyTemplatePageFile(TemplateFolder(), templateFile, outputFolder, pageName);
  page = outsideServices().ReplaceBannerTokens(page, category, settings.StoredLanguageName(language), language);
  ReplaceFirstIn(page, "%MAINMENU%", "<!--mmenu-->" + pageMenu + "<!--/mmenu-->");
  ReplaceAllIn(page, "%CHECKFIRSTITEM%", "");
  page = outsideServices().ApplyCategoryTitleImages(page, category, pageId);
  SaveTextFileIfChanged(outputFolder + pageName, page, true);
  // The link is what stands between single quotes in the filled CHECKFIRSTITEM-TEXT block, so that
  // block has to hold the address in single quotes.
  link = ExtractBetweenCS(firstPageItem, "'", "'", "", true);
  return true;
}

}  // namespace vlm
