/*
 * Shows the current page in a browser, bringing its output up to date first. Pending edits are
 * posted, the special page settings saved and the page rendered if it is marked changed; just then
 * is the address worked out and opened. An empty browserPath uses the default opener.
 */
#include "foundation/core/ports/url_opener.h"
#include "site/core/build/browser_preview.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/project/program_state.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void PreviewInBrowser(const std::string& browserPath) {
  TWebIni* settings = WebIni();
  Dataset& table = dm().tabWeb;
  if (!settings || !table.Active() || table.IsEmpty()) return;
  auto& services = buildServices();
  PostIfEditing(table);
  const std::string web = settings->ProjectFolder() + "web/";
  WritePreviewUtilsStandIn(web);

  MainWindowPort& window = mainWindowPort();
  if (!window.EditorExists()) return;
  if (AppState() == kProjectBound && window.SaveSpecialPageSettings()) Tdm::MarkPageChanged(table, true);
  const std::string folder = GetPageFolder(table, false);
  const std::string fileName = GetPageFileName(table, &dm().tabWeb_clone, false);
  // Posts whatever the steps above left in edit, before W_CHANGED decides on rendering.
  PostIfEditing(table);
  if (table.FieldByName("W_CHANGED").AsBoolean()) services.RenderCurrentPage();

  const PreviewTarget target =
      PreviewTargetFor(settings->ProjectFolder(), table.FieldByName("W_PAGETYPE").AsInteger(), folder, fileName,
                       settings->INDEX_DISABLED, settings->DEFAULINDEXNAME, settings->LOCALHOSTURL);
  if (browserPath.empty())
    OpenUrlOrSay(target.address);
  else if (!OpenInBrowser(browserPath, target.address))
    SayBrowserDidNotStart(target.address);
  services.ShowCurrentBrowsePage();
  table.Edit();
}

}  // namespace vlm
