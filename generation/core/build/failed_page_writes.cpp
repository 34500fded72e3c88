/*
 * Gathers the ids of pages whose write failed in one process-wide list, then sets their changed
 * marks again from it. On a thread collecting a page outcome the id goes there instead, and
 * reaches the list when that outcome is handed over outside a scope.
 */
#include "generation/core/build/failed_page_writes.h"

#include <algorithm>
#include <string>

#include "foundation/core/ports/message_sink.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "site/core/build/build_statistics.h"
#include "site/core/pages/page_charset.h"
#include "site/core/table/page_cursor.h"

namespace vlm {

std::vector<int>& FailedPageWrites() {
  static std::vector<int> ids;
  return ids;
}

void NoteFailedPageWrite(int pageId) {
  if (PageOutcome* outcome = CollectingPageOutcome()) {
    outcome->failedWrites.push_back(pageId);
    return;
  }
  std::vector<int>& ids = FailedPageWrites();
  // Noting page 7 twice leaves one entry, so it is counted and named once.
  if (std::find(ids.begin(), ids.end(), pageId) == ids.end()) ids.push_back(pageId);
}

void KeepFailedPagesChanged(Dataset& pages) {
  std::vector<int>& ids = FailedPageWrites();
  CountPagesNotWritten(static_cast<int>(ids.size()));
  if (ids.empty() || !pages.Active()) {
    ids.clear();
    return;
  }
  BusyMarkScope busy(pages);
  std::string names;
  for (int id : ids) {
    // An id that cannot be located is skipped: it was counted above but is neither marked nor
    // named.
    if (!LocatePage(pages, id)) continue;
    pages.Edit();
    pages.FieldByName("W_CHANGED").SetBoolean(true);
    pages.Post();
    names += "\r\n" + DecodePageText(FieldTextOrEmpty(pages, "W_MENUNAME"), GetPageCharset(pages)) + " (" +
             std::to_string(id) + ")";
  }
  ids.clear();
  if (!names.empty())
    ShowMessage("These pages could not be written and stay marked for the next build:" + names, kIconError);
}

}  // namespace vlm
