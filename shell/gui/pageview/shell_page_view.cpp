/*
 * Ties the project's page table and editing mode to the main window's page area. Bind makes the
 * browse view for a project folder and Unbind drops it; loading or following a page does nothing
 * without that view, a current record and the settings. Resizes and mode switches run Relayout,
 * which gathers the state for LayOutPageArea and applies its answer, while UpdateEditorLayout
 * decides whether the editor slot shows and when it covers the whole browser. Navigate records the
 * address asked for and the page selected then, so that reloads, retries and late reports can be
 * checked against it.
 */
#include "shell/gui/pageview/shell_page_view.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFileInfo>
#include <QScrollBar>
#include <QSplitter>
#include <QWebEnginePage>

#include "platform/browser/browser_view.h"
#include "platform/dataset/dataset.h"
#include "shell/core/pageview/page_area_layout.h"
#include "shell/core/pageview/page_view_services.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "shell/gui/ribbon/pending_menu_panel.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

bool HasPage() {
  Dataset& pages = dm().tabWeb;
  return pages.Active() && !pages.IsEmpty();
}

// No current page, a missing column and a null value all give the same empty text, so callers
// cannot tell them apart.
std::string PageText(const char* column) {
  if (!HasPage()) return {};
  auto field = dm().tabWeb.FindField(column);
  return field && !field->IsNull() ? field->AsString() : std::string();
}

int PageType() { return HasPage() ? dm().tabWeb.FieldByName("W_PAGETYPE").AsInteger() : 0; }

// The editor's own vertical scroll, when the editor in the slot scrolls.
QScrollBar* EditorScrollBar(QWidget* editor) {
  auto* area = qobject_cast<QAbstractScrollArea*>(editor);
  return area ? area->verticalScrollBar() : nullptr;
}

}  // namespace

ShellPageView::ShellPageView(MainWindow& window) : window_(window) {
  view_ = new PageView(&window.PageArea());
  window.PageArea().SetPageArea(view_);
  window.PageArea().setCurrentIndex(0);  // the neutral page until a page is shown
  connect(view_, &PageView::Resized, this, [this] {
    Relayout();
    UpdateEditorLayout();
  });
  // Connected before anything here asks for the browser: the signal comes when the browser is
  // made, and one made earlier would run without its hooks.
  connect(view_, &PageView::BrowserMade, this, &ShellPageView::InstallHooks);
  // Starting the timer again restarts the 200 ms, so a burst of area requests opens the editor
  // once, for the area stored last in pendingArea_.
  areaTimer_.setSingleShot(true);
  areaTimer_.setInterval(200);
  // The area editor opens outside the browser's callback: no modal dialog
  // runs inside it.
  connect(&areaTimer_, &QTimer::timeout, this, [this] { pageViewServices().EditAreaRandomizer(pendingArea_); });
  CreateModeActions();
  // The page tree beside the page area never shrinks to 21 pixels or less.
  if (auto* splitter = window.findChild<QSplitter*>("MainSplitter"); splitter && splitter->count() > 1) {
    splitter->setCollapsible(1, false);
    splitter->widget(1)->setMinimumWidth(22);
  }
}

PageView& ShellPageView::View() { return *view_; }

ShellPageView::~ShellPageView() {
  // The window may outlive the port: its browser stops calling back here.
  if (view_ && view_->HasBrowser()) view_->Browser().SetHooks({});
}

// Binding the same folder again keeps the present browse view and its state; only a different
// folder replaces it.
void ShellPageView::Bind(const std::string& projectFolder) {
  if (!browseView_ || browseView_->ProjectFolder() != projectFolder) {
    browseView_ = std::make_unique<TBmode>(*this, projectFolder);
  }
}

void ShellPageView::Unbind() {
  browseView_.reset();
  box_ = {};
  storedEditorScroll_ = 0;
  pendingArea_.clear();
  // An area request still waiting would otherwise open its editor after the project has gone.
  areaTimer_.stop();
  if (view_ && pageHtmlOpen_) ClosePageHtmlWindow();
  window_.PageArea().setCurrentIndex(0);  // the neutral page while no project is bound
}

// Without a project or its web module the answer is edit mode, so callers need no check of their
// own.
int ShellPageView::EditingMode() const {
  const TProject* project = Project();
  return project && project->webModule ? static_cast<int>(project->webModule->GetViewMode())
                                       : static_cast<int>(kModeEdit);
}

void ShellPageView::SetEditingMode(int mode, bool postFirst) {
  // The plan compares the old mode with the new one, so it must be made before SetViewMode changes
  // what EditingMode() answers.
  const EditingModeSwitch plan = PlanEditingModeSwitch(EditingMode(), mode, storedEditorScroll_);
  TProject* project = Project();
  if (plan.switchOperations && project && project->webModule) {
    project->webModule->SetViewMode(static_cast<std::uint8_t>(mode), postFirst);
  }
  // Only an editor that is itself a scroll area takes part; with any other editor, or an empty
  // slot, the stored position stays as it was.
  if (QScrollBar* scroll = EditorScrollBar(view_->Editor())) {
    if (plan.storeEditorScroll) storedEditorScroll_ = scroll->value();
    if (plan.restoreEditorScroll) scroll->setValue(storedEditorScroll_);
  }
  if (plan.checkMarks) {
    for (size_t i = 0; i < modeActions_.size(); ++i) modeActions_[i]->setChecked((*plan.checkMarks)[i]);
  }
  // Relayout asks for the mode anew, so the layout follows the mode the web module now reports
  // rather than the one requested.
  Relayout();
}

void ShellPageView::Relayout() {
  if (window_.Starting()) return;
  PageAreaState state;
  state.pageType = PageType();
  // Both conditions must hold, and a missing or null W_SHOWMENU does not count as hidden.
  // HasPage() comes first so that no field is read without a record.
  state.hiddenInMenuAndTemplate = HasPage() && IsPageHiddenInMenu(dm().tabWeb) && [] {
    auto shown = dm().tabWeb.FindField("W_SHOWMENU");
    return shown && !shown->IsNull() && !shown->AsBoolean();
  }();
  state.pageAreaWidth = view_->width();
  state.pageAreaHeight = view_->height();
  state.editorHeight = view_->EditorSlot().height();
  state.projectOpen = Project() != nullptr;
  state.editingMode = EditingMode();
  state.editorMaximised = editorMaximised_;
  state.scrollBarWasVisible = scrollBarWasVisible_;
  state.scrollBarWidth = view_->ScrollBar().sizeHint().width();
  const PageAreaLayout layout = LayOutPageArea(state);
  view_->ApplyLayout(layout);
  // The answer is fed into the next call as scrollBarWasVisible, so the layout rule can take the
  // bar's previous state into account.
  scrollBarWasVisible_ = layout.scrollBarVisible;
}

void ShellPageView::UpdateEditorLayout() {
  const TProject* project = Project();
  QWidget& slot = view_->EditorSlot();
  if (slot.isEnabled() && project && project->webModule && AppState() == kProjectBound && browseView_) {
    const bool visible = EditorVisible(PageText("W_EXTERNLINK"), true, EditingMode(), PageType());
    slot.setVisible(visible);
    if (visible) ShowPageView();
    if (browseView_->browseLayout || !pageReported_) {
      // A page shown without its template, or one that has not reported its
      // content box (not generated yet), is edited over the whole browser.
      const QRect browser = view_->HasBrowser() ? view_->Browser().geometry() : view_->BrowserPanel().rect();
      // The rectangle is relative to the panel. A browser set off from the panel's corner is
      // covered exactly; one at 0, 0 has the panel widened to the whole area first, keeping its
      // scroll offset and height, and the slot then takes the panel's new size.
      if (browser.top() != 0 || browser.left() != 0) {
        slot.setGeometry(browser);
      } else {
        view_->BrowserPanel().setGeometry(0, view_->BrowserPanel().y(), view_->width(), view_->BrowserPanel().height());
        slot.setGeometry(view_->BrowserPanel().rect());
      }
      view_->FitEditorToView();
    }
  }
  mainWindowPort().SetPageEditedCaption("x");
}

void ShellPageView::BrowseLoadPage(const std::string& folder, const std::string& fileName) {
  if (!browseView_ || !HasPage() || !WebIni()) return;
  browseView_->LoadPage(dm().tabWeb, *WebIni(), folder, fileName, "", PageText("W_EXTERNLINK"));
}

void ShellPageView::ReloadBrowsePage() {
  if (browseView_ && HasPage() && WebIni()) browseView_->ReloadPage(dm().tabWeb, *WebIni());
}

void ShellPageView::ShowCurrentBrowsePage() {
  if (browseView_ && HasPage() && WebIni()) browseView_->ShowCurrentPage(dm().tabWeb, *WebIni());
}

void ShellPageView::LoadBrowseModeSettings(const std::string& projectFolder) {
  // Bind leaves browseView_ set in either case, which is why it is used below without a check.
  Bind(projectFolder);
  if (WebIni()) browseView_->LoadSettings(*WebIni());
}

void ShellPageView::ShowPageEditor(bool visible) { view_->EditorSlot().setVisible(visible); }

void ShellPageView::PressModeButton(int mode) {
  // setChecked does not emit triggered, so marking a button here does not start a mode switch. A
  // mode outside the table clears all the marks.
  for (size_t i = 0; i < modeActions_.size(); ++i) modeActions_[i]->setChecked(static_cast<int>(i) == mode);
}

void ShellPageView::ShowPageView() {
  if (window_.PageArea().currentWidget() != view_) window_.PageArea().setCurrentWidget(view_);
}

void ShellPageView::NavigateBrowser(const std::string& url) {
  // Pictures (the neutral page) show in the page area itself.
  const QString text = QString::fromStdString(url);
  // The suffix is what follows the last dot, in lower case: "Logo.PNG" is a picture, while
  // "logo.png?x=1" gives "png?x=1" and goes to the browser.
  const QString suffix = QFileInfo(text).suffix().toLower();
  if (suffix == "png" || suffix == "gif" || suffix == "jpg" || suffix == "jpeg") {
    window_.PageArea().ShowPicture(text.startsWith("file://") ? QUrl(text).toLocalFile() : text);
    return;
  }
  Navigate(url, false);
}

void ShellPageView::OpenPageHtmlWindow(const std::string& pageFolder) {
  pageHtmlOpen_ = true;
  pageFormFolder_ = pageFolder;
  pageFormId_ = 0;
  // The form is made once and reused until ClosePageHtmlWindow; its text arrives separately
  // through LoadPageFrame, which uses the folder stored above.
  if (!pageForm_) pageForm_ = MakePageFrameForm(view_);
  view_->SetPageForm(pageForm_ ? pageForm_->Widget() : nullptr);
  view_->ShowPageHtml(true);
  ShowPageView();
}

void ShellPageView::ClosePageHtmlWindow() {
  pageHtmlOpen_ = false;
  view_->ShowPageHtml(false);
  // The view hides and forgets the form's widget before the form itself is destroyed on the next
  // line.
  view_->SetPageForm(nullptr);
  pageForm_.reset();
}

void ShellPageView::LoadPageFrame(const PageFrameText& frame) {
  pageFormId_ = frame.pageId;
  if (pageForm_) pageForm_->Load(frame, pageFormFolder_);
}

void ShellPageView::FollowRecord(const BrowseRecordState& record) {
  if (!browseView_ || !HasPage() || !WebIni()) return;
  // True means the browse view moved to another page, so scroll positions kept for the last one no
  // longer apply. On false both are left alone and the user keeps their place.
  if (browseView_->FollowRecord(dm().tabWeb, *WebIni(), record)) {
    storedEditorScroll_ = 0;
    // Another page opens at its top, however far the last one was scrolled.
    view_->ScrollBar().setValue(0);
  }
  UpdateEditorLayout();  // the editor follows the page selected
}

void ShellPageView::EnableEditingTools(bool enabled) {
  QWidget* page = window_.Ribbon().Page("Editing Tools");
  if (!page) return;
  for (const char* group : {"Clipboard", "Text Format", "Links", "Tables and Layout", "Page content"}) {
    // Groups are found by object name, such as "group_Text Format"; one that is absent is skipped,
    // and groups not listed keep their state.
    if (QWidget* box = page->findChild<QWidget*>(QString("group_") + group)) box->setEnabled(enabled);
  }
}

int ShellPageView::EditorWidth() const {
  return view_ && view_->Editor() && AppState() == kProjectBound ? view_->Editor()->width() : 0;
}

void ShellPageView::ShowPendingMenuUpdates() { PendingMenuPanelOf(window_.PageArea()).ShowPending(); }

void ShellPageView::HidePendingMenuUpdates() { PendingMenuPanelOf(window_.PageArea()).hide(); }

void ShellPageView::Navigate(const std::string& address, bool ignoreErrors) {
  // A retry queued by KeepAskedPage compares this count with the one it captured and gives up when
  // they differ; LoadLinkedPage uses it to see whether selecting a page already loaded something.
  ++navigations_;
  pageReported_ = false;
  loadPending_ = true;
  // Filled before the browser is told to navigate, because its callbacks compare against it. The
  // retry count starts again at 0 with none queued, and the page selected now is kept so that
  // IsStaleAsk can notice a later choice.
  asked_ = {address, browser::BrowserView::UrlOf(address), ignoreErrors, 0, false, SelectedPageId()};
  ShowPageView();
  view_->Browser().Navigate(address, ignoreErrors);
}

int ShellPageView::SelectedPageId() { return HasPage() ? dm().tabWeb.FieldByName("W_ID").AsInteger() : 0; }

void ShellPageView::Reload() {
  // A navigation just asked for loads the page anew; a reload would cut it off.
  if (loadPending_ || !view_->HasBrowser()) return;
  // Bypassing the cache makes files rewritten under the same address show their new content.
  view_->Browser().triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

}  // namespace vlm
