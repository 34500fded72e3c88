/*
 * Builds finished mobile pages under web/ from the bodies stored in tempmobile/. The form without
 * parameters takes a snapshot of the open project's page table and wraps it in an engine; the
 * other form walks that engine's dataset, whose cursor selects the page being rendered. Pages that
 * cannot be written are collected on the way and reported together at the end, so one locked file
 * does not stop the rest.
 */
#include "generation/core/mobile/mobile_pages.h"

#include <memory>
#include <vector>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/save_outcome.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/dataset.h"
#include "site/core/build/build_progress.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"

namespace vlm {

// A failed write is tried once more after a moment (a virus scanner or an
// upload may hold the file briefly).
bool SaveMobilePageFile(const std::string& file, const std::string& page) {
  // Any outcome but kFailed counts as success, so an unchanged file returns true at once. The wait
  // below blocks the caller for half a second.
  if (SaveTextFileWhenChanged(file, page, true) != SaveOutcome::kFailed) return true;
  SleepMs(500);
  return SaveTextFileWhenChanged(file, page, true) != SaveOutcome::kFailed;
}

MobilePageTarget MobilePageTargetOf(const TWebIni& settings, Dataset& pages) {
  MobilePageTarget target;
  target.folder = GetPageFolder(pages, true);
  target.mobileFileName = GetMobilePageFileName(pages, &pages, false);
  target.webFolderPath = settings.ProjectFolder() + "web/" + target.folder;
  target.isRoot = target.folder.empty();
  target.charset = settings.UNICODE2 ? -1 : GetPageCharset(pages);
  target.language = FieldTextOrEmpty(pages, "W_LANGUAGE");
  target.category = FieldTextOrEmpty(pages, "W_CATEGORY");
  target.linkFileName = GetPageLinkFileName(pages, &pages);
  target.pageType = PageTypeOf(pages);
  target.pageId = FieldIntOrZero(pages, "W_ID");
  return target;
}

void RenderMobilePages(TWebTemplate& engine, bool showProgress) {
  TWebIni& settings = engine.settings;
  Dataset& pages = engine.dataset;
  std::vector<std::string> failed;
  pages.First();
  // lastId ends the walk when Next leaves the cursor on the record just handled, which would
  // otherwise repeat without end. Neighbouring records with the same W_ID end it as well.
  for (int lastId = -1; !pages.Eof() && FieldIntOrZero(pages, "W_ID") != lastId; pages.Next()) {
    const int pageId = FieldIntOrZero(pages, "W_ID");
    if (GetPageMobileState(pages, true) != 2) {
      const MobilePageTarget target = MobilePageTargetOf(settings, pages);
      const std::string copy = settings.ProjectFolder() + "tempmobile/" + target.folder + target.mobileFileName;
      // A page without a stored body is passed over without a message.
      if (PathExists(copy)) {
        const std::string page = AssembleMobilePage(engine, target, LoadTextFile(copy));
        const std::string file = target.webFolderPath + target.mobileFileName;
        if (!SaveMobilePageFile(file, page)) failed.push_back(file);
        if (showProgress)
          ShowBuildProgress("Processing Mobile Page [" + UrlDecode(FieldTextOrEmpty(pages, "W_MENUNAME")) + " (" +
                            std::to_string(pageId) + ")]");
      }
    }
    // Rendering works on this same dataset and may leave it on another record, so the cursor goes
    // back to the page before Next steps on.
    pages.Locate("W_ID", Value(pageId));
    lastId = pageId;
  }
  if (failed.empty()) return;
  // The flag is only ever raised here; a run without failures has returned above and leaves it as
  // it was.
  settings.MOBILENEEDFB = true;
  std::string names;
  for (const std::string& file : failed) names += "\r\n" + file;
  ShowMessage("These mobile pages could not be written; the next build tries again:" + names, kIconWarning);
}

void RenderMobilePages() {
  TProject* project = Project();
  if (!project || !project->settings) return;
  std::unique_ptr<Dataset> snapshot = dm().tabWeb.Snapshot();
  // Without W_INDEX the pages are handled in the snapshot's own order.
  if (snapshot->HasField("W_INDEX")) snapshot->SetIndexFieldNames("W_INDEX");
  TWebTemplate engine(*project->settings, *snapshot, project->folder);
  RenderMobilePages(engine, true);
}

}  // namespace vlm
