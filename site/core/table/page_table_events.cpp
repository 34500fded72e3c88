// The page table's record events: new ids, edit and post bookkeeping, page
// backups, change marks and the lists the next build reads.
#include "site/core/table/page_table_events.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset_error.h"
#include "site/core/table/changed_sub_pages.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_backup_port.h"
#include "site/core/table/page_cursor.h"
#include "site/core/ports/page_services.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

bool ProjectBound() { return AppState() == kProjectBound; }

// How far before a posted sub-record its main page lies, for the sub-records
// whose change the main page shows; 0 for the rest.
int ChangedMainPageDistance(int pageType) {
  switch (pageType) {
    case page_type::kPhotoblogGallery:
    case page_type::kCatalogDetail: return 1;
    case page_type::kCatalogCategories: return 2;
    case page_type::kShopCheckout: return 3;
    case page_type::kShopCart: return 4;
    case page_type::kShopDetail: return 5;
    case page_type::kShopCategories: return 6;
    default: return 0;
  }
}

// Every page of the footer's language shows the footer, so all of them are
// regenerated. The walk runs on the look-up cursor; the current record stays.
void MarkFooterLanguageChanged(int footerId) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const int position = FindField(settings->FOOTERS, std::to_string(footerId));
  if (position == 0) return;
  const std::string language = settings->GetLanguageName(position);
  Dataset& lookup = dm().tabWeb_clone;
  if (!lookup.Active()) return;
  // Compared as data: a quote in a language name cannot widen the match.
  FilterScope filter = lookup.ScopedFilter(FieldEquals("W_LANGUAGE", Value(language), true));
  for (lookup.First(); !lookup.Eof(); lookup.Next()) Tdm::MarkPageChanged(lookup, true);
}

void UpdateMenusWhenAsked() {
  TWebIni* settings = WebIni();
  if (!settings || !settings->REFRESHMENUS || !settings->MENUBUILD_PENDING.empty()) return;
  try {
    const TWeb_Tree* tree = MainWebTree();
    operationsModulePort().RequestMenuUpdate(tree ? tree->LanguageKey : std::string(), false);
    settings->ClearMenuRefresh();
  } catch (const std::exception& e) {
    ShowMessage(std::string("Error 852: the menus could not be updated.\r\n") + e.what(), kIconError);
  }
}

}  // namespace

void tabWebNewRecord(Dataset& pages) {
  TWebIni* settings = WebIni();
  // Past both the last id handed out and every id in the table, so that a
  // key is never given twice even when the settings lag behind the table.
  const int lastId = std::max(settings ? settings->WebID : 0, Tdm::GetMaxFieldValue("W_ID", pages, false));
  pages.Fields(0).SetInteger(lastId + 1);
  if (pages.HasField("W_DATE")) pages.FieldByName("W_DATE").SetDateTime(Today());
  if (!settings) return;
  settings->WebID = lastId + 1;
  if (dm().BatchInsert) return;
  settings->TrySaveSettings();
}

void tabWebBeforeEdit(Dataset& pages) {
  auto link = pages.FindField("W_EXTERNLINK");
  dm().LastExternLink = link ? link->AsString() : std::string();
  if (ProjectBound() && IsDataSetIdle(pages)) mainWindowPort().SetPageEditedCaption("#");
}

void tabWebBeforePost(Dataset& pages) {
  Tdm& module = dm();
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  // The record's own content: a bulk post with the editor unbound must never
  // store one page's content as another page's backup. Content the table file
  // no longer holds (another program wrote into it) has nothing to copy: the
  // post of the other columns goes on, and a save tells what is lost.
  if (auto content = pages.FindField("W_PAGE"); content && !content->IsNull()) {
    std::optional<std::string> bytes;
    try {
      bytes = content->AsString();
    } catch (const DatasetError&) {
    }
    if (bytes) pageBackupPort().BackupPage(pageId, *bytes);
  }
  if (auto link = pages.FindField("W_EXTERNLINK"); link && !link->IsNull() && link->AsString() != module.LastExternLink)
    if (TWebIni* settings = WebIni()) settings->RequestMenuRefresh();

  if (!ProjectBound()) return;
  if (!module.KeepChangedFlags) pages.FieldByName("W_CHANGED").SetBoolean(true);
  const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
  if (type == page_type::kSubmitDetail)
    if (auto fileName = pages.FindField("W_SPECIALPAGEID"); fileName && !fileName->AsString().empty())
      fileName->SetString("");
  // Tables without these optional columns must still post (found by fuzzing project open).
  if (auto date = pages.FindField("W_DATE")) date->SetDateTime(Today());
  if (type == page_type::kIntro || type == page_type::kFooter) {
    pageGenerationServices().RenderPage(pages);
  } else if (type != page_type::kMenuSplitter) {
    if (auto folder = pages.FindField("W_MENUIMAGE")) {
      const std::string value = folder->AsString();
      if (value.empty() || StartsTextAscii(value, "menu_default.gif")) folder->SetString("documents");
    }
  }
  if (IsDataSetIdle(pages) && mainWindowPort().EditorExists() && !operationsModulePort().Building())
    pageGenerationServices().UpdatePageBookmarks(pageId);
}

void tabWebAfterPost(Dataset& pages) {
  if (!ProjectBound()) return;
  const int pageId = pages.FieldByName("W_ID").AsInteger();
  const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
  if (type == page_type::kFooter) MarkFooterLanguageChanged(pageId);
  if (const int distance = ChangedMainPageDistance(type))
    ChangedSubPageIds() += std::to_string(pageId - distance) + "|";
  UpdateMenusWhenAsked();
}

void tabWebBeforeDelete(Dataset& pages) {
  pageGenerationServices().DeletePageBookmarks(pages.FieldByName("W_ID").AsInteger());
}

void tabWebBeforeClose(Dataset& pages) { PostIfEditing(pages); }

void tabWebAfterOpen(Dataset& pages) {
  Tdm::SetFieldFormats(pages);
  Tdm::SetFieldLabels(pages);
  if (WebIni()) operationsModulePort().NoteRecordCount(pages.RecordCount());
  operationsModulePort().ShowPageStatus();
}

void tabWebBeforeScroll(Dataset& pages) {
  if (IsDataSetIdle(pages)) mainWindowPort().ApplyPendingSiteName();
}

void WirePageTableEvents(Tdm& module) {
  module.BatchInsert = false;
  DatasetEvents& events = module.tabWeb.events;
  events.onNewRecord = tabWebNewRecord;
  events.beforeEdit = tabWebBeforeEdit;
  events.beforePost = tabWebBeforePost;
  events.afterPost = tabWebAfterPost;
  events.beforeDelete = tabWebBeforeDelete;
  events.beforeClose = tabWebBeforeClose;
  events.afterOpen = tabWebAfterOpen;
  events.beforeScroll = tabWebBeforeScroll;
  events.afterScroll = tabWebAfterScroll;
  events.onDataChange = [](Dataset& pages, const FieldDef*) { dsWebDataChange(pages); };
}

void UnwirePageTableEvents(Tdm& module) { module.tabWeb.events = DatasetEvents{}; }

}  // namespace vlm
