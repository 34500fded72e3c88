/*
 * Gives the menu builders their common ground: reading item blocks from the template's settings,
 * walking the page records and finishing menu text. A builder first calls ReadItemBlocks, then
 * StartWalk, and moves on with NextRecord, or leaves the walking to WalkRecords. Items and titles
 * are made from whatever record the shared cursor stands on, so the position is part of the input
 * of many methods here. CategoryHasMorePages looks ahead and puts the cursor back.
 */
#include "generation/core/menus/template_menu.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/menus/menu_links.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/outside_services.h"
#include "generation/core/support/xhtml_tags.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/build/build_progress.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

// The one spelling of each token that NormalizeMenuTokens writes into the blocks, whatever upper
// or lower case the template used.
constexpr const char* kItemTokens[] = {"%MenuItemTarget%", "%MenuItemUrl%", "%MenuItemText%",   "%TitleText%",
                                       "%Category_Id%",    "%Menuitem_Id%", "%MenuItemCounter%"};

}  // namespace

TWebTemplateMenu::TWebTemplateMenu(TWebIni& settings, bool progress, Dataset& pages, const std::string& projectFolder)
    : settings(settings),
      pages(pages),
      progress(progress),
      programFolder(ProgramFolder()),
      projectFolder(projectFolder) {
  // These names are used as prefixes of section names: a subMenuName of "H" makes the split
  // builders read "H-SUBMENU-TAG-TEXT".
  mainMenuName = ReadFileValue(SiteIni(), "TEMPLATE-MAINMENU", "");
  subMenuName = ReadFileValue(SiteIni(), "TEMPLATE-SUBMENU", "");
}

std::string TWebTemplateMenu::TemplateFolder() const { return settings.projectTemplateFolder; }
std::string TWebTemplateMenu::SiteIni() const { return TemplateFolder() + "site.ini"; }

std::string TWebTemplateMenu::ReadBlock(const std::string& name) const {
  return ReadFileSection(SiteIni(), name, false);
}

std::string TWebTemplateMenu::ChainBlock(const std::string& name) const {
  return GetSiteIniSection(TemplateFolder(), programFolder, name);
}

std::string TWebTemplateMenu::TemplateSection(const std::string& name) const {
  return ReadTemplateSection(settings.userTemplateFolder, TemplateFolder(), name);
}

// Skips left-out records, steps over the first usable page and then over records that would not be
// listed; the record it lands on must belong to the same language and menu. For pages 10 (level 0)
// and 11 (level 1) followed by another menu, the answer is true with SUBSUBINMENU and false
// without it. PageId must be the current record's id, because the cursor is put back to it.
bool TWebTemplateMenu::CategoryHasMorePages(int pageId) {
  BusyMarkScope busy(pages);
  if (pages.Eof()) return false;
  const std::string language = pages.FieldByName("W_LANGUAGE").AsString();
  const std::string category = pages.FieldByName("W_CATEGORY").AsString();
  while (!pages.Eof() && IsPageLeftOutOfMenus(pages)) pages.Next();
  pages.Next();
  while (!pages.Eof() && ((MenuLevelOf(pages) == 1 && !settings.SUBSUBINMENU) || IsDetailPageType(PageTypeOf(pages)) ||
                          IsPageLeftOutOfMenus(pages))) {
    pages.Next();
  }
  const bool more = !pages.Eof() && PageIdOf(pages) != pageId &&
                    pages.FieldByName("W_LANGUAGE").AsString() == language &&
                    pages.FieldByName("W_CATEGORY").AsString() == category;
  LocatePage(pages, pageId);
  return more;
}

// Hides a menu's main item when all its listed items are protected. Counts of 0 and 0 are equal
// too, so the test for a positive count keeps a menu with no listed items visible. For id 7,
// class="mmenu" id="ci7" becomes class="mmenu hidden" id="ci7"; the closing quote keeps ci7 from
// matching ci70. Without that class a new class attribute is added after the id.
std::string TWebTemplateMenu::HideProtectedCategory(const std::string& menu, int categoryPageId, int protectedCount,
                                                    int itemCount) const {
  if (!settings.CA_HIDDING_PROTECTED || !settings.CA_HIDDING_PROTECTED_MENUS || categoryPageId <= 0 ||
      protectedCount != itemCount || protectedCount <= 0) {
    return menu;
  }
  const std::string id = std::to_string(categoryPageId);
  const std::string mainItem = "class=\"mmenu\" id=\"ci" + id + "\"";
  if (menu.find(mainItem) != std::string::npos) {
    return ReplaceFirst(menu, mainItem, "class=\"mmenu hidden\" id=\"ci" + id + "\"");
  }
  return ReplaceFirst(menu, " id=\"ci" + id + "\"", " id=\"ci" + id + "\" class=\"hidden\"");
}

std::string TWebTemplateMenu::GetMenuSplitter(const std::string& siteIni, const std::string& templateFolder) const {
  std::string block = ReadFileSection(siteIni, "MENU-SPLITTER", false);
  if (block.empty()) block = GetSiteIniSection(templateFolder, programFolder, "EMPTYSUBMENU-NF");
  // For XHTML the first image tag is closed: <img src="a"> becomes <img src="a" />. A block
  // without an image, or with one already closed, comes back unchanged.
  if (!settings.IsXhtml()) return block;
  const size_t open = FindAsciiNoCase(block, "<img");
  const size_t close = open == std::string::npos ? std::string::npos : block.find('>', open);
  if (close == std::string::npos) return block;
  const std::string tag = block.substr(open, close - open + 1);
  if (tag.find("/>") != std::string::npos) return block;
  return ReplaceFirst(block, tag, tag.substr(0, tag.size() - 1) + " />");
}

std::string TWebTemplateMenu::NormalizeMenuTokens(const std::string& block) {
  std::string result = block;
  for (const char* token : kItemTokens) ReplaceAllNoCaseIn(result, token, token);
  return result;
}

// A frame name counts only together with an outside address; a page with a frame alone gets the
// default target.
std::string TWebTemplateMenu::GetItemTarget(const std::string& defaultTarget) {
  const std::string frame = FieldTextOrEmpty(pages, "W_FRAME");
  return !FieldTextOrEmpty(pages, "W_EXTERNLINK").empty() && !frame.empty() ? frame : defaultTarget;
}

std::string TWebTemplateMenu::GetCategoryTitle() { return CategoryTitleOf(pages); }

void TWebTemplateMenu::StartWalk(const std::string& language) {
  if (!pages.Locate("W_LANGUAGE", Value(language))) {
    // An unknown language leaves the cursor past the end, so the callers' loops on Eof do not run
    // at all.
    pages.Last();
    pages.Next();
    return;
  }
  while (!pages.Eof() && (PageTypeOf(pages) == page_type::kIntro || PageTypeOf(pages) == page_type::kFooter)) {
    pages.Next();
  }
}

void TWebTemplateMenu::NextRecord() {
  pages.Next();
  while (!pages.Eof() && IsDetailPageType(PageTypeOf(pages))) pages.Next();
}

// Runs to the end of the table, not of the language, so visit has to check the language itself. It
// also has to leave the cursor on its record, since NextRecord steps on from there. Only a cancel
// gives false; a language without records gives true.
bool TWebTemplateMenu::WalkRecords(const std::string& language, const std::function<void()>& visit) {
  ControlsDisabledScope quiet(pages);
  StartWalk(language);
  while (!pages.Eof()) {
    if (WalkCancelled()) return false;
    visit();
    NextRecord();
    StepProgress();
  }
  return true;
}

// A builder made without progress does not ask for a cancel, so its walks run through.
bool TWebTemplateMenu::WalkCancelled() const { return progress && BuildCancelled(); }

void TWebTemplateMenu::StepProgress() const {
  if (progress && buildProgress() != nullptr) buildProgress()->SetProgress(1);
}

std::string TWebTemplateMenu::ReadEmptySubMenuBlock(const std::string& fallback) const {
  std::string block = ChainBlock("EMPTYSUBMENU-TEXT");
  if (settings.IsXhtml()) block = CloseXhtmlTags("img", block);
  return block.empty() ? fallback : block;
}

std::string TWebTemplateMenu::SplitEmptySubMenu() const {
  // The fallback has to fit the layout around it: a single cell for "H", a whole table row
  // otherwise.
  return ReadEmptySubMenuBlock(subMenuName == "H" ? "<td width=\"100%\" nowrap></td>" : "<tr><td nowrap></td></tr>");
}

std::string TWebTemplateMenu::IndentedBlock(const std::string& block, bool anyCase) {
  const std::string indented = "&nbsp;&nbsp;%MenuItemText%";
  return anyCase ? ReplaceFirstNoCase(block, "%MenuItemText%", indented)
                 : ReplaceFirst(block, "%MenuItemText%", indented);
}

void TWebTemplateMenu::ReadItemBlocks(const std::string& mainName, const std::string& subName,
                                      const std::string& subSubName, bool indentAnyCase) {
  mainItemBlock = NormalizeMenuTokens(ReadBlock(mainName));
  subItemBlock = NormalizeMenuTokens(ReadBlock(subName));
  subSubItemBlock = NormalizeMenuTokens(ReadBlock(subSubName));
  // Comes after the tokens were normalized, so the indented copy of the sub-menu block already has
  // them in their fixed spelling.
  if (subSubItemBlock.empty()) subSubItemBlock = IndentedBlock(subItemBlock, indentAnyCase);
}

MenuItem TWebTemplateMenu::CategoryItem(const std::string& block) {
  MenuItem item = RecordMenuItem(pages, settings, block, false);
  item.isCategory = true;
  item.text = pages.FieldByName("W_CATEGORY").AsString();
  item.title = CategoryTitleOf(pages);
  return item;
}

MenuItem TWebTemplateMenu::RecordItem(const std::string& block, bool markEntries) {
  return RecordMenuItem(pages, settings, block, markEntries);
}

std::string TWebTemplateMenu::FillMenuPageBanner(const std::string& text, const std::string& category,
                                                 const std::string& language, bool withHomePage) {
  // Text without the banner token returns here, before the replacement and the cloned cursor are
  // needed.
  if (FindAsciiNoCase(text, "%IMAGE:BANNER%") == std::string::npos) return text;
  const std::string eightBit = settings.StoredLanguageName(language);
  std::string result = outsideServices().ReplaceBannerTokens(text, category, eightBit, language);
  if (!withHomePage) return result;
  // The macro gets its own cursor in the same index order, so that looking up the home page does
  // not move the walk the caller is in.
  Dataset lookup;
  lookup.CloneCursor(pages);
  lookup.SetIndexFieldNames(pages.IndexFieldNames());
  return ExpandHomepageMacro(nullptr, false, lookup, eightBit, false, result);
}

}  // namespace vlm
