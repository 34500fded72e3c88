/*
 * Picks MP3 files for an audio-list player and edits the player object at the caret. EditAudioList
 * gives ChooseAudioFiles to the properties dialog as its file picker, then turns the changed
 * parameters back into the item's tag.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/media/audio_list_commands.h"

#include <QApplication>

#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "properties/gui/media/audio_list_dialog.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

std::vector<std::string> ChooseAudioFiles() {
  TWebIni* settings = WebIni();
  const std::string start = settings && IsFolder(settings->FLASHDIR) ? settings->FLASHDIR : std::string();
  const QString chosen =
      SelectFile(QString::fromStdString(start), DialogOwner(), "Open [Select multiple files using CTRL,SHIFT buttons]",
                 "Audio files(*.mp3)|*.mp3", true);
  std::vector<std::string> files;
  // SelectFile returns the chosen names in one comma-separated string; a cancelled choice gives an
  // empty list and leaves FLASHDIR alone.
  for (const QString& file : chosen.split(',', Qt::SkipEmptyParts)) files.push_back(file.toStdString());
  if (settings && !files.empty()) settings->FLASHDIR = FileFolderOf(files.front());
  return files;
}

void EditAudioList(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  Dataset& pages = dm().tabWeb;
  // Empty when no page is active, which makes the folder web/mp3/ itself.
  const std::string pageFolder = pages.Active() && !pages.IsEmpty() ? GetPageFolder(pages, false) : std::string();
  props::Tfrm_flash_audio_prop dialog(DialogOwner());
  dialog.chooseFiles = [](bool) { return ChooseAudioFiles(); };
  dialog.LoadParameters(tag, settings->ProjectFolder() + "web/" + pageFolder + "mp3/", false);
  if (dialog.exec() != QDialog::Accepted) return;
  std::string params = tag;
  dialog.StoreParameters(params);
  // Unchanged parameters end here, so OK without an edit adds no undo step.
  if (params == tag) return;
  editor::UndoGroupGuard step(editor, "audio list");
  editor.SetCurrentItemTag(richdoc::ParamsToItemTag(params, "&"));
}

}  // namespace vlm
