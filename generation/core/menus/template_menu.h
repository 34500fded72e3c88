// TWebTemplateMenu: what the menu builders of the template types share. A
// builder lives for one call: it is created over the page table (a cursor in
// W_INDEX order), runs its one Build over one language and is freed. The
// template describes its menus as item blocks in its site.ini; a builder
// fills one block per page or menu in the walk and joins them.
//
// Every walk ends at the table's end, at the end of the language or on the
// build's cancel request; the cursor is left wherever the walk stopped.
#pragma once
#include <functional>
#include <string>

#include "generation/core/menus/menu_item.h"

namespace vlm {

class Dataset;
class TWebIni;

class TWebTemplateMenu {
 public:
  // Progress: the running build's cancel request ends a walk and its main
  // progress bar is advanced.
  TWebTemplateMenu(TWebIni& settings, bool progress, Dataset& pages, const std::string& projectFolder);
  TWebTemplateMenu(const TWebTemplateMenu&) = delete;
  TWebTemplateMenu& operator=(const TWebTemplateMenu&) = delete;

  // Whether the menu of the current record shows a page after this one; the
  // cursor returns to PageId.
  bool CategoryHasMorePages(int pageId);
  // A menu whose items are all protected gets the hidden class on its main
  // item (CA_HIDDING_PROTECTED and CA_HIDDING_PROTECTED_MENUS).
  std::string HideProtectedCategory(const std::string& menu, int categoryPageId, int protectedCount,
                                    int itemCount) const;
  // The separator item: MENU-SPLITTER of SiteIni, else EMPTYSUBMENU-NF of the
  // template chain; its first img tag closed for XHTML.
  std::string GetMenuSplitter(const std::string& siteIni, const std::string& templateFolder) const;
  // The placeholders spelt as the filler looks for them, whatever the
  // template's case.
  static std::string NormalizeMenuTokens(const std::string& block);
  // W_FRAME of a page with an external address, else Default.
  std::string GetItemTarget(const std::string& defaultTarget);
  std::string GetCategoryTitle();

 protected:
  // The cursor on the language's first record, past its intro and footer;
  // at the table's end when the language has no records.
  void StartWalk(const std::string& language);
  // The next record, past detail records that never show in menus.
  void NextRecord();
  // Visit for every record from the language's first to the table's end,
  // controls disabled, the progress bar advanced per record; false when the
  // build was cancelled.
  bool WalkRecords(const std::string& language, const std::function<void()>& visit);
  bool WalkCancelled() const;
  void StepProgress() const;

  std::string SiteIni() const;
  std::string TemplateFolder() const;
  // A block of the template's site.ini, untrimmed ("" when missing).
  std::string ReadBlock(const std::string& name) const;
  // A block along the template chain (template, program's shared template).
  std::string ChainBlock(const std::string& name) const;
  // A block of the user's user.ini, else of the template's site.ini.
  std::string TemplateSection(const std::string& name) const;
  // EMPTYSUBMENU-TEXT, or Fallback when the template has none.
  std::string ReadEmptySubMenuBlock(const std::string& fallback) const;
  // The split menus' fallback for an empty sub-menu.
  std::string SplitEmptySubMenu() const;
  // Block with "&nbsp;&nbsp;" before its first %MenuItemText%.
  static std::string IndentedBlock(const std::string& block, bool anyCase);
  // Main, sub and sub-sub item blocks of the template's site.ini into the
  // fields, normalized; a missing sub-sub block is the sub block with its text
  // indented (the placeholder found in any case with IndentAnyCase).
  void ReadItemBlocks(const std::string& mainName, const std::string& subName, const std::string& subSubName,
                      bool indentAnyCase);
  // The item of the current record with its own texts, link, target and flags.
  MenuItem RecordItem(const std::string& block, bool markEntries);
  // The main item of the current record's menu: the record's link, target,
  // flags and page type, the category as text and its title.
  MenuItem CategoryItem(const std::string& block);
  // A menu page's "%IMAGE:BANNER%" filled for the category and language and,
  // WithHomePage, its home-page macros expanded.
  std::string FillMenuPageBanner(const std::string& text, const std::string& category, const std::string& language,
                                 bool withHomePage);

  TWebIni& settings;
  Dataset& pages;
  bool progress;
  std::string programFolder;
  std::string projectFolder;
  std::string mainMenuName;
  std::string subMenuName;
  int itemCounter = 0;
  std::string mainItemBlock;
  std::string subItemBlock;
  std::string subSubItemBlock;
  std::string emptySubMenuBlock;
};

}  // namespace vlm
