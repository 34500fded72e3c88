/*
 * Builds the options form in code and carries values between its widgets and the settings through
 * a short-lived AppOptionsModel. FormShow fills the widgets from the settings; OK collects them
 * into a new model and closes the dialog only if saving worked, while Cancel just rejects. The
 * folder buttons change only the text of their edits, but applying the backup folder to all
 * projects acts at once, without waiting for OK. The settings are held by reference and must
 * outlive the dialog.
 */
#include "site/gui/dialogs/app_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "site/core/dialogs/app_options_model.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/settings/vlm_ini.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// Stacks the hint, the edit and a row of buttons in a titled group. The new edit comes back
// through the reference parameter, so the caller can name it only after the call. The buttons
// arrive without a parent and belong to the group from here on.
QGroupBox* FolderGroup(QWidget* parent, const char* name, const char* caption, const char* hint, QLineEdit*& edit,
                       std::initializer_list<QPushButton*> buttons) {
  auto* group = Named(new QGroupBox(caption, parent), name);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(new QLabel(hint, group));
  edit = new QLineEdit(group);
  layout->addWidget(edit);
  auto* row = new QHBoxLayout;
  for (QPushButton* button : buttons) {
    button->setParent(group);
    row->addWidget(button);
  }
  layout->addLayout(row);
  return group;
}

// Escape on the OK button cancels, as it does anywhere else in the dialog.
class EscapeCancels : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      // The cast is unchecked, so this filter must be created with a QDialog as its parent.
      static_cast<QDialog*>(parent())->reject();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

TVl_Settings_frm::TVl_Settings_frm(TVLMIni& settings, QWidget* parent)
    : TfrmDefaultDialog(parent), settings_(settings) {
  setObjectName("Vl_Settings_frm");
  setWindowTitle("Application Options");
  resize(560, 440);
  auto* layout = new QVBoxLayout(panelMain);
  auto* global = Named(new QGroupBox("GLOBAL SETTINGS", panelMain), "GroupBox5");
  auto* checks = new QVBoxLayout(global);
  // Each row holds the address of a member pointer, then the object name and the caption. The loop
  // stores the new box through that address; a member without a row would stay uninitialised and
  // LoadSettings would use a wild pointer.
  const std::pair<QCheckBox**, std::pair<const char*, const char*>> boxes[] = {
      {&chb_selectprojectonstart, {"chb_selectprojectonstart", "Select Project on Start"}},
      {&chb_enableObjectHints, {"chb_enableObjectHints", "Enable Object Hints"}},
      {&chb_autoupdate, {"chb_autoupdate", "Auto-Update"}},
      {&chb_uploadlogging, {"chb_uploadlogging", "Advanced Upload Log"}},
      {&chb_disableexternallinks,
       {"chb_disableexternallinks", "Disable external links/images in browse mode to save resources"}},
      {&chb_doubleclicktableproperties,
       {"chb_doubleclicktableproperties", "Double click on table to open Table properties"}}};
  for (const auto& [box, text] : boxes) {
    *box = Named(new QCheckBox(text.second, global), text.first);
    checks->addWidget(*box);
  }
  chb_uploadlogging->setToolTip("Only enable this option if asked by support.");
  layout->addWidget(global);

  btn_backupdir = Named(new QPushButton("Change Default Backup Folder"), "btn_backupdir");
  AdvGlowButton2 = Named(new QPushButton("Apply to all projects"), "AdvGlowButton2");
  layout->addWidget(FolderGroup(panelMain, "GroupBox1", "DEFAULT BACKUP FOLDER",
                                "(leave empty to use Vellomar/backup Folder)", ed_defaultbackupdir,
                                {btn_backupdir, AdvGlowButton2}));
  ed_defaultbackupdir->setObjectName("ed_defaultbackupdir");
  AdvGlowButton1 = Named(new QPushButton("Change Default Projects Folder"), "AdvGlowButton1");
  layout->addWidget(FolderGroup(panelMain, "GroupBox2", "DEFAULT PROJECTS FOLDER",
                                "(leave empty to use Vellomar/data Folder)", ed_defaultprojectdir, {AdvGlowButton1}));
  ed_defaultprojectdir->setObjectName("ed_defaultprojectdir");

  connect(btn_backupdir, &QPushButton::clicked, this, [this] {
    const QString folder = SelectFolder(this, "Select Default Backup Folder", ed_defaultbackupdir->text());
    // An empty answer means no folder was chosen and leaves the edit as it was.
    if (!folder.isEmpty())
      ed_defaultbackupdir->setText(QString::fromStdString(IncludeTrailingSlash(folder.toStdString())));
  });
  connect(AdvGlowButton1, &QPushButton::clicked, this, [this] {
    const QString folder = SelectFolder(this, "Select Default project Folder", ed_defaultprojectdir->text());
    // Returning here also skips the restart message, as nothing has changed.
    if (folder.isEmpty()) return;
    ed_defaultprojectdir->setText(QString::fromStdString(IncludeTrailingSlash(folder.toStdString())));
    ShowMessage("Please restart to apply changes!");
  });
  connect(AdvGlowButton2, &QPushButton::clicked, this, &TVl_Settings_frm::ApplyToAllProjects);
  // The dialog as parent serves twice: it owns the filter, and it is the object the filter
  // rejects.
  btn_Ok->installEventFilter(new EscapeCancels(this));
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    if (SaveSettings()) accept();
  });
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpButton(*PanelButtons, 1362139007LL);
}

// The widgets get their values here, not in the constructor. Code that uses the dialog without
// showing it has to call LoadSettings before SaveSettings, or the empty edits and unticked boxes
// would be saved.
void TVl_Settings_frm::FormShow() {
  TfrmDefaultDialog::FormShow();
  LoadSettings();
}

void TVl_Settings_frm::LoadSettings() {
  AppOptionsModel model;
  model.Load(settings_);
  chb_selectprojectonstart->setChecked(model.selectProjectOnStart);
  chb_enableObjectHints->setChecked(model.objectHints);
  chb_autoupdate->setChecked(model.autoUpdate);
  chb_uploadlogging->setChecked(model.uploadLogging);
  chb_disableexternallinks->setChecked(model.disableExternalLinks);
  chb_doubleclicktableproperties->setChecked(model.tableProperties);
  ed_defaultbackupdir->setText(QString::fromStdString(model.backupFolder));
  ed_defaultprojectdir->setText(QString::fromStdString(model.projectsFolder));
}

bool TVl_Settings_frm::SaveSettings() {
  // The model is filled from the widgets alone and not loaded first. An option added to it needs a
  // line here as well as in LoadSettings, otherwise Save would receive its default value.
  AppOptionsModel model;
  model.selectProjectOnStart = chb_selectprojectonstart->isChecked();
  model.objectHints = chb_enableObjectHints->isChecked();
  model.autoUpdate = chb_autoupdate->isChecked();
  model.uploadLogging = chb_uploadlogging->isChecked();
  model.disableExternalLinks = chb_disableexternallinks->isChecked();
  model.tableProperties = chb_doubleclicktableproperties->isChecked();
  model.backupFolder = ed_defaultbackupdir->text().toStdString();
  model.projectsFolder = ed_defaultprojectdir->text().toStdString();
  return model.Save(settings_);
}

void TVl_Settings_frm::ApplyToAllProjects() {
  // Takes the text now in the edit, whether or not it has been saved as the default, and passes an
  // empty text on unchanged.
  const int count = ApplyBackupDirToAllProjects(ed_defaultbackupdir->text().toStdString());
  ShowMessage(std::to_string(count) + " projects updated.");
}

void ShowApplicationOptions(QWidget* parent) {
  TVLMIni* settings = VlmIni();
  // Without settings nothing happens at all: the special-page panel stays open too.
  if (!settings) return;
  mainWindowPort().CloseSpecialPageSettings();
  TVl_Settings_frm dialog(*settings, parent);
  dialog.exec();
}

}  // namespace vlm
