// The commands that write flags and sitemap values of the current page.
#include "shell/core/ribbon/page_commands.h"

#include "foundation/core/files/writing/file_ops.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/page_settings_rules.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

void SetFlag(Dataset& page, const char* column, bool value) {
  if (page.HasField(column)) page.FieldByName(column).SetBoolean(value);
}

// Writes one Boolean column of the current page and posts it.
bool WriteAndPost(const char* column, bool value) {
  Dataset* page = EditableCurrentPage();
  if (!page) return value;
  SetFlag(*page, column, value);
  page->Post();
  return value;
}

}  // namespace

HiddenCommands HiddenCommandsOf(Dataset& page) {
  HiddenCommands commands;
  // An archived page shows all three marks whatever its own columns say, and enabled goes off so
  // that they cannot be switched one by one.
  const bool archived = IsPageArchived(page);
  commands.enabled = !archived;
  commands.menuChecked = archived || IsPageHiddenInMenu(page);
  commands.sitemapChecked = archived || OptionalTrue(page, "W_HIDEINSITEMAP");
  commands.searchChecked = archived || OptionalTrue(page, "W_HIDEINSEARCH");
  return commands;
}

// The argument is the check mark before the click, so its opposite is written: called with false,
// the page becomes hidden and the answer is true. Without an open project the mark comes back as
// it was.
bool ToggleHiddenInSitemap(bool checked) {
  if (!RibbonProjectBound()) return checked;
  const bool hidden = WriteAndPost("W_HIDEINSITEMAP", !checked);
  // The site map list is made again from the table at the next build.
  DeleteFiles(WebIni()->ProjectFolder() + "sitemap.ini");
  return hidden;
}

bool ToggleHiddenInSearch(bool checked) {
  if (!RibbonProjectBound()) return checked;
  return WriteAndPost("W_HIDEINSEARCH", !checked);
}

std::optional<bool> ToggleArchive(bool checked) {
  Dataset* page = RibbonProjectBound() ? &CurrentPageTable() : nullptr;
  if (!page || !page->HasField("W_PROTECT")) return std::nullopt;
  const bool archived = !checked;
  // The record goes into edit state only after the W_PROTECT check, so a refused call leaves no
  // edit open.
  page = EditableCurrentPage();
  // All four columns get the same value. Restoring therefore clears the menu, sitemap and search
  // marks too, even one that was set before the page was archived.
  for (const char* column : {"W_ARCHIVE", "W_NOTINMENU", "W_HIDEINSITEMAP", "W_HIDEINSEARCH"})
    SetFlag(*page, column, archived);
  page->Post();
  if (TWeb_Module* module = CurrentWebModule()) module->RefreshPageState(archived);
  return archived;
}

void SetTemplateHidden(bool down) {
  Dataset* page = RibbonProjectBound() ? EditableCurrentPage() : nullptr;
  if (!page || !page->HasField("W_SHOWMENU")) return;
  // The button says hidden while the column says shown, hence the negation. The value is posted
  // before the page is rendered.
  page->FieldByName("W_SHOWMENU").SetBoolean(!down);
  page->Post();
  buildServices().RenderCurrentPage();
  TWebIni& settings = *WebIni();
  // The language's menus are rebuilt only when REFRESHMENUS is set and the page appears in the
  // menu; a page hidden there skips this step but still gets its layout update.
  if (settings.REFRESHMENUS && !IsPageHiddenInMenu(*page)) {
    const TWeb_Tree* tree = MainWebTree();
    // Without a tree the language key is empty. The last argument tells whether the page stands on
    // menu level 1.
    pageGenerationServices().RebuildLanguageMenus(tree ? tree->LanguageKeyW : std::string(), true,
                                                  page->FieldByName("W_MENULEVEL").AsInteger() == 1);
  }
  buildServices().UpdateEditorLayout();
}

// Both box positions go into a single number made by PageLevelOf, so they have to be stored
// together. A table without the column is left untouched.
void StoreSitemapChoices(int frequencyPosition, int priorityPosition) {
  if (!RibbonProjectBound() || !CurrentPageTable().HasField("W_PAGELEVEL")) return;
  Dataset* page = EditableCurrentPage();
  page->FieldByName("W_PAGELEVEL").SetInteger(PageLevelOf(frequencyPosition, priorityPosition));
  page->Post();
}

void ToggleLanguagePageUse(LanguagePageUse use, int languageIndex, bool checked) {
  if (!RibbonProjectBound() || languageIndex < 1) return;
  TWebIni& settings = *WebIni();
  const TWeb_Module* module = CurrentWebModule();
  // Id 0 clears the use. An unchecked command with page 12 current stores 12, a checked one stores
  // 0, and so does a call without a module. The page record itself is not edited.
  const int pageId = checked || !module ? 0 : module->currentPageId;
  switch (use) {
    case LanguagePageUse::kSearch: settings.SetLanguageSearchId(languageIndex, pageId); break;
    case LanguagePageUse::kError: settings.SetLanguageErrorId(languageIndex, pageId); break;
    case LanguagePageUse::kProfile: settings.SetLanguageProfileId(languageIndex, pageId); break;
  }
}

// The record is not written here as in the other toggles; the operations module does the whole
// change, and without one nothing happens.
void ToggleHiddenInMenu() {
  if (TWeb_Module* module = RibbonProjectBound() ? CurrentWebModule() : nullptr) module->ToggleMenuVisibility();
}

}  // namespace vlm
