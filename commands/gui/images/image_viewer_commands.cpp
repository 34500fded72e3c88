/*
 * Reopens an image viewer's pictures in the images wizard and connects the viewer's sound track to
 * the Flash properties dialog. The tag string is the shared state: ShowImageViewerControls
 * installs callbacks that work on the caller's tag, and EditImageViewer writes a changed one both
 * to the editor's current item and back to the caller. The controls returned when the dialog is
 * set up must be kept until OK, because StoreImageViewerTracks finds the database through them.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/images/image_viewer_commands.h"

#include <QApplication>

#include "commands/core/images/image_viewer_audio.h"
#include "commands/core/images/images_plugin.h"
#include "commands/core/images/picture_links.h"
#include "commands/gui/media/media_page.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/gui/dialogs/file_dialogs.h"
#include "imaging/core/images/images_settings.h"
#include "properties/core/media/image_viewer_params.h"
#include "properties/gui/media/flash_movie_dialog.h"
#include "properties/gui/media/viewer_audio_panel.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The chosen files arrive as one comma-separated string, and an empty answer yields no names. A
// file that cannot be copied is reported and left out, while the others still go in.
std::vector<std::string> ChooseViewerAudio(const std::string& projectFolder) {
  const QString chosen = SelectFile(QString(), DialogOwner(), "Add Audio ", "Flash Audio(*.mp3)|*.mp3|", true);
  std::vector<std::string> names;
  for (const QString& file : chosen.split(',', Qt::SkipEmptyParts)) {
    const std::string name = AddImageViewerAudio(projectFolder, file.toStdString());
    if (name.empty())
      ShowMessage("The file could not be copied beside the pictures: " + file.toStdString(), kIconError);
    else
      names.push_back(name);
  }
  return names;
}

}  // namespace

std::string EditImageViewer(editor::IEditor& editor, const std::string& tag) {
  TWebIni* settings = WebIni();
  if (!settings) return {};
  const int id = props::ViewerDatabaseNumber(tag);
  if (id < 1) {
    ShowMessage("This image viewer names no picture database.", kIconWarning);
    return {};
  }
  ImagesPluginCall call;
  // Cut out first and decoded afterwards: an encoded "&" inside the settings would otherwise end
  // the value too early.
  const std::string stored = UrlDecode(ExtractBetween(tag, "&rs=", "&"));
  if (stored.find("<rs>") != std::string::npos) {
    ParseResizeSettings(stored, call.rs);
  } else {
    call.rs.Mode = kImagesViewer;
    call.rs.UseCaptions = true;
  }
  call.rs.EditExisting = true;
  call.slideshowId = id;
  call.pageFolder = MediaPageFolder();
  call.startFolder = settings->LAST_IMAGESFOLDER.empty() ? "none" : settings->LAST_IMAGESFOLDER;
  TImagesPlugin plugin(settings->ProjectFolder(), settings);
  // An empty result leaves before the tag is touched, and the callers read the empty string as
  // "nothing changed".
  if (plugin.Execute(editor, call).empty()) return {};
  // The pictures and database are new; the object keeps its size and number.
  const std::string changed = richdoc::SetObjectParam(tag, "rs", EscapeTagText(plugin.ResizeSettingsText()));
  editor.SetCurrentItemTag(richdoc::ParamsToItemTag(changed, "&"));
  return changed;
}

ImageViewerControls ShowImageViewerControls(props::TFlashMovieDialog& dialog, editor::IEditor& editor, std::string& tag,
                                            const TWebIni& settings) {
  const props::ViewerKind kind = props::ViewerKindOf(tag);
  ImageViewerControls controls;
  // Other kinds keep an empty database name, so they show no tracks and StoreImageViewerTracks
  // does nothing for them.
  if (kind == props::ViewerKind::ImageViewer) {
    const std::string pageFolder = MediaPageFolder();
    controls.database = ImageViewerDatabaseFile(settings.ProjectFolder(), pageFolder, tag);
    controls.pageInFolder = !pageFolder.empty();
  }
  dialog.ShowViewer(kind,
                    controls.database.empty() ? std::vector<std::string>() : ReadImageViewerTracks(controls.database));
  // Editor and tag are held by reference and must outlive the use of this callback; the project
  // folder below is copied instead.
  dialog.editContents = [&editor, &tag] {
    if (const std::string changed = EditImageViewer(editor, tag); !changed.empty()) tag = changed;
  };
  const std::string project = settings.ProjectFolder();
  dialog.panel_zivuziriv->addAudio = [project] { return ChooseViewerAudio(project); };
  dialog.panel_zivuziriv->deleteAudio = [project](const std::string& name) { DeleteImageViewerAudio(project, name); };
  return controls;
}

void StoreImageViewerTracks(const ImageViewerControls& controls, const props::TFlashMovieDialog& dialog) {
  if (controls.database.empty()) return;
  try {
    WriteImageViewerTracks(controls.database, dialog.panel_zivuziriv->Tracks(), controls.pageInFolder);
  } catch (const FileError& error) {
    ShowMessage(error.what(), kIconError);
  }
}

}  // namespace vlm
