// The page view's commands: the four editing-mode actions on the command
// bar, and the browser's pop-up menu in place of the browser's own.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

#include "platform/browser/browser_view.h"
#include "shell/core/pageview/page_area_layout.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/ribbon/template_ribbon.h"
#include "shell/gui/ribbon/floating_site_name_editor.h"
#include "shell/core/ribbon/template_commands.h"
#include "shell/gui/ribbon/template_screenshot.h"
#include "shell/gui/window/main_window.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

struct ModeActionRow {
  const char* objectName;
  const char* caption;
  const char* shortcut;
  const char* hint;
};

constexpr ModeActionRow kModeActions[] = {
    {"actModeEdit", "EDIT", "F2", ""},
    {"actModeBrowse", "BROWSE", "F3", ""},
    {"actModeAdmin", "ADMIN", "", ""},
    {"actModeTemplate", "TEMPLATE", "", "Edit page template html/css (advanced user only)."},
};

int SelectedMenuLevel() {
  TWeb_Tree* tree = MainWebTree();
  return tree ? TWeb_Tree::GetNodeMenuLevel(tree->View().Selected()) : -1;
}

}  // namespace

void ShellPageView::CreateModeActions() {
  auto* group = new QActionGroup(this);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);  // TEMPLATE may stand alone
  QToolBar* bar = window_.findChild<QToolBar*>("CommandBar");
  if (bar) bar->addSeparator();
  for (int mode = 0; mode < 4; ++mode) {
    const ModeActionRow& row = kModeActions[mode];
    auto* action = new QAction(row.caption, &window_);
    action->setObjectName(row.objectName);
    action->setCheckable(true);
    action->setChecked(mode == kModeEdit);
    action->setToolTip(*row.hint ? row.hint : row.caption);
    if (*row.shortcut) {
      action->setShortcut(QKeySequence(row.shortcut));
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
    group->addAction(action);
    window_.addAction(action);
    if (bar) {
      bar->addAction(action);
      // A double click on the mode buttons takes the template's preview picture.
      if (QWidget* button = bar->widgetForAction(action)) button->installEventFilter(this);
    }
    connect(action, &QAction::triggered, this, [this, mode] {
      // The check mark follows the view's mode, not the click.
      modeActions_[static_cast<size_t>(mode)]->setChecked(EditingMode() == mode);
      if (AppState() != kProjectBound) return;
      const TWebIni* settings = WebIni();
      SetEditingMode(mode, ModeActionPostsFirst(settings && settings->SUBSUBINMENU, SelectedMenuLevel()));
    });
    modeActions_[static_cast<size_t>(mode)] = action;
  }
  // Maximised, the editor starts at the top of the page area, over the page's header.
  editorPanel_ = new QAction("Minimize/Maximize Editor panel", &window_);
  editorPanel_->setObjectName("actToggleEditorPanel");
  editorPanel_->setCheckable(true);
  editorPanel_->setIconText("Editor panel");  // the command bar's button stays short
  window_.addAction(editorPanel_);
  if (bar) bar->addAction(editorPanel_);
  connect(editorPanel_, &QAction::toggled, this, [this](bool down) {
    editorMaximised_ = down;
    Relayout();
    UpdateEditorLayout();
    // The page reports its content box only when it changes: restored, the
    // editor goes back over the box it reported last.
    if (pageReported_ && browseView_ && !browseView_->browseLayout && EditingMode() == kModeEdit)
      PlaceEditorFromPage(box_);
  });
}

void ShellPageView::ResetEditorPanel() {
  if (editorPanel_) editorPanel_->setChecked(false);
}

void ShellPageView::TakeTemplateScreenshot() {
  if (AppState() == kProjectBound && view_ && view_->HasBrowser()) SaveTemplateScreenshot(view_->Browser());
}

bool ShellPageView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) TakeTemplateScreenshot();
  return QObject::eventFilter(watched, event);
}

void ShellPageView::EditSiteName(bool slogan, const QPoint& at) {
  // The page reports no style of its own here: the editor starts from its defaults.
  OpenFloatingSiteNameEditor(window_, slogan, at, QString());
}

void ShellPageView::ShowBrowserPopup(const QPoint& position) {
  if (!popup_) {
    popup_ = new QMenu(view_);
    popup_->setObjectName("browserPopup");
    auto images = [] { OpenEditableImagesAtCursor(""); };
    popup_->addAction("Editable Images", images)->setObjectName("popEditableImages");
    popup_->addAction("Edit ZidiveZivuz", images)->setObjectName("popEditZidiveZivuz");
    popup_->addSeparator();
    QMenu* headline = popup_->addMenu("Edit Headline (Site Name)");
    headline->menuAction()->setObjectName("popHeadline");
    headline->addAction("Headline Font and Position", [] { OpenHeadlineEditor(0); });
    headline->addAction("Headline Text", [this] { EditSiteName(false, QCursor::pos() + QPoint(2, 0)); });
    QMenu* elements = popup_->addMenu("Edit template elements");
    elements->menuAction()->setObjectName("popTemplateElements");
    // The ribbon's Edit Template entries of the same names.
    using Entry = std::pair<const char*, const char*>;
    for (auto [caption, action] :
         {Entry{"Menu Font", "action_template_editfont"}, Entry{"Page Menu Font", "action_template_pagemenufont"},
          Entry{"Page Headers", "action_template_pageheaders"},
          Entry{"Default template button", "action_template_button"}})
      elements->addAction(caption, [action] { RunTemplateEditorAction(action); });
    popup_->addSeparator();
    popup_
        ->addAction("Back",
                    [this] {
                      if (view_->HasBrowser()) view_->Browser().back();
                    })
        ->setObjectName("popBack");
  }
  const bool admin = AppState() == kProjectBound && EditingMode() == kModeAdmin;
  const QList<QAction*> entries = popup_->actions();
  for (QAction* entry : entries) entry->setVisible(admin == (entry->objectName() == "popBack"));
  const TWebIni* settings = WebIni();
  const bool loader = settings && settings->TEMPLATE_EDIMA.find("bmloader.swf") != std::string::npos;
  if (!admin) {
    popup_->findChild<QAction*>("popEditableImages")->setText(loader ? "Editable Images settings" : "Editable Images");
    popup_->findChild<QAction*>("popEditZidiveZivuz")->setVisible(loader);
  }
  popup_->popup(position);
}

}  // namespace vlm
