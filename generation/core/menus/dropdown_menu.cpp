/*
 * Builds the drop-down menu in blocks: a main item followed by the items of its pages, collected
 * in a string until the next menu starts or the walk ends, then put into a template wrapper and
 * appended to the result. The number of blocks finished so far picks numbered wrappers and main
 * items, and itemCounter tells whether a menu had pages. Items and protected items are counted per
 * menu, so that HideProtectedCategory can work on the finished text. Empty wrappers at the end
 * fill the bar up to the template's minimum.
 */
#include "generation/core/menus/dropdown_menu.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/outside_services.h"
#include "generation/core/pages/visible_subpages.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// Removed by exact text, leading space included; a block that spells these attributes differently
// keeps them.
constexpr const char* kHoverAttributes = " onmouseover=\"IeOver(true,this);\" onmouseout=\"IeOver(false,this);\"";

std::string WithoutHover(const std::string& block) { return ReplaceFirst(block, kHoverAttributes, ""); }

// The page list of a page whose sub-pages follow opens inside its item.
std::string OpenSubList(const std::string& block, bool levelClass) {
  std::string text = Trim(block);
  if (levelClass) {
    const size_t last = text.rfind("<li");
    if (last != std::string::npos) {
      const std::string tail = text.substr(last);
      ReplaceFirstIn(text, tail, ReplaceFirst(tail, "class=\"", "class=\"level2 "));
    }
  }
  // Cutting at the last li end tag leaves that item open, so the new list becomes its child. The
  // caller owes the matching end tags of ul and li, which Build adds when subListOpen goes back to
  // false.
  const size_t close = text.rfind("</li>");
  if (close != std::string::npos) text.resize(close);
  return text + "<ul>";
}

}  // namespace

void TDropDownTemplateMenu::Build(const std::string& language, std::string& mainMenu) {
  // A missing or unreadable MIN_CAT counts as 0, which asks for no filler wrappers.
  const int leastBlocks = ParseInt(Trim(TemplateSection("MIN_CAT")), 0);
  const std::string wrapper = TemplateSection("MAINMENU");
  const std::string noPagesWrapper = TemplateSection("MAINMENU_NOPAGES");
  // Only MAINMENU_1 is probed: without it the menus themselves all use the plain wrapper, or the
  // pageless one.
  const bool numberedWrappers = !TemplateSection("MAINMENU_1").empty();
  const bool animatedDropDown = settings.WEBTEMPLATE_ANIMATED && settings.WEBDEFTEMPLATE_TYPE == 4;

  mainItemBlock = ReplaceAll(ReadBlock("V-MAINMENU-TAG-TEXT"), "target=\"%MenuItemTarget%\">%MenuItemText%</a>",
                             "target=\"%MenuItemTarget%\" aria-haspopup=\"true\">%MenuItemText%</a>");
  mainItemBlock = NormalizeMenuTokens(mainItemBlock);
  if (animatedDropDown || settings.WEBTEMPLATE_ART_V3 || settings.WEBTEMPLATE_ART_V4) {
    mainItemBlock = WithoutHover(mainItemBlock);
  }
  std::string noPagesBlock = ReadBlock("V-MAINMENU-TAG-TEXT_NOPAGES");
  // This copy is taken before numbered main items replace mainItemBlock, so pageless menus keep
  // the first form throughout.
  if (noPagesBlock.empty()) noPagesBlock = mainItemBlock;
  subItemBlock = NormalizeMenuTokens(ReadBlock("V-SUBMENU-TAG-TEXT"));
  subSubItemBlock = ReadBlock("V-SS2MENU-TAG-TEXT");
  if (subSubItemBlock.empty()) {
    // With SUBSUBINMENU the nested list shows the level by itself; otherwise the item block is
    // indented.
    subSubItemBlock = settings.SUBSUBINMENU ? subItemBlock : IndentedBlock(subItemBlock, true);
  }
  const std::string separatorBlock = GetMenuSplitter(SiteIni(), TemplateFolder());
  emptySubMenuBlock = ReadEmptySubMenuBlock("<li></li>");

  std::string result;
  std::string block;
  int j = 0;
  itemCounter = 1;
  // Here j is the number of blocks wrapped before this one: the first menu gets the plain wrapper,
  // the second MAINMENU_1, the third MAINMENU_2. An itemCounter still at 1 means the menu had no
  // page records and overrides that choice, so this must run before the counter is reset for the
  // next menu.
  auto wrapBlock = [&] {
    std::string frame = wrapper;
    if (numberedWrappers && j > 0) {
      frame = TemplateSection("MAINMENU_" + std::to_string(j));
      if (frame.empty()) frame = wrapper;
    }
    if (itemCounter == 1) frame = noPagesWrapper;
    result += ReplaceFirst(frame, "%MAINMENU%", block);
    block.clear();
  };

  // Without a main item block no menu ever starts: only the fillers remain.
  if (!mainItemBlock.empty()) {
    Dataset lookup;  // the second cursor for the first-page exception
    lookup.CloneCursor(pages);
    lookup.SetIndexFieldNames(pages.IndexFieldNames());
    bool subListOpen = false;
    bool morePages = false;
    int categoryPageId = 0;
    int itemCount = 0;
    int protectedCount = 0;
    std::string previousCategory;
    const bool done = WalkRecords(language, [&] {
      const bool handled = !IsPageLeftOutOfMenus(pages) && pages.FieldByName("W_LANGUAGE").AsString() == language &&
                           (settings.SUBSUBINMENU || MenuLevelOf(pages) != 1);
      if (handled) {
        const std::string category = pages.FieldByName("W_CATEGORY").AsString();
        if (!SameTextAscii(category, previousCategory)) {
          if (settings.SUBSUBINMENU && subListOpen) {
            block += "</ul></li>";
            subListOpen = false;
          }
          if (!block.empty()) {
            // Wraps the previous menu; the first category finds an empty block and skips this.
            wrapBlock();
            ++j;
            const std::string numbered = ReadBlock("V-MAINMENU-TAG-TEXT_" + std::to_string(j));
            // A missing numbered block leaves the one used last in force: with only _1 defined,
            // the third menu looks like the second.
            if (!numbered.empty()) mainItemBlock = animatedDropDown ? WithoutHover(numbered) : numbered;
          }
          morePages = CategoryHasMorePages(PageIdOf(pages));
          outsideServices().PrepareCategoryTitleImages(category, PageIdOf(pages));
          // The counts and the id still belong to the previous menu, whose block has just been
          // added to the result. The call therefore stands after wrapBlock and before the three
          // values are set for the new menu.
          result = HideProtectedCategory(result, categoryPageId, protectedCount, itemCount);
          categoryPageId = PageIdOf(pages);
          itemCount = protectedCount = 0;
          itemCounter = 1;

          MenuItem item = CategoryItem(morePages ? ReplaceFirst(mainItemBlock, "class=\"mmenu", "class=\"mmenu level1")
                                                 : noPagesBlock);
          item.menuHtml.clear();
          if (morePages) {
            item.pageType = 0;
            // The item serves only to open its list; the script link keeps a click from leaving
            // the page.
            if (!settings.WEBTEMPLATE_CLICKABLE) item.link = "javascript:void(0);";
            block += FillMenuItem(settings, item) + "\r\n";
          } else {
            // A pageless menu is itself the page, so it counts as the menu's one item, protected
            // or not.
            ++itemCount;
            if (item.isProtected) ++protectedCount;
            block += WithoutHover(FillMenuItem(settings, item)) + "\r\n";
          }
        }
        if (morePages) {
          // A hidden first page is listed after all when it has visible sub-pages, as their list
          // needs its item to open in. The second cursor does the lookup so that the walk keeps
          // its place, and it moves only when the first two conditions fail.
          const bool firstPageListed = !settings.HIDEFIRSTCATEGORYPAGE || itemCounter > 1 ||
                                       (LocatePage(lookup, PageIdOf(pages)) && HasVisibleSubpages(lookup));
          if (firstPageListed) {
            MenuItem item = RecordItem(subItemBlock, true);
            bool counted = true;
            if (item.pageType == page_type::kMenuSplitter) {
              item.block = separatorBlock;
              item.markEntries = false;
              item.pageType = 0;
              // Separators stay out of the counts, which are compared for protection: three
              // protected pages and a separator give 3 and 3, not 3 and 4.
              counted = false;
            } else if (settings.SUBSUBINMENU && MenuLevelOf(pages) != 0) {
              if (!subListOpen) {
                // Works on the end of the block, so the parent page's item must be the last thing
                // written to it.
                block = OpenSubList(block, settings.WEBTEMPLATE_ART || settings.WEBTEMPLATE_ANIMATED);
                subListOpen = true;
              }
              item.block = subSubItemBlock;
            } else if (settings.SUBSUBINMENU && subListOpen) {
              block += "</ul></li>";
              subListOpen = false;
            }
            if (counted) {
              ++itemCount;
              if (item.isProtected) ++protectedCount;
            }
            block += FillMenuItem(settings, item) + "\r\n";
          }
          previousCategory = category;
          ++itemCounter;
        } else {
          block += emptySubMenuBlock;
        }
      }
    });
    // The block in progress is dropped and no fillers are added.
    if (!done) {
      mainMenu = result;
      return;
    }
    if (settings.SUBSUBINMENU && subListOpen) block += "</ul></li>";
    if (!block.empty()) wrapBlock();
    // The last menu has no successor whose start would trigger this check.
    result = HideProtectedCategory(result, categoryPageId, protectedCount, itemCount);
  }
  // After the walk j is one less than the number of menus, since it rises only when a following
  // menu starts. With MIN_CAT 5 and three menus it is 2, so the loop adds wrappers 3 and 4 and the
  // bar has five.
  while (j < leastBlocks - 1) {
    ++j;
    std::string frame = TemplateSection("MAINMENU_" + std::to_string(j));
    if (frame.empty()) frame = wrapper;
    result += ReplaceFirst(frame, "%MAINMENU%", "");
  }
  mainMenu = result;
}

}  // namespace vlm
