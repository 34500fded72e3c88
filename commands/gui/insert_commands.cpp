// The page content inserts of the command layer: pictures chosen from
// files, special characters and placeholder paragraphs.
#include <QApplication>

#include "commands/core/images/images_plugin.h"
#include "commands/core/inserts/object_inserts.h"
#include "commands/gui/editor_commands.h"
#include "commands/gui/media/flash_audio_commands.h"
#include "commands/gui/media/flash_movie_commands.h"
#include "commands/gui/media/html5_media_commands.h"
#include "commands/gui/media/media_page.h"
#include "commands/gui/media/player_commands.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "imaging/core/images/image_selection_list.h"
#include "foundation/core/files/paths/program_folder.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// Asks for picture files, writes them as the selection list and runs the images plugin on them.
// Without settings or a chosen file it returns silently. If the list can't be written, the error
// is shown and the plugin isn't run.
void EditorCommands::InsertImages(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string project = settings->ProjectFolder();
  const std::vector<std::string> files = pictureChooser().SelectPictureFiles(settings->LAST_SINGLEIMAGESFOLDER);
  if (files.empty()) return;
  // Remembered before the list is written, so the next chooser starts in this folder even if the
  // write below fails.
  settings->LAST_SINGLEIMAGESFOLDER = FileFolderOf(files.front());
  // The chosen files are the selection the dialogs start from: one picture
  // opens Scale & Crop, several the images wizard with them ticked.
  try {
    WriteImageSelectionList(project, files);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
    return;
  }
  ImagesPluginCall call;
  call.fileName = files.front();
  // Ctrl asks for Scale & Crop on the first picture even when several were chosen.
  call.multiFiles = files.size() > 1 && !QApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
  // The whole choice is passed whatever multiFiles says: three files with Ctrl held give
  // multiFiles false, fileName the first, and still three entries here.
  call.files = files;
  call.rs.UseOriginalMain = true;
  call.pageFolder = MediaPageFolder();
  call.editorWidth = pageViewPort().EditorWidth();
  TImagesPlugin(project, settings).Execute(editor, call);
}

// Starts the plugin without asking for files: the mode, the folder to start in and the preset take
// the place of a selection, so fileName and files stay unset.
void EditorCommands::InsertImagesWizard(editor::IEditor& editor, int mode, int presetIndex,
                                        const std::string& presetName) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  ImagesPluginCall call;
  call.mode = mode;
  // With no folder remembered the plugin is given the word "none", not an empty string.
  call.startFolder = settings->LAST_IMAGESFOLDER.empty() ? "none" : settings->LAST_IMAGESFOLDER;
  call.rs.UseCaptions = true;
  call.rs.PresetIndex = presetIndex;
  call.rs.PresetName = presetName;
  call.pageFolder = MediaPageFolder();
  call.editorWidth = pageViewPort().EditorWidth();
  TImagesPlugin(settings->ProjectFolder(), settings).Execute(editor, call);
}

void EditorCommands::InsertSpecialCharacter(editor::IEditor& editor, int code) {
  // The vlm:: prefix is needed: the member has the same name and parameters, so an unqualified
  // call would find the member and recurse without end.
  vlm::InsertSpecialCharacter(editor, code);
}

// These forwarders qualify their calls for the same reason as InsertSpecialCharacter.
void EditorCommands::EmbedMedia(editor::IEditor& editor) { vlm::EmbedMedia(editor); }
void EditorCommands::InsertMediaPlayer(editor::IEditor& editor) { vlm::InsertMediaPlayer(editor); }
void EditorCommands::InsertFlashMovie(editor::IEditor& editor) { vlm::InsertFlashMovie(editor); }
void EditorCommands::InsertFlashAudio(editor::IEditor& editor) { vlm::InsertFlashAudio(editor); }
void EditorCommands::InsertFlashAudioList(editor::IEditor& editor) { vlm::InsertFlashAudioList(editor); }

void EditorCommands::InsertLoremIpsum(editor::IEditor& editor) {
  // The path is joined without a separator, so ProgramFolder() has to end in one.
  vlm::InsertLoremIpsum(editor, ProgramFolder() + "plugins/ipsum.txt");
}

}  // namespace vlm
