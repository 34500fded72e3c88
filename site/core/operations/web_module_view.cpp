// The page area's views: the editor, the generated page in the browse view,
// the page on the server and the page's own frame.
#include <algorithm>
#include <vector>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "platform/dataset/dataset.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/tree/menu_update.h"
#include "site/core/table/page_cursor.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/pages/page_frames.h"
#include "site/core/ports/page_services.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/project.h"
#include "site/core/project/addresses/server_address.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"
#include "site/core/tree/web_tree.h"

namespace vlm {

// Switches the page area to another view. The server view is checked first, so a missing address
// leaves viewMode untouched until a fallback sets it. After that the mode is stored, the view
// prepared, the mode button pressed and, where needed, the browse page reloaded.
void TWeb_Module::SetViewMode(std::uint8_t mode, bool postFirst) {
  Dataset& page = *pageTable;
  TWebIni* settings = WebIni();
  PageViewPort& view = pageViewPort();
  if (postFirst) PostPageTable();
  const bool hasPage = page.Active() && !page.IsEmpty();
  const int pageType = hasPage ? page.FieldByName("W_PAGETYPE").AsInteger() : 0;

  std::string serverAddress;
  if (mode == kServerView) {
    if (!settings || settings->COMPANYURL.empty()) {
      ShowSiteUrlMissing();
      return;
    }
    view.ShowPageEditor(false);
    if (hasPage) serverAddress = ServerPageAddress(page, &dm().tabWeb_clone, *settings);
    if (serverAddress.empty()) {
      ShowMessage("Please do upload first!");
      // Falls back to the editor by calling itself. This cannot repeat, because the edit mode
      // skips the server block.
      SetViewMode(kEditView, true);
      return;
    }
    buildServices().ShowStatus(2, serverAddress);
  }

  viewMode = mode;
  buildServices().UpdateEditorLayout();
  if (mode != kPageHtmlView && view.PageHtmlWindowOpen()) view.ClosePageHtmlWindow();

  // Set when a view has already brought up its page; it holds back the reload at the end, which
  // would otherwise replace the server page or repeat the work.
  bool shown = false;
  switch (mode) {
    case kEditView:
      // Pages of the HTML editor type do not get the page editor.
      view.ShowPageEditor(pageType != page_type::kHtmlEditor);
      view.SetFreeNavigation(false);
      break;
    case kBrowseView:
      if (hasPage) {
        // Taken before PostPageTable, since posting ends the editing state this test depends on.
        const bool editing = IsEditing(page);
        auto changed = page.FindField("W_CHANGED");
        if (editing || (changed && changed->AsBoolean())) {
          PostPageTable();
          // A menu splitter is posted but not rendered, yet it still counts as shown.
          if (pageType != page_type::kMenuSplitter) {
            buildServices().RenderCurrentPage();
            if (settings && settings->REFRESHMENUS) {
              const TWeb_Tree* tree = MainWebTree();
              // The last argument is true only for a page at menu level 1. Without a tree the
              // language key is empty.
              pageGenerationServices().RebuildLanguageMenus(tree ? tree->LanguageKey : std::string(), true,
                                                            page.FieldByName("W_MENULEVEL").AsInteger() == 1);
            }
          }
          shown = true;
        }
      }
      view.ShowPageEditor(false);
      view.SetFreeNavigation(false);
      break;
    case kServerView:
      view.SetFreeNavigation(true);
      view.NavigateBrowser(serverAddress);
      shown = true;
      break;
    case kPageHtmlView:
      view.OpenPageHtmlWindow(hasPage ? GetPageFolder(page, false) : std::string());
      // The template needs a page record and settings; without a page the window is still opened,
      // with an empty folder.
      if (hasPage && settings) LoadCustomPageTemplate(page.FieldByName("W_ID").AsInteger(), page, *settings);
      break;
  }
  view.PressModeButton(mode);
  // The page HTML view has its own window, so the browse page is left alone there.
  if (mode != kPageHtmlView && !shown) buildServices().ReloadBrowsePage();
  view.EnableTextStyles(mode == kEditView);
}

void TWeb_Module::RequestMenuUpdate(const std::string& languageKey, bool firstLevel) {
  // The vlm:: prefix is required: inside the class the plain name finds this method and not the
  // free function.
  if (TWebIni* settings = WebIni()) vlm::RequestMenuUpdate(languageKey, *settings, true, firstLevel);
}

std::string TWeb_Module::FillFolderList() const {
  std::vector<std::string> folders;
  if (const TProject* project = Project()) folders = SplitTextLines(project->ListWebFolders("rnd|tiny_mce|"));
  // The root entry is added before sorting, so it takes its place by text order and need not come
  // first. Without an open project it is the only entry.
  folders.push_back(kRootFolderText);
  std::sort(folders.begin(), folders.end(),
            [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  return JoinTextLines(folders);
}

void TWeb_Module::LoadBrowseModeSettings(const std::string& projectFolder, const std::string& templateFolder) {
  buildServices().LoadBrowseModeSettings(projectFolder, templateFolder);
}

}  // namespace vlm
