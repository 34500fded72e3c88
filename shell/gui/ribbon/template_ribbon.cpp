/*
 * Creates the template actions, hangs them on the main window under their object names and places
 * part of them in two ribbon groups. The actions exist even when the page or a group is not found,
 * so a lookup by name still works. A trigger goes on to the template commands, the page tree or
 * the ribbon services. Selecting a template closes the template editor and the editable images
 * first and asks for the current browse page afterwards.
 */
#include "shell/gui/ribbon/template_ribbon.h"

#include <QAction>
#include <QCursor>
#include <QToolButton>

#include "shell/core/ribbon/ribbon_services.h"
#include "shell/core/ribbon/template_commands.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

QAction* NewAction(MainWindow& window, const char* objectName, const QString& caption) {
  auto* action = new QAction(caption, &window);
  action->setObjectName(objectName);
  window.addAction(action);
  return action;
}

// A group is found by "group_" plus its caption, so "Edit Template" is looked up as "group_Edit
// Template". The result is null when the page or the group is missing, and callers must test it.
RibbonGroup* Group(MainWindow& window, const char* caption) {
  QWidget* page = window.Ribbon().Page("Project Template");
  return page ? page->findChild<RibbonGroup*>(QString("group_") + caption) : nullptr;
}

}  // namespace

TemplateRibbon::TemplateRibbon(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName("TemplateRibbon");
  QAction* select = NewAction(window, "action_extra_webtemplate", "Select Template");
  connect(select, &QAction::triggered, this, &TemplateRibbon::SelectTemplate);
  // The picture of the project's template style chooses another style too.
  auto* picture = new QToolButton(&window);
  picture->setObjectName("ima_TemplateImage");
  picture->setToolTip("Select Template");
  picture->setIconSize(QSize(135, 80));
  picture->setAutoRaise(true);
  // The picture triggers the action instead of calling SelectTemplate, so disabling the action
  // stops the picture too.
  connect(picture, &QToolButton::clicked, select, &QAction::trigger);
  if (RibbonGroup* group = Group(window, "Template")) {
    group->AddWidget(picture);
    group->AddAction(select);
  }

  RibbonGroup* edit = Group(window, "Edit Template");
  for (const TemplateEditorAction& row : TemplateEditorActions()) {
    QAction* action = NewAction(window, row.objectName, row.caption);
    const std::string name = row.objectName;
    connect(action, &QAction::triggered, this, [name] { RunTemplateEditorAction(name); });
    // This one action gets no ribbon button here and stays reachable through the window by its
    // name.
    if (edit && name != "action_template_elements") edit->AddAction(action);
  }
  QAction* headline = NewAction(window, "action_template_headline", "Headline (Sitename)");
  connect(headline, &QAction::triggered, this, [] { OpenHeadlineEditor(0); });
  // The browser's "Headline Text": the language's settings, through its tree node.
  QAction* headlineText = NewAction(window, "action_headlinetext", "Headline Text");
  connect(headlineText, &QAction::triggered, this, [] {
    if (TWeb_Tree* tree = MainWebTree()) tree->SelectLanguage(tree->GetSelectedLanguageName());
  });
  QAction* images = NewAction(window, "act_tp_editableimages", "Editable Images");
  connect(images, &QAction::triggered, this, [images] {
    // The caption is read at the trigger, not at creation, so renaming the action to "Editable
    // Images settings" changes the request it sends.
    ribbonServices().OpenEditableImages(EditableImagesRequestForTree(images->text() == "Editable Images settings"));
  });
  if (edit) {
    edit->AddAction(headline);
    edit->AddAction(images);
  }
}

void OpenEditableImagesAtCursor(const std::string& mapName) {
  const TWebIni* settings = WebIni();
  // Without settings the flag stays false, and the request is built as for an ordinary template.
  const bool settingsOnly = settings && settings->TEMPLATE_EDIMA.find("bmloader.swf") != std::string::npos;
  EditableImagesRequest request = EditableImagesRequestForTree(settingsOnly);
  request.mapName = mapName;
  request.atCursor = true;
  request.x = QCursor::pos().x();
  request.y = QCursor::pos().y();
  ribbonServices().OpenEditableImages(request);
}

void TemplateRibbon::SelectTemplate() {
  // Both checks stand before the closing calls, so a refused command leaves open editors as they
  // were.
  if (!IsReadyForEditing() || !Project()) return;
  ribbonServices().CloseTemplateEditor();
  ribbonServices().CloseEditableImages();
  ribbonServices().SelectWebTemplate();
  buildServices().ShowCurrentBrowsePage();
}

}  // namespace vlm
