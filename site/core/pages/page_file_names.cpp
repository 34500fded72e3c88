/*
 * Reads the naming values from the record a cursor stands on and hands them to the naming rules to
 * get folders, file names and link names. Some names depend on another record, the main record of
 * a shop or catalog part or the blog of an entry, and the look-up cursor is moved to find it. As
 * page and look-up may be the same cursor, the values are read before that move, and a guard
 * restores the position where it matters. Searching by id switches the look-up cursor's filter off
 * and leaves it off.
 */
#include "foundation/core/ports/cleanup_step.h"
#include "site/core/pages/page_file_names.h"

#include <optional>

#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

std::string FolderValue(Dataset& page) { return page.FieldByName("W_MENUIMAGE").AsString(); }

// Puts a cursor back where it stood when it is the cursor being named.
class PositionGuard {
 public:
  // The bookmark is taken only when the guard is active; an inactive guard does nothing at either
  // end.
  PositionGuard(Dataset& cursor, bool active) : cursor_(cursor), active_(active) {
    if (active_) mark_ = cursor_.GetBookmark();
  }
  ~PositionGuard() {
    if (active_) RunCleanupStep("Returning to the page", [this] { cursor_.GotoBookmark(mark_); });
  }
  // A copy would send the cursor back a second time, so copying is ruled out.
  PositionGuard(const PositionGuard&) = delete;
  PositionGuard& operator=(const PositionGuard&) = delete;

 private:
  Dataset& cursor_;
  bool active_;
  Bookmark mark_;
};

bool LocatePageId(Dataset& lookup, int pageId) {
  // A record hidden by the filter could not be found, so the filter goes off before the search.
  lookup.SetFiltered(false);
  return LocatePage(lookup, pageId);
}

// Leaves the look-up cursor on the record found; callers that need the old position must guard it
// themselves.
std::optional<PageNameRecord> RecordOf(Dataset* lookup, int pageId) {
  if (lookup == nullptr || !lookup->Active() || !LocatePageId(*lookup, pageId)) return std::nullopt;
  return ReadPageNameRecord(*lookup);
}

}  // namespace

namespace {

// A cursor's current record and a filter's record view read alike.
template <class Record>
PageNameRecord ReadNameRecord(Record& page) {
  PageNameRecord record;
  record.id = page.FieldByName("W_ID").AsInteger();
  record.type = page.FieldByName("W_PAGETYPE").AsInteger();
  // This column and W_PROTECT may be missing, as in a snapshot with fewer columns; the record then
  // keeps its defaults. The other columns must exist.
  if (auto field = page.FindField("W_SPECIALPAGEID")) record.fileName = Trim(field->AsString());
  if (auto field = page.FindField("W_PROTECT")) record.isProtected = field->AsBoolean();
  record.menuName = page.FieldByName("W_MENUNAME").AsString();
  return record;
}

}  // namespace

PageNameRecord ReadPageNameRecord(Dataset& page) { return ReadNameRecord(page); }
PageNameRecord ReadPageNameRecord(const RecordView& page) { return ReadNameRecord(page); }

PageNamingSettings ProjectNamingSettings() {
  PageNamingSettings settings;
  if (const TWebIni* project = WebIni()) {
    settings.strictExtensions = project->STRICT_EXTENSIONS;
    // The function holds a plain pointer to the project settings, so the returned value must not
    // be used after those settings are gone.
    settings.isEditablePage = [project](int id) { return project->IsEditablePage(id); };
  }
  return settings;
}

std::string GetPageFolder(Dataset& page, bool /*urlForm*/) { return PageFolderOf(PageTypeOf(page), FolderValue(page)); }

std::string GetPageScriptFolder(Dataset& page, bool /*urlForm*/) {
  return ScriptFolderOf(PageTypeOf(page), FolderValue(page));
}

std::string GetPageBaseFileNameOf(int pageId, std::string_view suffix, Dataset* lookup) {
  const auto record = RecordOf(lookup, pageId);
  return record ? PageBaseFileName(*record, suffix, ProjectNamingSettings()) : std::string();
}

std::string GetPageFileName(Dataset& page, Dataset* lookup, bool scriptFlag) {
  // Read first, because the search below can move this very cursor to another record.
  const PageNameRecord record = ReadPageNameRecord(page);
  const PageNamingSettings settings = ProjectNamingSettings();
  if (scriptFlag) {
    if (UsesMainRecordScript(record.type)) {
      // Needed only when both are one cursor, since the caller's page would otherwise be left on
      // the main record. A separate look-up cursor stays where the search put it.
      PositionGuard guard(page, lookup == &page);
      // The main record lies a fixed distance before its parts: with a distance of 4, the part
      // with W_ID 24 uses the name of record 20.
      const auto main = RecordOf(lookup, record.id - MainRecordDistance(record.type));
      return main ? MainScriptFileName(record.type, *main, settings) : std::string();
    }
    // A type without a script of its own gives an empty name here and falls through to the page's
    // file name.
    if (std::string script = PageOwnScriptFileName(record, settings); !script.empty()) return script;
  }
  return PageOwnFileName(record, settings);
}

std::string IntroPageFileName(bool hiddenInMenu, const std::string& defaultIndexName) {
  return hiddenInMenu ? "i.html" : defaultIndexName;
}

std::string BuiltPageFile(Dataset& page, Dataset* lookup, const std::string& defaultIndexName) {
  // The intro page is written to the web folder itself, so no folder is put before its name.
  if (PageTypeOf(page) == page_type::kIntro) return IntroPageFileName(IsPageHiddenInMenu(page), defaultIndexName);
  return GetPageFolder(page, false) + GetPageFileName(page, lookup, false);
}

std::string GetPageLinkFileName(Dataset& page, Dataset* lookup) {
  const PageNameRecord record = ReadPageNameRecord(page);
  const PageNamingSettings settings = ProjectNamingSettings();
  if (!IsBlogEntryType(record.type)) return PageLinkFileName(record, settings);
  if (lookup == nullptr || !lookup->Active()) return {};
  // Always active, as finding the entry and stepping back to its blog both move the look-up
  // cursor. It is set up before the first move and also covers the early return.
  PositionGuard guard(*lookup, true);
  if (!LocatePageId(*lookup, record.id)) return {};
  // Works only while the entries directly follow their blog in the cursor's order.
  StepBackToBlog(*lookup);
  return EntryLinkFileName(record, ReadPageNameRecord(*lookup), settings);
}

std::string GetMobilePageFileName(Dataset& page, Dataset* lookup, bool scriptFlag) {
  return "i_" + GetPageFileName(page, lookup, scriptFlag);
}

std::string GetMobilePageLinkName(Dataset& page, Dataset* lookup) {
  const bool keepsName = IsScriptPageType(PageTypeOf(page));
  return (keepsName ? "" : "i_") + GetPageLinkFileName(page, lookup);
}

void StepBackToBlog(Dataset& cursor) {
  // A cursor that does not stand on an entry is not moved. The Bof test ends the loop when the
  // first record is itself an entry and there is nothing further back.
  while (IsBlogEntryType(PageTypeOf(cursor))) {
    cursor.Prior();
    if (cursor.Bof()) break;
  }
}

}  // namespace vlm
