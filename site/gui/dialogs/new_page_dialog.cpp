/*
 * Lets the user describe a new page and hands every decision to a NewPageModel; the widgets here
 * keep little state of their own. A user's edit goes from a signal handler into the model, and
 * ShowModel or ShowLayout then copies the model's answer back into the widgets. Add asks the model
 * for the page and decides whether the dialog closes. ShowNewPageDialog is the entry point: it
 * gathers folders, settings and the main tree for the model, runs the dialog modally and brings
 * the main window and the site up to date after "Ok".
 */
#include "site/gui/dialogs/new_page_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "foundation/gui/dialogs/window_placement.h"
#include "platform/dataset/dataset.h"
#include "site/core/operations/web_module.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "site/gui/page_tree_view.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {

// Builds the widgets first, then the handlers, and fills in the values last. The handlers listen
// to activated and textEdited, which Qt sends for the user's actions but not for setCurrentIndex
// or setText, so ShowModel can write to the fields without the change coming back as input.
Tfrm_web_newpage::Tfrm_web_newpage(std::unique_ptr<NewPageModel> model, int presetKind, const std::string& presetLayout,
                                   QWidget* parent)
    : QDialog(parent), model_(std::move(model)) {
  setObjectName("frm_web_newpage");
  setWindowTitle("New Page");
  resize(760, 480);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* form = new QFormLayout;
  cmb_pagetype = PickList(this, "cmb_pagetype");
  for (const PageKindItem& kind : model_->Kinds()) cmb_pagetype->addItem(Q(kind.caption));
  cmb_pagetype->setMaxVisibleItems(cmb_pagetype->count());
  cmb_Template = PickList(this, "cmb_Template");
  btn_template_up = Named(new QToolButton(this), "btn_template_up");
  btn_template_up->setArrowType(Qt::RightArrow);
  btn_templateDown = Named(new QToolButton(this), "btn_templateDown");
  btn_templateDown->setArrowType(Qt::LeftArrow);
  auto* layoutRow = new QHBoxLayout;
  layoutRow->addWidget(btn_templateDown);
  layoutRow->addWidget(cmb_Template, 1);
  layoutRow->addWidget(btn_template_up);
  ima_preview = Named(new QLabel(this), "ima_preview");
  ima_preview->setFixedSize(200, 150);
  ima_preview->setAlignment(Qt::AlignCenter);
  lab_description = Named(new QLabel(this), "lab_description");
  lab_description->setWordWrap(true);
  ed_menuName = Named(new QLineEdit(this), "ed_menuName");
  ed_category = Named(new QLineEdit(this), "ed_category");
  btn_addMenu = Named(new QPushButton("Add Menu Item", this), "btn_addMenu");
  ed_filename = Named(new QLineEdit(this), "ed_filename");
  lab_filename = Named(new QLabel("File Name", this), "lab_filename");
  cmb_folder = PickList(this, "cmb_folder");
  lab_folder = Named(new QLabel("Folder", this), "lab_folder");
  btn_addDirectory = Named(new QPushButton("+", this), "btn_addDirectory");
  auto* menuRow = new QHBoxLayout;
  menuRow->addWidget(ed_category, 1);
  menuRow->addWidget(btn_addMenu);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(cmb_folder, 1);
  folderRow->addWidget(btn_addDirectory);
  form->addRow("Page Type", cmb_pagetype);
  form->addRow("Layout", layoutRow);
  form->addRow(ima_preview);
  form->addRow(lab_description);
  form->addRow("Page Name", ed_menuName);
  form->addRow("Menu", menuRow);
  form->addRow(lab_filename, ed_filename);
  form->addRow(lab_folder, folderRow);
  left->addLayout(form);
  auto* buttons = new QHBoxLayout;
  btn_Ok = Named(new QPushButton("Ok", this), "btn_Ok");
  btn_Ok->setDefault(true);
  btn_AddMore = Named(new QPushButton("Add More", this), "btn_AddMore");
  btn_Cancel = Named(new QPushButton("Cancel", this), "btn_Cancel");
  buttons->addStretch();
  for (QPushButton* button : {btn_Ok, btn_AddMore, btn_Cancel}) buttons->addWidget(button);
  left->addLayout(buttons);
  layout->addLayout(left, 1);

  TreeFields_newPage = Named(new PageTreeView(model_->Tree(), this), "TreeFields_newPage");
  // A click on a node goes to the model, and the tree view gets the model's answer back. The
  // widgets are refreshed whatever that answer is.
  TreeFields_newPage->pickFilter = [this](PageTreeNode* node) {
    const bool taken = model_->ClickNode(node);
    ShowModel();
    return taken;
  };
  // Without tracking, Qt reports mouse moves only while a button is held, and the cursor could not
  // follow the pointer over the nodes.
  TreeFields_newPage->setMouseTracking(true);
  // Mouse events of a scrolling view arrive at its viewport, so the filter has to sit there and
  // not on the view itself.
  TreeFields_newPage->viewport()->installEventFilter(this);
  layout->addWidget(TreeFields_newPage, 1);
  // With this policy Qt builds the context menu from the widget's own actions, so the addAction
  // calls below are all it needs.
  TreeFields_newPage->setContextMenuPolicy(Qt::ActionsContextMenu);
  const std::pair<const char*, std::function<void()>> treeCommands[] = {{"Add Menu Item", [this] { AskMenu(); }},
                                                                        {"Add Language",
                                                                         [this] {
                                                                           model_->AddLanguage();
                                                                           ShowModel();
                                                                         }},
                                                                        {"Duplicate Language", [this] {
                                                                           model_->DuplicateLanguage();
                                                                           ShowModel();
                                                                         }}};
  for (const auto& [caption, run] : treeCommands) {
    auto* action = new QAction(caption, TreeFields_newPage);
    // The connection keeps its own copy of the function, so the local table may go when the
    // constructor returns.
    connect(action, &QAction::triggered, this, run);
    TreeFields_newPage->addAction(action);
  }
  // These three let eventFilter see Shift+Enter before the widget handles the key itself. The menu
  // box is not among them.
  for (QWidget* widget :
       {static_cast<QWidget*>(ed_menuName), static_cast<QWidget*>(ed_filename), static_cast<QWidget*>(btn_AddMore)})
    widget->installEventFilter(this);

  connect(cmb_pagetype, &QComboBox::activated, this, [this](int item) {
    model_->SelectKind(item);
    ShowModel();
  });
  // A change of layout touches just the list, the picture and the description, so ShowLayout is
  // enough here and in the two arrow handlers.
  connect(cmb_Template, &QComboBox::activated, this, [this](int item) {
    model_->SelectLayout(item);
    ShowLayout();
  });
  connect(btn_template_up, &QToolButton::clicked, this, [this] {
    model_->StepLayout(true);
    ShowLayout();
  });
  connect(btn_templateDown, &QToolButton::clicked, this, [this] {
    model_->StepLayout(false);
    ShowLayout();
  });
  // Typing a page name can change the file name, so that field is copied back from the model. The
  // name field itself is left alone, which keeps the cursor where the user is typing.
  connect(ed_menuName, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_->TypePageName(text.toStdString());
    ed_filename->setText(Q(model_->fileName));
  });
  // The model may keep something other than what was typed, so its version is written back.
  // setText moves the cursor to the end; the old position is therefore read first and put back
  // afterwards, cut to the new length: position 5 in a text that is now 4 long becomes 4.
  connect(ed_filename, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_->TypeFileName(text.toStdString());
    const QSignalBlocker quiet(ed_filename);
    const int position = ed_filename->cursorPosition();
    ed_filename->setText(Q(model_->fileName));
    ed_filename->setCursorPosition(std::min<int>(position, static_cast<int>(ed_filename->text().size())));
  });
  // The full refresh is possible while typing because ShowModel skips this field as long as it has
  // the focus.
  connect(ed_category, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_->MenuTyped(text.toStdString());
    ShowModel();
  });
  connect(cmb_folder, &QComboBox::activated, this,
          [this] { model_->folder = cmb_folder->currentText().toStdString(); });
  connect(btn_addMenu, &QPushButton::clicked, this, &Tfrm_web_newpage::AskMenu);
  connect(btn_addDirectory, &QPushButton::clicked, this, &Tfrm_web_newpage::AskFolder);
  connect(btn_Ok, &QPushButton::clicked, this, [this] { Add(true); });
  connect(btn_AddMore, &QPushButton::clicked, this, [this] { Add(false); });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] {
    model_->Cancel();
    reject();
  });
  // Comes after the 760 by 480 default size so that a restored placement has the last word. Its
  // counterpart is the store in done.
  RestoreFormPlacement(this, 0, true);
  // The model has to take in the preset before ShowModel, which copies only what the model holds
  // at that moment.
  model_->Show(presetKind, presetLayout);
  ShowModel();
}

// The tree view watches the model's tree, so it goes before the model.
Tfrm_web_newpage::~Tfrm_web_newpage() { delete TreeFields_newPage; }

// Copies the model's whole state into the widgets. Call it after a model change that can reach
// more than one field; a value that is in a widget but not yet in the model is overwritten, except
// in the focused menu box.
void Tfrm_web_newpage::ShowModel() {
  NewPageModel& m = *model_;
  {
    const QSignalBlocker quiet(cmb_pagetype);
    cmb_pagetype->setCurrentIndex(m.KindItem());
  }
  cmb_pagetype->setEnabled(m.kindEnabled);
  btn_Ok->setEnabled(m.okEnabled);
  btn_AddMore->setEnabled(m.okEnabled);
  ed_menuName->setText(Q(m.pageName));
  // Rewriting the box the user is typing in would move the cursor to the end and could replace a
  // half-typed name.
  if (!ed_category->hasFocus()) ed_category->setText(Q(m.menu));
  ed_filename->setText(Q(m.fileName));
  ed_filename->setEnabled(m.fileNameEnabled);
  lab_filename->setEnabled(m.fileNameEnabled);
  // The list is filled before the selection, since the chosen folder can only be found among items
  // that are already there.
  SetItems(*cmb_folder, m.folders);
  SelectText(*cmb_folder, m.folder);
  for (QWidget* folder :
       {static_cast<QWidget*>(cmb_folder), static_cast<QWidget*>(lab_folder), static_cast<QWidget*>(btn_addDirectory)})
    folder->setEnabled(m.folderEnabled);
  setWindowTitle(m.caption.empty() ? QString("New Page") : Q(m.caption));
  SetItems(*cmb_Template, m.Layouts());
  // Only the captions lose the extension; the order stays that of Layouts(), so the index the user
  // picks still fits SelectLayout.
  for (int i = 0; i < cmb_Template->count(); ++i) cmb_Template->setItemText(i, Q(RemoveFileExt(m.Layouts()[i])));
  ShowLayout();
}

// Shows the model's current layout: list entry, preview and description. ShowModel ends with it,
// after the list has been filled.
void Tfrm_web_newpage::ShowLayout() {
  SelectItem(*cmb_Template, model_->LayoutItem());
  QPixmap picture;
  // The picture is fitted into the 200 by 150 label with its proportions kept: 800 by 400 becomes
  // 200 by 100. When it can't be loaded the label is cleared, so the preview of the previous
  // layout does not stay.
  if (picture.load(Q(model_->PreviewPicture())))
    ima_preview->setPixmap(picture.scaled(ima_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    ima_preview->clear();
  lab_description->setText(Q(model_->Description()));
}

// A result of 0 from AddPage means there is no new page, and the dialog then stays open even for
// "Ok". After "Add More" the refresh shows the state the model has prepared for the next page.
void Tfrm_web_newpage::Add(bool ok) {
  if (model_->AddPage(ok) == 0) {
    ShowModel();
    return;
  }
  if (ok)
    accept();
  else
    ShowModel();
}

// The model judges the entered name, and the widgets are refreshed only when it reports that the
// menu was added.
void Tfrm_web_newpage::AskMenu() {
  const std::string name = namePrompter().AskName("Menu Name?", "", "");
  if (model_->AddMenu(name)) ShowModel();
}

// The existing subfolders of the project's web folder go to the prompt as the used names. "web/"
// is appended directly, so the project folder must end with a slash.
void Tfrm_web_newpage::AskFolder() {
  const std::string project = WebIni() ? WebIni()->ProjectFolder() : std::string();
  const std::string used = ListSubfolders(project + "web/", "", "");
  if (model_->AddFolder(namePrompter().AskName("New folder?", used, ""))) ShowModel();
}

// QDialog would answer Escape with a plain reject, passing by the model. Clicking the button runs
// model_->Cancel() first.
void Tfrm_web_newpage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    btn_Cancel->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Does two separate jobs: it sets the cursor over tree nodes and catches Shift+Enter. Mouse moves
// are passed on, while a Shift+Enter that was used is reported as handled and goes no further.
bool Tfrm_web_newpage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TreeFields_newPage->viewport() && event->type() == QEvent::MouseMove) {
    // The event was sent to the viewport, so its position is already in the coordinates indexAt
    // expects. Where there is no node the normal arrow is shown.
    const QModelIndex index = TreeFields_newPage->indexAt(static_cast<QMouseEvent*>(event)->pos());
    const PageTreeNode* node = TreeFields_newPage->Model().NodeOf(index);
    TreeFields_newPage->viewport()->setCursor(node && NewPageModel::ShowsNoCursor(node->image) ? Qt::ForbiddenCursor
                                                                                               : Qt::ArrowCursor);
  }
  // Shift+Enter in the names or on "Add More" adds a page and stays open.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return is the main key and Enter the one on the number pad. With an empty page name the key
    // press takes its usual way.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() & Qt::ShiftModifier &&
        !ed_menuName->text().isEmpty()) {
      Add(false);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// accept and reject both end here, so the placement is kept however the user leaves the dialog.
void Tfrm_web_newpage::done(int result) {
  StoreFormPlacement(this, "");
  QDialog::done(result);
}

// Needs an open project with its web module, the settings and the main tree; if one is missing it
// returns false without showing anything.
bool ShowNewPageDialog(int kind, const std::string& presetLayout, bool fromLivePages) {
  TProject* project = Project();
  TWebIni* settings = WebIni();
  TWeb_Tree* mainTree = MainWebTree();
  if (!project || !project->webModule || !settings || !mainTree) return false;
  // A copy from before the dialog, since the setting can change while it runs; the comparison at
  // the end depends on it.
  const std::string languages = settings->SITELANGUAGES;
  static NewPageServices services;
  std::vector<std::string> folders = SplitTextLines(project->webModule->FillFolderList());
  // Empty lines in the folder list would otherwise become blank entries in the folder box.
  std::erase(folders, std::string());
  Tfrm_web_newpage dialog(std::make_unique<NewPageModel>(*settings, folders, mainTree->View(), services), kind,
                          presetLayout);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!fromLivePages) DeleteFiles(settings->ProjectFolder() + "sitemap.ini");
  Dataset& pages = dm().tabWeb;
  // The page helpers below read the table's current record, so a closed or empty table has to be
  // left out.
  if (pages.Active() && !pages.IsEmpty()) {
    mainWindowPort().ShowPageFolder(GetPageFolder(pages, false));
    mainWindowPort().ShowPageProtection(IsPageProtected(pages));
  }
  // Changed languages affect the whole site, so REFRESHALL is set before BuildSite starts. This
  // case comes first and also applies when the dialog was opened from the live pages.
  if (settings->SITELANGUAGES != languages) {
    settings->REFRESHALL = true;
    project->webModule->BuildSite({});
  } else if (!fromLivePages) {
    dm().WriteTableBackup();
  }
  return true;
}

}  // namespace vlm
