// The page view of the main window: the browser panel in the page area,
// the browse view (TBmode) while a project is bound, the editing modes and
// their actions, and what the shown page's navigations, posts, console
// messages and context menu ask of the program. It is the site model's page
// view port and the browse view's browser.
#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <array>
#include <memory>
#include <string>

#include "shell/core/pageview/browse_view.h"
#include "shell/core/pageview/navigation_dispatch.h"
#include "shell/core/pageview/page_frame_form_port.h"
#include "site/core/ports/page_view_port.h"

class QAction;
class QMenu;

namespace vlm {

class MainWindow;
class PageView;
class TProject;

namespace browser {
class BrowserView;
}

class ShellPageView : public QObject, public PageViewPort, public BrowserNavigator {
  Q_OBJECT
 public:
  explicit ShellPageView(MainWindow& window);
  ~ShellPageView() override;

  PageView& View();
  // The browse view, while a project is bound.
  TBmode* BrowseView() { return browseView_.get(); }

  // Binding makes the browse view for the project; unbinding drops it.
  void Bind(const std::string& projectFolder);
  void Unbind();

  // --- What the window's ports forward here.
  void SetEditingMode(int mode, bool postFirst);
  int EditingMode() const;
  // The page-area layout (scroll bar, browser panel, editor height).
  void Relayout();
  // The editor over the browser by the browse-mode rules; the page-size caption.
  void UpdateEditorLayout();
  // The editor panel back to its place on the page (a project was opened).
  void ResetEditorPanel();
  void BrowseLoadPage(const std::string& folder, const std::string& fileName);
  void ReloadBrowsePage();
  void ShowCurrentBrowsePage();
  void LoadBrowseModeSettings(const std::string& projectFolder);

  // PageViewPort
  void ShowPageEditor(bool visible) override;
  void PressModeButton(int mode) override;
  void SetFreeNavigation(bool on) override { freeNavigation_ = on; }
  void NavigateBrowser(const std::string& url) override;
  // Only while a project is bound and the browser has been made.
  void TakeTemplateScreenshot() override;
  bool PageHtmlWindowOpen() const override { return pageHtmlOpen_; }
  int PageHtmlPageId() const override { return pageHtmlOpen_ ? pageFormId_ : 0; }
  void OpenPageHtmlWindow(const std::string& pageFolder) override;
  void ClosePageHtmlWindow() override;
  void LoadPageFrame(const PageFrameText& frame) override;
  void FollowRecord(const BrowseRecordState& record) override;
  void EnableEditingTools(bool enabled) override;
  int EditorWidth() const override;
  // The pending menu updates panel over the page area.
  void ShowPendingMenuUpdates() override;
  void HidePendingMenuUpdates() override;

  // BrowserNavigator
  void Navigate(const std::string& address, bool ignoreErrors) override;
  void Reload() override;

  // The browser's hooks (page_view_navigation.cpp), public for the tests
  // that drive them without a page.
  bool OnNavigation(const std::string& url, bool mainFrame);
  void OnFormPost(const std::string& pageUrl, const std::string& actionUrl, const std::string& body);
  void OnConsoleMessage(const std::string& message);
  NavigationState CurrentNavigationState() const;
  // The last content box the page reported.
  const ReportedContentBox& ReportedBox() const { return box_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Loads the page the program asked for again when a refused navigation of
  // the page still shown may have cut it off.
  void KeepAskedPage(const std::string& refusedUrl);
  bool ShowsAskedPage() const;
  // The program's own load of a page that the browser answers only after
  // another page was selected (a browser slow to start) is stale.
  bool IsStaleAsk(const QUrl& url) const;
  static int SelectedPageId();
  void InstallHooks(browser::BrowserView& browser);
  void CarryOut(const NavigationDecision& decision);
  void LoadLinkedPage(const NavigationDecision& decision);
  void PlaceEditorFromPage(const ReportedContentBox& box);
  void ShowBrowserPopup(const QPoint& position);
  // The floating site-name editor on the headline or the slogan, at a global position.
  void EditSiteName(bool slogan, const QPoint& at);
  void CreateModeActions();
  void ShowPageView();

  MainWindow& window_;
  QPointer<PageView> view_;
  std::unique_ptr<TBmode> browseView_;
  std::array<QAction*, 4> modeActions_{};
  QMenu* popup_ = nullptr;
  QTimer areaTimer_;
  std::string pendingArea_;
  ReportedContentBox box_;
  int storedEditorScroll_ = 0;
  int navigations_ = 0;
  // The page the program sent the browser to last, asked for again when a
  // report of the page before cut its load off.
  struct AskedPage {
    std::string address;
    QUrl url;
    bool ignoreErrors = false;
    int retries = 0;
    bool retryQueued = false;
    int pageId = 0;  // the page selected when it was asked for
  } asked_;
  bool pageReported_ = false;  // the shown page reported its content box
  bool loadPending_ = false;
  bool freeNavigation_ = false;
  bool pageHtmlOpen_ = false;
  std::unique_ptr<PageFrameForm> pageForm_;
  std::string pageFormFolder_;
  int pageFormId_ = 0;
  bool editorMaximised_ = false;
  QAction* editorPanel_ = nullptr;  // "Minimize/Maximize Editor panel"
  bool scrollBarWasVisible_ = false;
};

}  // namespace vlm
