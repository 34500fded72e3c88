/*
 * Brings a picture into the project for the mini HTML editor. PickEditorPicture asks the user for
 * a file, has the image factory prepare it and passes the result to PlaceEditorPicture, which
 * scales or copies it into the web folder and then copies the placed file to the temporary
 * pictures. An empty name means failure or cancelling all the way through.
 */
#include "properties/core/html_editors/editor_picture.h"

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_geometry.h"
#include "properties/core/html_editors/editor_page.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_ports.h"
#include "site/core/settings/web_ini.h"

namespace vlm::props {
namespace {

// Scales the picture into target: a PNG keeps its alpha; where that fails,
// and for other formats, the picture is drawn on white.
bool WriteScaledEditorPicture(const std::string& source, const std::string& target, int width, int height) {
  try {
    Picture picture = LoadPicture(source);
    if (FormatForExtension(target) == PictureFormat::kPng && ResizePng(picture, width, height)) {
      SavePicture(picture, target, PictureFormat::kPng);
      return true;
    }
    Picture bitmap = FlattenToBitmap(picture);
    ScaleGraphic(bitmap, width, height);
    return SavePictureByExtension(target, bitmap, 90) || std::filesystem::exists(target);
  } catch (const PictureError&) {
    // Only picture errors become false here; others, such as those of std::filesystem, pass on to
    // the caller.
    return false;
  }
}

}  // namespace

std::string PlaceEditorPicture(const std::string& prepared, const std::string& projectFolder, int limit) {
  const std::string name = std::filesystem::path(prepared).filename().string();
  if (!IsSingleEntryName(name) || !std::filesystem::is_regular_file(prepared)) return {};
  // The folder is joined without a separator, so projectFolder has to end with one.
  const std::string target = projectFolder + "web/extimages/" + name;
  int width = 0, height = 0;
  bool placed = false;
  // A picture whose size cannot be read is not scaled but copied as it is, like one that already
  // fits.
  if (ReadPictureSize(prepared, width, height) &&
      EditorPictureNeedsScaling(ExtractFileExt(name), width, height, limit)) {
    int newWidth = 0, newHeight = 0;
    CalcFitSize(width, height, limit, limit, newWidth, newHeight, kFitInside, false);
    std::filesystem::create_directories(projectFolder + "web/extimages");
    // A fitted size of 0 on either side counts as failure, and nothing is written.
    placed = newWidth > 0 && newHeight > 0 && WriteScaledEditorPicture(prepared, target, newWidth, newHeight);
  } else {
    placed = CopyFileTo(prepared, target);
  }
  if (!placed) return {};
  // A failed second copy leaves the page's picture in place.
  CopyFileTo(target, projectFolder + "tempimages/extimages/" + name);
  // Only the file name is returned, without a folder.
  return name;
}

std::string PickEditorPicture(int width, int height, int limit) {
  TWebIni* settings = WebIni();
  if (!settings) return {};
  const std::string chosen = pictureChooser().SelectPictureFile(settings->LAST_SINGLEIMAGESFOLDER);
  if (chosen.empty()) return {};
  // parent_path drops the closing slash, so it is added again. The folder is remembered before the
  // picture is prepared, so it follows the choice even if the later steps fail.
  settings->LAST_SINGLEIMAGESFOLDER = std::filesystem::path(chosen).parent_path().string() + "/";
  const std::string produced = imageFactoryServices().ScaleAndCropImage(chosen, width, height, 0, 0, false);
  // The first field of the factory's result is taken as the prepared file; if that field is empty,
  // the whole result is used.
  const std::string prepared = GetField(produced, 1).empty() ? produced : GetField(produced, 1);
  if (prepared.empty()) return {};
  return PlaceEditorPicture(prepared, settings->ProjectFolder(), limit);
}

}  // namespace vlm::props
