// What the shown page asks of the program: each navigation decided by the
// dispatcher, the edit buttons' posts, console messages. The program's
// actions run after the browser's callback has returned.
#include <QCursor>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <filesystem>

#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/template_commands.h"
#include "shell/core/pageview/page_view_services.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/ribbon/template_ribbon.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/shell_status_bar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

class ProjectNavigationSite final : public NavigationSite {
 public:
  explicit ProjectNavigationSite(std::string projectFolder) : projectFolder_(std::move(projectFolder)) {}
  bool FileExists(const std::string& path) const override {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }
  std::string ReadText(const std::string& path) const override {
    bool failed = false;
    return TryLoadTextFile(path, failed);
  }
  int FindPageIdByFile(const std::string& fileName, const std::string& folderName) const override {
    return vlm::FindPageIdByFile(dm(), fileName, folderName);
  }
  std::string GeneratedPageFile(int pageId) const override {
    Dataset& lookup = dm().tabWeb_clone;
    if (!lookup.Active() || !lookup.Locate("W_ID", Value(pageId))) return {};
    const std::string folder = GetPageFolder(lookup, false);
    const std::string name = GetPageFileName(lookup, &lookup, false);
    return name.empty() ? std::string() : projectFolder_ + "web/" + folder + name;
  }

 private:
  std::string projectFolder_;
};

std::string ProjectFolder() {
  const TProject* project = Project();
  return project ? project->folder : std::string();
}

// Posts count only from the project's own pages: its web folder, or its
// local web server.
bool FromProjectPage(const std::string& pageUrl, const NavigationState& state) {
  const QUrl url(QString::fromStdString(pageUrl));
  if (url.isLocalFile()) return IsInsideFolder(url.toLocalFile().toStdString(), state.projectFolder + "web/");
  return !state.localhostUrl.empty() && StartsTextAscii(pageUrl, state.localhostUrl);
}

// Files are compared by path, as the engine may spell their addresses'
// characters otherwise.
bool SameAddress(const QUrl& a, const QUrl& b) {
  if (a.isLocalFile() && b.isLocalFile())
    return a.toLocalFile() == b.toLocalFile() && a.query(QUrl::FullyDecoded) == b.query(QUrl::FullyDecoded);
  return a == b;
}

}  // namespace

void ShellPageView::InstallHooks(browser::BrowserView& browser) {
  browser::BrowserHooks hooks;
  hooks.navigation = [this](const QUrl& url, browser::NavigationKind, bool mainFrame) {
    return OnNavigation(url.toString(QUrl::FullyEncoded).toStdString(), mainFrame);
  };
  hooks.console = [this](const QString& message) { OnConsoleMessage(message.toStdString()); };
  hooks.contextMenu = [this](const QPoint& position) { ShowBrowserPopup(position); };
  hooks.formPost = [this](const QUrl& page, const QUrl& action, const QByteArray& body) {
    OnFormPost(page.toString(QUrl::FullyEncoded).toStdString(), action.toString(QUrl::FullyEncoded).toStdString(),
               body.toStdString());
  };
  browser.SetHooks(std::move(hooks));
  browser::PostTargets targets;
  targets.actionFiles = {"edit_interface.php", "vlmarea.php"};
  targets.fields = {{"action", "save_pure"}};
  browser.SetPostTargets(targets);
  connect(&browser, &QWebEngineView::loadStarted, this, [this] { loadPending_ = true; });
  connect(&browser, &QWebEngineView::loadFinished, this, [this](bool) {
    loadPending_ = false;
    // The note belongs to the load under way; a finished page ends it, and
    // any other text the panel shows meanwhile stays.
    if (window_.Status().PanelText(3) == QLatin1String(kLoadingPageStatus)) window_.ShowStatus(3, "");
  });
}

NavigationState ShellPageView::CurrentNavigationState() const {
  NavigationState state;
  const TProject* project = Project();
  state.projectOpen = project != nullptr;
  state.projectBound = AppState() == kProjectBound;
  state.editingMode = EditingMode();
  state.editorExists = true;  // the editor slot; what fills it is the editor host's
  state.projectFolder = ProjectFolder();
  if (const TWebIni* settings = WebIni()) state.localhostUrl = settings->LOCALHOSTURL;
  return state;
}

bool ShellPageView::OnNavigation(const std::string& url, bool mainFrame) {
  const NavigationState state = CurrentNavigationState();
  NavigationDecision decision =
      DispatchNavigation({url, "", mainFrame}, state, ProjectNavigationSite(state.projectFolder));
  // Selecting the page a stale load names would undo the user's later choice.
  if (decision.action == NavigationAction::kLoadPage && IsStaleAsk(QUrl(QString::fromStdString(url))))
    decision.action = NavigationAction::kNone;
  if (!decision.statusText.empty()) window_.ShowStatus(3, decision.statusText);
  if (decision.action != NavigationAction::kNone) {
    QMetaObject::invokeMethod(
        this, [this, decision] { CarryOut(decision); }, Qt::QueuedConnection);
  }
  if (!decision.allow && mainFrame) KeepAskedPage(url);
  return decision.allow;
}

bool ShellPageView::ShowsAskedPage() const {
  // The history's current entry is the page shown; the view's address
  // already names a page still on its way.
  return SameAddress(view_->Browser().history()->currentItem().url(), asked_.url);
}

bool ShellPageView::IsStaleAsk(const QUrl& url) const {
  return SameAddress(url, asked_.url) && asked_.pageId != SelectedPageId();
}

void ShellPageView::KeepAskedPage(const std::string& refusedUrl) {
  // An edit-mode page reports its content box by a navigation of its own, on
  // every resize and scroll. One that starts while the page the program asked
  // for is still on its way takes the frame, and refusing it leaves the old
  // page standing; so while the old page stands, the asked page is loaded
  // again, once for each report that may have cut it off. Only the page's
  // reports drive this, and a page that never arrives stops it after a bound.
  constexpr int kTries = 20;
  if (asked_.address.empty() || asked_.retryQueued || asked_.retries >= kTries || !view_ || !view_->HasBrowser()) {
    return;
  }
  if (ShowsAskedPage() || QUrl(QString::fromStdString(refusedUrl)) == asked_.url) return;
  asked_.retryQueued = true;
  const int navigation = navigations_;
  QMetaObject::invokeMethod(
      this,
      [this, navigation] {
        if (navigation != navigations_ || !view_ || !view_->HasBrowser()) return;  // the program moved on
        asked_.retryQueued = false;
        if (ShowsAskedPage()) return;
        ++asked_.retries;
        loadPending_ = true;
        view_->Browser().Navigate(asked_.address, asked_.ignoreErrors);
      },
      Qt::QueuedConnection);
}

void ShellPageView::OnFormPost(const std::string& pageUrl, const std::string& actionUrl, const std::string& body) {
  const NavigationState state = CurrentNavigationState();
  if (!FromProjectPage(pageUrl, state)) return;
  const NavigationDecision decision =
      DispatchNavigation({actionUrl, body, true}, state, ProjectNavigationSite(state.projectFolder));
  if (!decision.statusText.empty()) window_.ShowStatus(3, decision.statusText);
  if (decision.action != NavigationAction::kNone) CarryOut(decision);
}

void ShellPageView::OnConsoleMessage(const std::string& message) {
  if (message != "image") return;
  // The picture dialogs open after the page's call returned.
  QMetaObject::invokeMethod(
      this,
      [this] {
        const bool atRoot = browseView_ && browseView_->root;
        const std::string script = pageViewServices().InsertPictureIntoPureHtmlPage(atRoot);
        if (!script.empty() && View().HasBrowser())
          View().Browser().page()->runJavaScript(QString::fromStdString(script));
      },
      Qt::QueuedConnection);
}

void ShellPageView::CarryOut(const NavigationDecision& decision) {
  const QPoint cursor = QCursor::pos();
  switch (decision.action) {
    case NavigationAction::kNone: break;
    case NavigationAction::kSavePureHtml:
      pageViewServices().SavePureHtmlFromBrowser(decision.pageId, decision.path, decision.html);
      break;
    case NavigationAction::kPlaceEditor: PlaceEditorFromPage(decision.box); break;
    case NavigationAction::kOpenAdvancedSettings:
      mainWindowPort().ShowRibbonPage("Page Settings");
      pageViewServices().OpenAdvancedPageSettings();
      break;
    case NavigationAction::kAreaRequest:
      pendingArea_ = decision.text;
      areaTimer_.start();
      break;
    case NavigationAction::kEditImages: OpenEditableImagesAtCursor(decision.text); break;
    case NavigationAction::kEditSiteName: EditSiteName(decision.slogan, QPoint(cursor.x() + 2, cursor.y())); break;
    case NavigationAction::kEditPageHeader: RunTemplateEditorAction("action_template_pageheaders"); break;
    case NavigationAction::kLoadPage: LoadLinkedPage(decision); break;
    case NavigationAction::kNavigateTo: Navigate(decision.path, false); break;
    case NavigationAction::kShowMessage: ShowMessage(decision.text, kIconInformation); break;
  }
}

void ShellPageView::LoadLinkedPage(const NavigationDecision& decision) {
  // Selecting the page moves the page table there, and the browse view
  // follows the record; the linked file is shown when that did not load it.
  const int before = navigations_;
  if (TWeb_Tree* tree = MainWebTree()) tree->SelectPageById(decision.pageId);
  if (navigations_ == before && browseView_ && WebIni() && dm().tabWeb.Active()) {
    const std::string folder = decision.folder.empty() ? ProjectFolder() + "web/" : decision.folder;
    auto link = dm().tabWeb.FindField("W_EXTERNLINK");
    browseView_->LoadPage(dm().tabWeb, *WebIni(), folder, decision.fileName, "",
                          link && !link->IsNull() ? link->AsString() : std::string());
  }
}

void ShellPageView::PlaceEditorFromPage(const ReportedContentBox& box) {
  box_ = box;
  pageReported_ = true;
  view_->PlaceEditor(PlaceEditorFromReport(box, view_->Geometry(editorMaximised_)));
}

}  // namespace vlm
