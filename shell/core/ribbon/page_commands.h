// The page tree's and the Page Settings page's commands over the open
// project: each writes the current record of the page table (put into edit
// state first) or calls the operations module. All of them do nothing while
// no project is bound.
#pragma once
#include <optional>
#include <string>

namespace vlm {

class Dataset;

// --- Visibility and sitemap fields of the current page.

// The three hidden commands as the current record has them: while a page is
// archived they are disabled and show the archive state.
struct HiddenCommands {
  bool menuChecked = false;
  bool sitemapChecked = false;
  bool searchChecked = false;
  bool enabled = true;
};
HiddenCommands HiddenCommandsOf(Dataset& page);

// Each toggle writes the command's new check state, posts and answers it.
// Hidden In Sitemap also deletes the project's sitemap.ini.
bool ToggleHiddenInSitemap(bool checked);
bool ToggleHiddenInSearch(bool checked);
// Archives or restores the page (hidden in menu, sitemap and search with it)
// and refreshes its tree state; nothing without a W_PROTECT column.
std::optional<bool> ToggleArchive(bool checked);
// "Hidden (template)": W_SHOWMENU as not down, then the page is regenerated
// and, when menus are due and the page is in the menu, its language's menus.
void SetTemplateHidden(bool down);
// The XML sitemap boxes' positions into W_PAGELEVEL.
void StoreSitemapChoices(int frequencyPosition, int priorityPosition);

// The special pages a language uses one of its pages as.
enum class LanguagePageUse { kSearch, kError, kProfile };
// Clears the use when it carries its check mark, else makes the current page
// the language's (index as on the Language Settings page, -1: none).
void ToggleLanguagePageUse(LanguagePageUse use, int languageIndex, bool checked);

// --- Creating, duplicating and deleting (page_tree_commands.cpp).

// Delete Page and Advanced Delete (which asks first and writes no table
// backup): the language, the menu or the page of the selected node.
// sitemap.ini always goes, and the busy mark and cursor are restored also
// when a step fails. False when nothing was deleted.
bool DeleteSelected(bool advanced);
// Add Blank Page / Add Subpage: asks for a name and a folder and creates the
// page under the selected node. Answers the new page's W_ID, 0 when cancelled.
int AddBlankPage(bool asSubpage);
// Asks a name and a link address ("External Link") and adds a page in the
// current page's folder whose menu entry leads to that address; its id, 0
// when refused.
int AddExternalLink();
// Add View: a detail page under the selected blog, podcast or photoblog.
int AddView();
int DuplicateCurrentPage();
// Duplicate Language, followed by a full build without graphics when it worked.
bool DuplicateSelectedLanguage();
void AddMenuToTree();
void AddLanguageToTree();
void ToggleHiddenInMenu();

// Moves the page table to the record the tree's pop-up acts on for the node
// at Index (absolute, in the tree) and selects it again; false when the node
// names no record.
bool PrepareTreePopup(int absoluteIndex);

}  // namespace vlm
