// The settings dialog's online editor and administration tools: the editor
// choice with its options and skins, the administrator's picture and the
// link to the online administration.
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "publishing/gui/settings/settings_binding.h"
#include "shell/core/editor_commands/tinymce_install.h"
#include "shell/core/editor_commands/tinymce_user_install.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// Acts at once: the type goes straight into WebIni() and not into model_, so Cancel does not take
// it back.
void ProjectSettingsDialog::ChooseEditor(const QString& choice) {
  TWebIni& settings = *WebIni();
  // Any choice other than TINY_MCE and NONE counts as LIVE.
  std::string type = choice == "TINY_MCE" ? "TINY" : choice == "NONE" ? "NONE" : "LIVE";
  if (type == settings.EDITOR_TYPE) return;
  if (type == "TINY") {
    // The result decides the stored type: 3 gives TINY, any other positive number TINY4, and zero
    // or less means nothing was installed. With TINY4 stored, choosing TINY_MCE gets past the
    // check above, since "TINY" differs from "TINY4", and so runs the installer again.
    const int installed =
        InstallTinyMceForUser([this](const std::string& title) { return SelectZipFile(this, title); });
    if (installed <= 0) {
      type = "INNOVA";
      Field<QComboBox>("editorChoice")->setCurrentText("INNOVA LIVE");
    } else {
      type = installed == 3 ? "TINY" : "TINY4";
    }
  }
  // The type may have changed since the first comparison. If TINY4 was stored and was installed
  // again, both are equal here and the editor folder is left alone.
  if (type != settings.EDITOR_TYPE) {
    DeleteFolder(settings.ProjectFolder() + "web/innovaeditor/", true, true);
    settings.EDITOR_TYPE = type;
  }
  ShowEditorOptions(type);
}

// Returns quietly when no archive is chosen; otherwise the installer's message is shown, whatever
// the outcome.
void ProjectSettingsDialog::InstallEditorLanguages() {
  const std::string archive = SelectZipFile(this, "Where is tinymce language packs zip?");
  if (archive.empty()) return;
  std::string message;
  InstallTinyMceLanguages({.programFolder = ProgramFolder(), .projectFolder = WebIni()->ProjectFolder()}, archive,
                          message);
  Ask(message, kButtonOk, 64);
}

// Shows the options that belong to the stored type, not to the name in the combo box: TINY and
// TINY4 share the language button, skins are for TINY4 alone, and NONE hides them all.
void ProjectSettingsDialog::ShowEditorOptions(const std::string& type) {
  Field<QPushButton>("btnEditorLanguages")->setVisible(type == "TINY" || type == "TINY4");
  for (const char* name : {"editorSkin", "compactEditor"}) ShowSettingsRow(Field<QWidget>(name), type == "TINY4");
  for (const char* name : {"flickr", "bootstrap", "flickrId"}) ShowSettingsRow(Field<QWidget>(name), type == "LIVE");
}

void ProjectSettingsDialog::ShowAvatar() {
  const TWebIni& settings = *WebIni();
  const std::string picture = settings.ProjectFolder() + "web/" + settings.CA_AVATAR;
  auto* shown = Field<QLabel>("avatarPicture");
  // An empty setting must be ruled out first, as the path would then name just the web folder. The
  // picture is fitted into 64 by 64 with its proportions kept, so 200 by 100 is shown as 64 by 32.
  if (!settings.CA_AVATAR.empty() && IsFile(picture))
    shown->setPixmap(QPixmap(QString::fromStdString(picture)).scaled(64, 64, Qt::KeepAspectRatio));
  else
    shown->setText("Avatar");
}

void ProjectSettingsDialog::ChooseAvatar() {
  TWebIni& settings = *WebIni();
  const QString chosen = SelectPictureFile(this, QString::fromStdString(settings.LAST_SINGLEIMAGESFOLDER));
  if (chosen.isEmpty()) return;
  const std::string file = chosen.toStdString();
  // Remembered before the picture is processed, so the next selection starts in this folder even
  // if a later step fails.
  settings.LAST_SINGLEIMAGESFOLDER = FileFolderOf(file);
  const std::string scaled = imageFactoryServices().ScaleAndCropImage(file, 0, 0, 0, 0, false);
  if (scaled.empty()) return;
  // The result's own name: a PNG saved as JPEG is a ".jpg".
  const std::string name = FileNameOf(scaled);
  const std::string target = settings.ProjectFolder() + "web/vlm_data/" + name;
  EnsureFileFolder(target);
  if (!CopyFileOver(scaled, target)) {
    ShowMessage("Cannot copy the picture to " + target + ".", kIconError);
    return;
  }
  // The scaled picture is deleted only after the copy succeeded, and the setting changes last, so
  // a failed copy leaves the previous avatar in place.
  DeleteFiles(scaled);
  // Stored relative to the web folder, as ShowAvatar puts "web/" in front of it.
  settings.CA_AVATAR = "vlm_data/" + name;
  ShowAvatar();
}

// The combo boxes use activated, which reports the user's choice only; filling or setting them
// from code installs and unpacks nothing.
void ProjectSettingsDialog::ConnectEditorTools() {
  connect(Field<QComboBox>("editorChoice"), &QComboBox::activated, this,
          [this] { ChooseEditor(Field<QComboBox>("editorChoice")->currentText()); });
  connect(Field<QComboBox>("editorSkin"), &QComboBox::activated, this, [this] {
    const std::string skin = Field<QComboBox>("editorSkin")->currentText().toStdString();
    const std::string zip = ProgramFolder() + "webtemplates/___shared/tiny_mce/skins/" + skin;
    // The list was read when the dialog loaded, so the archive is looked for again before it is
    // unpacked into the project.
    if (IsFile(zip)) UnzipAll(true, zip, WebIni()->ProjectFolder() + "web/tiny_mce/skins/", "Unpacking tiny skin");
  });
  connect(Field<QPushButton>("btnEditorLanguages"), &QPushButton::clicked, this, [this] { InstallEditorLanguages(); });
  connect(Field<QPushButton>("btnAvatar"), &QPushButton::clicked, this, [this] { ChooseAvatar(); });
  connect(Field<QPushButton>("btnOpenAdmin"), &QPushButton::clicked, this, [] {
    if (Project()) Project()->OpenAdminOnServer(true);
  });
}

}  // namespace vlm
