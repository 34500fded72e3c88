/*
 * Inserts audio players into the page: one MP3 with a chosen player, or several with a chosen skin
 * for the audio list. Both commands follow the same path: stop if there are no settings or the
 * editor is read-only, ask for files and player or skin in one dialog, remember the folder, then
 * hand over to the insert function.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/media/flash_audio_commands.h"

#include <QApplication>

#include "commands/core/inserts/flash_audio_insert.h"
#include "commands/gui/media/flash_open_dialog.h"
#include "commands/gui/media/media_page.h"
#include "editor/core/api/editor.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void InsertFlashAudio(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  if (!settings || editor.readOnly()) return;
  const std::string program = ProgramFolder();
  TOpenFlash_Dialog chooser(DialogOwner(), TOpenFlash_Dialog::kPlayers, program + "plugins/");
  chooser.setWindowTitle("Insert Flash Audio");
  // Only MP3: the page plays the file in an audio element, which plays no movie.
  chooser.setNameFilter(FileDialogFilter("Audio files(*.mp3)|*.mp3"));
  chooser.setFileMode(QFileDialog::ExistingFile);
  // A folder that no longer exists is not set, so the dialog keeps its own starting place.
  if (IsFolder(settings->FLASHDIR)) chooser.setDirectory(QString::fromStdString(settings->FLASHDIR));
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  // OK can be pressed with a file selected but no player to choose. Returning here leaves both the
  // page and FLASHDIR as they were.
  if (chooser.Chosen.empty()) {
    ShowMessage("No audio player is installed in the program's plugins folder.", kIconError);
    return;
  }
  const std::string file = chooser.selectedFiles().front().toStdString();
  settings->FLASHDIR = FileFolderOf(file);
  InsertFlashAudioObject(editor, *settings, program, file, chooser.Chosen);
}

void InsertFlashAudioList(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  if (!settings || editor.readOnly()) return;
  const std::string program = ProgramFolder();
  TOpenFlash_Dialog chooser(DialogOwner(), TOpenFlash_Dialog::kSkins, program + "plugins/");
  chooser.setWindowTitle("Open [Select multiple files using CTRL,SHIFT buttons]");
  chooser.setNameFilter(FileDialogFilter("Audio files(*.mp3)|*.mp3"));
  chooser.setFileMode(QFileDialog::ExistingFiles);
  if (IsFolder(settings->FLASHDIR)) chooser.setDirectory(QString::fromStdString(settings->FLASHDIR));
  // The check for an empty selection also makes files.front() below valid.
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  if (chooser.Chosen.empty()) {
    ShowMessage("No skin of the audio list is installed in the program's plugins folder.", kIconError);
    return;
  }
  std::vector<std::string> files;
  for (const QString& file : chooser.selectedFiles()) files.push_back(file.toStdString());
  // One folder is enough to remember, since the first file stands for the whole selection.
  settings->FLASHDIR = FileFolderOf(files.front());
  InsertAudioListObject(editor, *settings, program, files, chooser.Chosen,
                        settings->ProjectFolder() + "web/" + MediaPageFolder());
}

}  // namespace vlm
