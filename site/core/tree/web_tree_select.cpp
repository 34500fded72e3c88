// The selection handler: the selected node's record becomes current and the
// window's language settings and browse view follow it.
#include "foundation/core/text/lists/fieldlist.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr int kBrowseMode = 1;

// Position (from 1) of the current record's language in the site's list; a
// footer's is its position in FOOTERS.
int CurrentLanguageIndex(Dataset& pages) {
  // Without settings there is no list to search and the result is 0.
  TWebIni* settings = WebIni();
  if (!settings) return 0;
  // A footer is found by its id: with FOOTERS "20||22|" the footer 22 gives 3, as the empty field
  // counts too.
  if (pages.FieldByName("W_PAGETYPE").AsInteger() == page_type::kFooter)
    return FindField(settings->FOOTERS, pages.FieldByName("W_ID").AsString());
  return settings->GetLanguageIndex(
      codepage::Utf8ToUtf16(DecodePageText(pages.FieldByName("W_LANGUAGE").AsString(), -1)));
}

}  // namespace

// Works on the table's current record, so TreeChange calls it only after a lookup has succeeded.
void TWeb_Tree::FollowLanguageSettings() { mainWindowPort().ShowLanguageSettings(CurrentLanguageIndex(dm().tabWeb)); }

// Moves the table to the record behind the selected node, lets the window follow, and takes the
// language keys from the record that is current at the end. Nothing happens without a bound
// project, during an upload, or when no node is selected or the table is closed.
void TWeb_Tree::TreeChange() {
  MainWindowPort& window = mainWindowPort();
  if (AppState() != kProjectBound || window.UploadRunning()) return;
  PageTreeNode* node = view_.Selected();
  Dataset& pages = dm().tabWeb;
  if (!node || !pages.Active()) return;
  if (window.LanguageSettingsShown()) window.EnablePageSettings(true);
  // A pending edit is posted before any lookup below leaves its record.
  PostIfEditing(pages);

  const int level = node->Level();
  if (level == 1) {
    // A menu is represented by its first page; an empty menu leaves the current record where it
    // is.
    const PageTreeNode* target = node->image == tree_image::kFooter ? node : node->FirstChild();
    if (target && LocatePage(pages, target->tag)) FollowLanguageSettings();
  } else if (level >= 2) {
    // A splitter only brings up its settings; the table is not moved to it.
    if (node->image == tree_image::kMenuSplitter) {
      if (window.EditorExists() && !operationsModulePort().Building())
        window.ShowSpecialPageSettings(page_type::kMenuSplitter);
    } else if (LocatePage(pages, node->tag)) {
      FollowLanguageSettings();
    }
  } else if (node->tag == -1) {
    // A root with tag -1 is looked up as a language by its text, and the page found is shown in
    // the browse view.
    window.CloseSpecialPageSettings();
    if (window.EditingMode() != kBrowseMode) window.SetEditingMode(kBrowseMode, false);
    const bool wasBusy = !IsDataSetIdle(pages);
    SetDataSetBusy(pages);
    const bool found = pages.Locate("W_LANGUAGE", Value(EncodePageText(node->text, -1)), {.caseInsensitive = true});
    // Cleared before the page is loaded, so the mark covers the search alone.
    if (!wasBusy) ClearDataSetBusy(pages);
    if (found) {
      const std::string webFolder = WebIni() ? WebIni()->ProjectFolder() + "web/" : std::string();
      window.BrowseLoadPage(webFolder + GetPageFolder(pages, false), GetPageFileName(pages, &dm().tabWeb_clone, false));
      FollowLanguageSettings();
    }
    window.EnablePageSettings(false);
    window.ActivateLanguageSettings();
  } else {
    pages.Locate("W_PAGETYPE", Value(std::int64_t{page_type::kIntro}));
  }
  // Also reached when a lookup found nothing; the keys then describe whichever record is current.
  LanguageKey = GetPageLanguageKey(&pages);
  LanguageKeyW = GetPageLanguageKeyW(&pages);
}

}  // namespace vlm
