/*
 * Lets the user switch, create, rename, duplicate and delete projects and edit their notes. A
 * project is known by a reference: its bare name if it lies directly in the projects folder,
 * otherwise its full folder path without the trailing slash. The combo box and the list hold
 * references as their item texts, and the handlers read them back from there. Successful changes
 * to the projects end in Refresh, which rebuilds both widgets from the project list and shows the
 * open project. ShowInfo also sets the file that SaveNotes writes to.
 */
#include "site/gui/dialogs/manage_projects_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/window_placement.h"
#include "foundation/gui/text/rich_text_file.h"
#include "site/core/project/create/new_project.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/program_state.h"
#include "site/core/project/manage/project_info_view.h"
#include "site/core/project/project.h"
#include "site/core/project/manage/project_jobs.h"
#include "site/core/project/manage/project_list.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/web_ini.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {}  // namespace

Tfrm_openProject::Tfrm_openProject(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_openProject");
  setWindowTitle("Manage Projects");
  auto* layout = new QVBoxLayout(this);

  auto* current = new QGroupBox("CURRENT PROJECT", this);
  auto* currentLayout = new QVBoxLayout(current);
  currentLayout->addWidget(new QLabel("To change current project, select one of the projects from combobox.", current));
  cmb_projects = new QComboBox(current);
  cmb_projects->setObjectName("cmb_projects");
  currentLayout->addWidget(cmb_projects);
  layout->addWidget(current);

  auto* info = new QGroupBox("PROJECT INFO", this);
  auto* infoLayout = new QGridLayout(info);
  ima_projectTemplate = new QLabel(info);
  ima_projectTemplate->setObjectName("ima_projectTemplate");
  ima_projectTemplate->setFixedSize(180, 120);
  ima_projectTemplate->setAlignment(Qt::AlignCenter);
  label_template = new QLabel(info);
  lab_projectUrl = new QLabel(info);
  lab_offlineurl = new QLabel(info);
  label_template->setObjectName("label_template");
  lab_projectUrl->setObjectName("lab_projectUrl");
  lab_offlineurl->setObjectName("lab_offlineurl");
  label_template->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QLabel* label : {lab_projectUrl, lab_offlineurl}) {
    // SetAddress puts an HTML link into these labels, and linkActivated fires only for such links.
    label->setTextFormat(Qt::RichText);
    label->setCursor(Qt::PointingHandCursor);
    connect(label, &QLabel::linkActivated, this, [](const QString& address) {
      if (!address.isEmpty()) urlOpener().OpenUrl(address.toStdString());
    });
  }
  auto* texts = new QVBoxLayout;
  texts->addWidget(new QLabel("TEMPLATE:", info));
  texts->addWidget(label_template);
  texts->addWidget(new QLabel("PROJECT URL:", info));
  texts->addWidget(lab_projectUrl);
  texts->addWidget(new QLabel("PROJECT OFFLINE URL:", info));
  texts->addWidget(lab_offlineurl);
  infoLayout->addWidget(ima_projectTemplate, 0, 0);
  infoLayout->addLayout(texts, 0, 1);
  re_projectnotes = new QTextEdit(info);
  re_projectnotes->setObjectName("re_projectnotes");
  re_projectnotes->setAcceptRichText(true);
  re_projectnotes->setContextMenuPolicy(Qt::CustomContextMenu);
  re_projectnotes->setMinimumHeight(90);
  infoLayout->addWidget(re_projectnotes, 1, 0, 1, 2);
  btn_savechanges = new QPushButton("SAVE CHANGES", info);
  btn_savechanges->setObjectName("btn_savechanges");
  btn_savechanges->hide();
  infoLayout->addWidget(btn_savechanges, 2, 1, Qt::AlignRight);
  layout->addWidget(info);

  auto* available = new QGroupBox("AVAILABLE PROJECTS", this);
  auto* availableLayout = new QVBoxLayout(available);
  auto* help = new QLabel(
      "Vellomar projects are stored in data folder by default. To Open Project stored in different folder use "
      "'OPEN PROJECT FROM EXTERNAL FOLDER' button",
      available);
  help->setWordWrap(true);
  availableLayout->addWidget(help);
  chlb_projects = new QListWidget(available);
  chlb_projects->setObjectName("chlb_projects");
  chlb_projects->setContextMenuPolicy(Qt::CustomContextMenu);
  availableLayout->addWidget(chlb_projects);
  btn_deleteProject = new QPushButton("DELETE MARKED", available);
  btn_openextproject = new QPushButton("OPEN PROJECT FROM EXTERNAL FOLDER", available);
  Button1 = new QPushButton("CREATE NEW PROJECT FROM BACKUP", available);
  btn_deleteProject->setObjectName("btn_deleteProject");
  btn_openextproject->setObjectName("btn_openextproject");
  Button1->setObjectName("Button1");
  for (QPushButton* button : {btn_deleteProject, btn_openextproject, Button1}) availableLayout->addWidget(button);
  layout->addWidget(available);
  btn_Ok = new QPushButton("Close", this);
  btn_Ok->setObjectName("btn_Ok");
  layout->addWidget(btn_Ok, 0, Qt::AlignRight);

  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  // The activated signal comes only from the user's choice, so setting the index in code, as
  // Refresh and SwitchTo do, does not start another switch.
  connect(cmb_projects, &QComboBox::activated, this,
          [this](int index) { SwitchTo(cmb_projects->itemText(index).toStdString()); });
  connect(chlb_projects, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { SwitchTo(item->text().toStdString()); });
  connect(chlb_projects, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // The current item is null when the list loses its selection.
    if (item) ShowInfo(item->text().toStdString());
  });
  // Looks through the whole list each time, so clearing one tick leaves the button enabled while
  // another item is still ticked.
  connect(chlb_projects, &QListWidget::itemChanged, this, [this] {
    bool ticked = false;
    for (int i = 0; i < chlb_projects->count(); ++i) ticked |= chlb_projects->item(i)->checkState() == Qt::Checked;
    btn_deleteProject->setEnabled(ticked);
  });
  connect(chlb_projects, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (chlb_projects->count() == 0) return;
    QMenu menu(this);
    connect(menu.addAction("Rename Project"), &QAction::triggered, this, [this] { RenameSelected(false); });
    connect(menu.addAction("Duplicate Project"), &QAction::triggered, this, [this] { RenameSelected(true); });
    menu.exec(chlb_projects->mapToGlobal(at));
  });
  connect(btn_deleteProject, &QPushButton::clicked, this, &Tfrm_openProject::DeleteMarked);
  // Ties the button to the document's modified flag: it appears with the first edit and goes when
  // SaveNotes clears the flag.
  connect(re_projectnotes->document(), &QTextDocument::modificationChanged, btn_savechanges, &QWidget::setVisible);
  connect(btn_savechanges, &QPushButton::clicked, this, &Tfrm_openProject::SaveNotes);
  connect(re_projectnotes, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The caller owns this menu, hence the delete after exec() returns.
    QMenu* menu = re_projectnotes->createStandardContextMenu();
    menu->addSeparator();
    connect(menu->addAction("Save Changes"), &QAction::triggered, this, &Tfrm_openProject::SaveNotes);
    menu->exec(re_projectnotes->mapToGlobal(at));
    delete menu;
  });
  connect(btn_openextproject, &QPushButton::clicked, this, [this] {
    const QString folder = SelectFolder(this, "Select Project directory", {});
    if (!folder.isEmpty()) OpenFromFolder(folder.toStdString());
  });
  connect(Button1, &QPushButton::clicked, this, [this] {
    const QString zip =
        QFileDialog::getOpenFileName(this, "Create Project from Backup.",
                                     QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), "*.zip");
    if (!zip.isEmpty()) CreateFromBackup(zip.toStdString());
  });
  Refresh();
  // Its width follows the shown project's addresses; it opens at the size it closed with.
  RestoreFormPlacement(this, 0, true);
}

// QDialog brings accept, reject and the window's close button here, so the placement is stored
// whichever way the dialog ends.
void Tfrm_openProject::done(int result) {
  StoreFormPlacement(this, "");
  QDialog::done(result);
}

// Gives the open project in the form the lists use, so it can be compared with their entries: a
// project "shop" inside the projects folder gives "shop", one in "/x/shop/" gives "/x/shop". Empty
// when no project is open.
std::string Tfrm_openProject::CurrentReference() const {
  const TProject* project = Project();
  if (!project) return "";
  const std::string parent = ParentFolderOf(project->folder);
  return parent == ProjectsFolder() ? project->name : ExcludeTrailingSlash(project->folder);
}

void Tfrm_openProject::Refresh() {
  std::vector<std::string> projects;
  LoadProjectList(projects, false);
  std::sort(projects.begin(), projects.end());
  const std::string current = CurrentReference();
  // Clearing and filling would otherwise fire the handlers for current and changed items while the
  // lists are half built.
  const QSignalBlocker comboBlock(cmb_projects), listBlock(chlb_projects);
  cmb_projects->clear();
  chlb_projects->clear();
  for (const std::string& reference : projects) {
    cmb_projects->addItem(Q(reference));
    // The open project cannot be deleted, renamed or duplicated here.
    if (reference == current) continue;
    auto* item = new QListWidgetItem(Q(reference), chlb_projects);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // If the open project is not in the list, findText gives -1 and the combo box shows no
  // selection.
  cmb_projects->setCurrentIndex(cmb_projects->findText(Q(current)));
  // Set by hand because the blocked itemChanged handler cannot do it; all new items start
  // unticked.
  btn_deleteProject->setEnabled(false);
  ShowInfo(current);
}

void Tfrm_openProject::ShowInfo(const std::string& reference) {
  // An empty reference leaves the details shown before in place.
  if (reference.empty()) return;
  // The index name comes from the open project's settings, even when another project is being
  // shown.
  const std::string index = Project() ? Project()->settings->DEFAULINDEXNAME : "index.html";
  const ProjectInfo info = ReadProjectInfo(reference, index);
  label_template->setText(Q(info.templateText));
  ShowScreenshot(info.templateName, info.styleName);
  SetAddress(lab_projectUrl, info.url);
  SetAddress(lab_offlineurl, info.offlineUrl);
  // An unreadable notes file shows an empty box and stays as it is until the user saves.
  notesFile_ = info.notesFile;
  LoadRichTextFile(*re_projectnotes->document(), notesFile_);
  // Loading may itself have raised modificationChanged and shown the button.
  btn_savechanges->hide();
}

// Without a file name the picture stays as it is. A file that cannot be read is replaced by the
// placeholder, and if that fails too the label is cleared.
void Tfrm_openProject::ShowScreenshot(const std::string& templateName, const std::string& styleName) {
  const std::string file = TemplateScreenshotToShow(templateName, styleName);
  if (file.empty()) return;
  QPixmap picture(Q(file));
  if (picture.isNull()) picture.load(Q(TemplateScreenshotPlaceholder()));
  if (picture.isNull()) {
    ima_projectTemplate->clear();
    return;
  }
  // Fits the picture into the label's 180 x 120 without distortion: 800 x 600 is scaled by 0.2 to
  // 160 x 120.
  ima_projectTemplate->setPixmap(
      picture.scaled(ima_projectTemplate->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Tfrm_openProject::SetAddress(QLabel* label, const std::string& text) {
  const QString address = Q(LabelAddress(text));
  // The label takes rich text, so the text is escaped; an ampersand or angle bracket in it would
  // otherwise be read as HTML.
  const QString shown = Q(text).toHtmlEscaped();
  // An empty address gives plain text without a link. Both values go into one arg() call on
  // purpose: with chained calls, a "%2F" inside the address would be taken for the marker %2 and
  // filled with the shown text.
  label->setText(address.isEmpty() ? shown : QString("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), shown));
}

void Tfrm_openProject::SaveNotes() {
  // No file is known until ShowInfo has run with a project.
  if (notesFile_.empty()) return;
  try {
    SaveRichTextFile(*re_projectnotes->document(), notesFile_);
    // Clearing the flag hides the save button through modificationChanged. When saving throws,
    // this is skipped, so the button stays and the user can try again.
    re_projectnotes->document()->setModified(false);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
  }
}

void Tfrm_openProject::SwitchTo(const std::string& reference) {
  if (reference.empty()) {
    ShowMessage("Current project is not defined!");
    return;
  }
  std::string name = reference, folder;
  // Both arguments carry results: name goes in as the reference and comes out as the bare name,
  // with the parent folder in folder.
  SplitProjectPath(name, folder);
  const std::string currentName = Project() ? Project()->name : "";
  const std::string currentFolder = Project() ? ParentFolderOf(Project()->folder) : ProjectsFolder();
  // Name and folder must both match, since projects in different folders may share a name.
  if (name == currentName && folder == currentFolder) return;
  SetProjectStage(kStageSwitching);
  // The current project is passed along as the one to go back to if the new one does not open.
  const int code = OpenProjectOrRevert(folder, name, currentFolder, currentName);
  if (code != kOpenOk) {
    ShowOpenError(code);
    // The combo box still shows the entry the user picked, so it is set back to the project that
    // is really open.
    cmb_projects->setCurrentIndex(cmb_projects->findText(Q(CurrentReference())));
    return;
  }
  // A project outside the projects folder is added to the stored list if the combo box lacks it.
  // This has to come before Refresh, which rebuilds the widgets from that list.
  if (folder != ProjectsFolder() && cmb_projects->findText(Q(reference)) < 0) AddToProjectList(reference);
  Refresh();
}

// Asks for each ticked project separately, and a refusal or a "no" moves on to the next one. The
// list widget itself is left alone until the closing Refresh, so the indexes stay valid during the
// loop.
void Tfrm_openProject::DeleteMarked() {
  for (int i = chlb_projects->count() - 1; i >= 0; --i) {
    const QListWidgetItem* item = chlb_projects->item(i);
    if (item->checkState() != Qt::Checked) continue;
    const std::string reference = item->text().toStdString();
    if (!AskYesNo("Delete Project [" + reference + "]?")) continue;
    // Looked up while the project still exists, because its folder may be gone after
    // DeleteProject.
    const std::string backups = ProjectBackupFolderOf(reference);
    const std::string refused = DeleteProject(reference);
    if (!refused.empty()) {
      ShowMessage(refused, kIconWarning);
      continue;
    }
    // Backups are offered for deletion only after the project itself was deleted, and only if
    // their folder exists.
    if (IsFolder(backups) && AskYesNo("Delete Backups for this project: \r\n[" + backups + "]?"))
      DeleteProjectBackups(backups);
  }
  Refresh();
}

// Lists the folders beside the project, so an external project's new name is checked against its
// own neighbours and not against the projects folder.
std::string Tfrm_openProject::UsedNames(const std::string& reference) const {
  return ListSubfolders(ParentFolderOf(ProjectFolderOfReference(reference)), "", "");
}

// Renaming and duplicating share the prompt, the question and the error message; only the final
// call differs. An empty name ends it without a change.
void Tfrm_openProject::RenameSelected(bool duplicate) {
  const QListWidgetItem* item = chlb_projects->currentItem();
  if (!item) return;
  const std::string reference = item->text().toStdString();
  std::string oldName = reference, folder;
  SplitProjectPath(oldName, folder);
  const std::string newName = namePrompter().AskName("New Project Name?", UsedNames(reference), "");
  if (newName.empty()) return;
  const std::string question =
      std::string(duplicate ? "Duplicate Project <" : "Rename Project <") + oldName + "> to <" + newName + ">?";
  if (!AskYesNo(question)) return;
  const std::string refused = duplicate ? DuplicateProject(reference, newName) : RenameProject(reference, newName);
  if (!refused.empty()) ShowMessage(refused, kIconWarning);
  Refresh();
}

void Tfrm_openProject::OpenFromFolder(const std::string& chosen) {
  const std::string folder = IncludeTrailingSlash(ToSlashPath(chosen));
  // A folder counts as a project only if a table file is found in it.
  if (FindTableFile(folder).empty()) {
    ShowMessage("Project Directory is not valid");
    return;
  }
  const std::string parent = ParentFolderOf(folder);
  // The trailing slash is cut first, so that the last part of the path is the project's name.
  const std::string name = FileNameOf(ExcludeTrailingSlash(folder));
  // A project chosen from inside the projects folder is reduced to its bare name, so it matches
  // its existing entry instead of being added a second time as a path.
  SwitchTo(parent == ProjectsFolder() ? name : ExcludeTrailingSlash(folder));
}

void Tfrm_openProject::CreateFromBackup(const std::string& zipFile) {
  // The new project goes into the projects folder, so the names there are the ones already taken.
  const std::string name = namePrompter().AskName("New Project Name?", ListSubfolders(ProjectsFolder(), "", ""), "");
  if (name.empty()) return;
  const std::string refused = CreateProjectFromBackup(zipFile, name);
  if (!refused.empty()) {
    ShowMessage(refused, kIconWarning);
    return;
  }
  Refresh();
  // Searches by the folder name derived from the typed name, since the list shows folder names and
  // the two may differ.
  const QList<QListWidgetItem*> found = chlb_projects->findItems(Q(ProjectFolderNameOf(name)), Qt::MatchExactly);
  if (!found.isEmpty()) {
    // Refresh's signal blockers are gone by now, so this selection also shows the new project's
    // details. The project is not opened.
    chlb_projects->setCurrentItem(found.first());
    ShowMessage("Project with name " + name + " added in list of available projects");
  }
}

}  // namespace vlm
