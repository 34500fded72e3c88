/*
 * Inserts a Flash movie at the caret and edits the settings of one already there. Inserting goes
 * from the chooser to the movie's header, then to a copy in web/extdocs/, and last to a parameter
 * string handed to InsertFlashObjectItem. Editing takes the other way: the object's string is read
 * into a dialog, and after OK the dialog's values are stored back into it. Nothing reaches the
 * page before the file is in place or the dialog has been accepted.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/media/flash_movie_commands.h"

#include <QApplication>
#include <algorithm>

#include "commands/gui/images/image_viewer_commands.h"
#include "commands/gui/media/flash_open_dialog.h"
#include "commands/gui/media/player_commands.h"
#include "commands/core/inserts/flash_object_item.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "editor/core/media/swf_header.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "properties/gui/media/flash_movie_dialog.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The picture shown where the movie cannot play, cut to the movie's size in
// the image factory and put into the site's extimages folder under a name
// no other picture there has.
std::string ChooseMoviePicture(TWebIni& settings, int width, int height) {
  // An empty answer leaves before the remembered folder is changed.
  const std::string chosen = pictureChooser().SelectPictureFile(settings.LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return {};
  settings.LAST_SINGLEIMAGESFOLDER = FileFolderOf(chosen);
  // Field 1 of the answer is taken as the path of the cut picture. A negative size is raised to 0
  // first, so -5 is sent as 0.
  const std::string cut = GetField(
      imageFactoryServices().ScaleAndCropImage(chosen, 0, 0, std::max(width, 0), std::max(height, 0), false), 1);
  if (cut.empty()) return {};
  const std::string folder = settings.ProjectFolder() + "web/extimages/";
  EnsureFolder(folder);
  // Spaces become underscores before the free name is looked for, so "my pic.jpg" is asked for as
  // "my_pic.jpg".
  const std::string target = GetUniqueFileName(folder, ReplaceAll(FileNameOf(ToSlashPath(cut)), " ", "_"), "_");
  const bool copied = IsSingleEntryName(FileNameOf(target)) && CopyFileTo(cut, target);
  // The cut picture is only an intermediate file. It goes whether or not the copy worked, so this
  // has to stay after the copy.
  DeleteFiles(cut);
  if (!copied) {
    ShowMessage("The picture could not be copied into the site: " + chosen, kIconError);
    return {};
  }
  // The address climbs one folder, so it resolves from a page folder directly under web/.
  return "../extimages/" + FileNameOf(target);
}

}  // namespace

// The file name is encoded because a raw "&" in it would end the src value early. With "a.swf",
// 320, 240, 8 and 5 the string carries width=320, height=240, Version=8 and id=5; the other
// settings are fixed start values.
std::string FlashMovieTag(const std::string& fileName, int width, int height, int version, int objectId) {
  return "%FLASH&type=FLASH&src=" + PercentEncode(fileName, "._-") + "&width=" + std::to_string(width) +
         "&height=" + std::to_string(height) +
         "&w_pro=FALSE&h_pro=FALSE&quality=high&Version=" + std::to_string(version) +
         "&id=" + std::to_string(objectId) + "&wmode=1&allowFullScreen=FALSE&loop=TRUE&%";
}

void InsertFlashMovie(editor::IEditor& editor) {
  TWebIni* settings = WebIni();
  if (!settings || editor.readOnly()) return;
  // kNone leaves the list of the side panel hidden, as a plain movie needs no player.
  TOpenFlash_Dialog chooser(DialogOwner(), TOpenFlash_Dialog::kNone, ProgramFolder() + "plugins/");
  chooser.setWindowTitle("Insert Flash Object");
  chooser.setNameFilter(FileDialogFilter("Macromedia Flash(*.swf)|*.swf"));
  chooser.setFileMode(QFileDialog::ExistingFile);
  if (IsFolder(settings->FLASHDIR)) chooser.setDirectory(QString::fromStdString(settings->FLASHDIR));
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  const std::string file = chooser.selectedFiles().front().toStdString();
  settings->FLASHDIR = FileFolderOf(file);
  // A file whose header cannot be read ends the insert here, before anything is copied into the
  // site.
  const std::optional<editor::TSwfHeaderInfo> movie = ReadFlashMovie(file);
  if (!movie) return;
  std::string name = FileNameOf(ToSlashPath(file));
  // The ending is written anew, so "Intro.SWF" is stored as "Intro.swf".
  name = RemoveFileExt(name) + ".swf";
  const std::string project = settings->ProjectFolder();
  // A failed copy counts as an error only if no file of that name is there yet; otherwise the
  // object uses the one already in web/extdocs/.
  if (!CopyFileTo(file, project + "web/extdocs/" + name) && !IsFile(project + "web/extdocs/" + name)) {
    ShowMessage("The movie could not be copied into the site: " + file, kIconError);
    return;
  }
  const int version = movie->Version;
  // The size and object number come back as arguments and are used instead of the header's values.
  // The lambda holds name and version by reference, so it is good only while this call runs.
  InsertFlashObjectItem(editor, *settings, movie->Width, movie->Height, [&](int width, int height, int objectId) {
    return FlashMovieTag(name, width, height, version, objectId);
  });
}

void EditFlashMovie(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  props::TFlashMovieDialog dialog(DialogOwner());
  const props::FlashMovieValues loaded = props::ReadFlashMovieTag(tag);
  dialog.Load(loaded);
  dialog.choosePicture = [settings](int width, int height) { return ChooseMoviePicture(*settings, width, height); };
  // The images wizard may give a viewer new resize settings while the dialog is open.
  std::string base = tag;
  // From here on base, not tag, is the string to store into and to compare with.
  const ImageViewerControls viewer = ShowImageViewerControls(dialog, editor, base, *settings);
  if (loaded.player) ShowPlayerControls(dialog, *settings, tag);
  if (dialog.exec() != QDialog::Accepted) return;
  StoreImageViewerTracks(viewer, dialog);
  const props::FlashMovieValues values = dialog.Values();
  const std::string newTag = props::StoreFlashMovieTag(base, values);
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info) return;
  // A percent size or an empty field says nothing in pixels, so the picture in the editor then
  // keeps its present size.
  const bool pixels = !values.percent && !values.width.empty() && !values.height.empty();
  // Leaving before the guard keeps an unchanged object from adding an undo step.
  if (newTag == base) return;
  editor::UndoGroupGuard step(editor, "Flash properties");
  info->tag = richdoc::ParamsToItemTag(newTag, "&");
  if (pixels) {
    // The present size is the fallback for text that is no number.
    info->width = ParseInt(values.width, info->width);
    info->height = ParseInt(values.height, info->height);
  }
  editor.SetCurrentPictureInfo(*info);
}

}  // namespace vlm
