/*
 * Turns the page records of one language into menu text in a single walk. Each builder's callback
 * writes a main item when the category changes and then treats the same record as a page item
 * under it. itemCounter, morePages and the previous category carry the state from record to
 * record, and text still open at a change of menu or at the end of the walk has to be closed
 * explicitly. The text is collected in a local string and handed over only when the walk ran to
 * its end.
 */
#include "generation/core/menus/combined_menus.h"

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/outside_services.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
void TCombineTemplateMenu::Build(const std::string& language, std::string& mainMenu) {
  ReadItemBlocks("V-MAINMENU-TAG-TEXT", "V-SUBMENU-TAG-TEXT", "V-SS2MENU-TAG-TEXT", true);
  const std::string separatorBlock = GetMenuSplitter(SiteIni(), TemplateFolder());
  const bool spaceSaving = settings.SUBSUBINMENU && settings.SUBSUB_SPACESAVING;

  itemCounter = 1;
  std::string menu;
  bool subSubOpen = false;
  bool morePages = false;
  int lastLevel0Id = 0;
  std::string previousCategory;
  // Ends a run of sub-sub pages that is kept inside one HTML comment, so a browser does not show
  // it as it stands. The run below page 12 starts with ss_12_ and ends with _/ss_12, so
  // lastLevel0Id must not change between the two.
  auto closeSubSub = [&] {
    if (!spaceSaving || !subSubOpen) return;
    menu += "_/ss_" + std::to_string(lastLevel0Id) + "-->";
    subSubOpen = false;
  };

  const bool done = WalkRecords(language, [&] {
    if (PassesMenuItemTest(pages, settings, language)) {
      const std::string category = pages.FieldByName("W_CATEGORY").AsString();
      // With an empty main item block no menu starts; morePages then stays false and the page
      // items below are skipped as well.
      if (!SameTextAscii(category, previousCategory) && !mainItemBlock.empty()) {
        itemCounter = 1;
        morePages = CategoryHasMorePages(PageIdOf(pages));
        outsideServices().PrepareCategoryTitleImages(category, PageIdOf(pages));
        // Must come before the new main item, or that item would land inside the previous menu's
        // HTML comment.
        closeSubSub();
        menu += FillMenuItem(settings, CategoryItem(mainItemBlock)) + "\r\n";
      }
      if (morePages) {
        // The counter is 1 on a menu's first page and is raised below even when that page is
        // hidden, so with the setting on the second page arrives with 2 and is listed.
        if (!settings.HIDEFIRSTCATEGORYPAGE || itemCounter > 1) {
          const bool separator = PageTypeOf(pages) == page_type::kMenuSplitter;
          MenuItem item = RecordItem(subItemBlock, !separator);
          if (settings.SUBSUBINMENU && MenuLevelOf(pages) != 0) {
            if (spaceSaving && !subSubOpen) {
              menu += "<!--ss_" + std::to_string(lastLevel0Id) + "_";
              subSubOpen = true;
            }
            item.block = subSubItemBlock;
          } else {
            closeSubSub();
            // Runs after closeSubSub, whose end marker still needs the id of the page that opened
            // the run.
            lastLevel0Id = item.pageId;
          }
          // The separator's block is set after the level test, so a separator on level 0 ends an
          // open run while a deeper one stays inside it.
          if (separator) {
            item.block = separatorBlock;
            item.pageType = 0;
          }
          menu += FillMenuItem(settings, item) + "\r\n";
        }
        previousCategory = category;
        ++itemCounter;
      }
    }
  });
  if (!done) return;
  closeSubSub();
  mainMenu = menu;
}

// Nests two lists: the menu's page list, which is still open after a main item with pages, and a
// page's own list of sub-pages. listOpen tells that the inner one is open; itemCounter above 1
// tells the same of the outer one, because it rises only in menus with more pages.
void TCombineSpaceSavingArtyTemplateMenu::Build(const std::string& language, const std::string& /*templateFile*/,
                                                const std::string& /*outputFile*/, std::string& mainMenu) {
  ReadItemBlocks("V-MAINMENU-TAG-TEXT", "V-SUBMENU-TAG-TEXT", "V-SS2MENU-TAG-TEXT", true);
  const std::string noPagesBlock = ReadBlock("V-MAINMENU-TAG-TEXT_NOPAGES");
  const std::string separatorBlock = GetMenuSplitter(SiteIni(), TemplateFolder());

  itemCounter = 1;
  int menuNumber = 1;
  bool listOpen = false;
  bool skip = false;  // the hidden first page of a menu had sub-pages
  bool morePages = false;
  std::string menu;
  std::string previousCategory;

  const bool done = WalkRecords(language, [&] {
    if (PassesMenuItemTest(pages, settings, language)) {
      const std::string category = pages.FieldByName("W_CATEGORY").AsString();
      if (!SameTextAscii(category, previousCategory) && !mainItemBlock.empty()) {
        if (listOpen) {
          menu += "</ul></li>";
          listOpen = false;
        }
        if (itemCounter > 1) menu += "</ul></li>";  // the previous menu's page list
        itemCounter = 1;
        morePages = CategoryHasMorePages(PageIdOf(pages));
        outsideServices().PrepareCategoryTitleImages(category, PageIdOf(pages));
        MenuItem item = CategoryItem(morePages ? mainItemBlock : noPagesBlock);
        // Without menu HTML FillMenuItem puts the plain name into the item, not the first page's
        // own markup.
        item.menuHtml.clear();
        // Menus are numbered from 1 in walk order, pageless ones included: the first link ends in
        // ?i1, the second in ?i2.
        if (!settings.WEBTEMPLATE_ART_V3) item.link += "?i" + std::to_string(menuNumber);
        menu += FillMenuItem(settings, item) + "\r\n";
        ++menuNumber;
      }
      if (morePages) {
        if (!settings.HIDEFIRSTCATEGORYPAGE || itemCounter > 1) {
          const bool separator = PageTypeOf(pages) == page_type::kMenuSplitter;
          MenuItem item = RecordItem(separator ? separatorBlock : subItemBlock, !separator);
          bool listed = true;
          if (MenuLevelOf(pages) != 0) {
            if (!listOpen) {
              // The page's own list opens inside its item, before its "</li>"
              // (the item blocks end with line breaks of their own).
              const size_t last = menu.find_last_not_of("\r\n");
              // The li end tag has five characters, so it starts at last - 4. Resizing to that
              // point drops the tag together with the line breaks after it; the tag is written
              // again when the sub-page list is closed.
              if (last != std::string::npos && last >= 4 && menu.compare(last - 4, 5, "</li>") == 0)
                menu.resize(last - 4);
              menu += settings.SUBSUB_SPACESAVING ? "<ul>" : "<ul class=\"active\">";
              listOpen = true;
            }
            listed = separator || !(settings.HIDEFIRSTCATEGORYPAGE && skip);
          } else if (listOpen) {
            if (!skip) menu += "</ul></li>";
            listOpen = false;
          }
          skip = false;
          if (listed) menu += FillMenuItem(settings, item) + "\r\n";
        } else {
          skip = true;
        }
        previousCategory = category;
        ++itemCounter;
      }
    }
  });
  if (!done) return;
  // The inner list has to be closed before the outer one. A menu without pages leaves itemCounter
  // at 1 and adds nothing here.
  if (listOpen) menu += "</ul></li>";
  if (itemCounter > 1) menu += "</ul></li>";
  mainMenu = menu;
}

}  // namespace vlm
