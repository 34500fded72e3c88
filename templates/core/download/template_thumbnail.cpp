/*
 * Chooses the picture file that stands for a template style. It looks for a screenshot, sorts out
 * small files that are not pictures, prefers the user's own screenshot, and otherwise scales the
 * found one into a file in the store folder. Exceptions on the way end in the placeholder picture.
 */
#include "templates/core/download/template_thumbnail.h"

#include <exception>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_file.h"
#include "site/core/project/create/style_looks.h"
#include "site/core/project/manage/project_info_view.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

constexpr std::int64_t kLargestErrorPage = 1000;
constexpr int kThumbnailWidth = 135, kThumbnailHeight = 80;

}  // namespace

std::string TemplateThumbnailFile(const std::string& styleFolder) {
  std::string ext;
  // The order decides when several exist: ".jpg" wins over ".jpeg", and that over ".gif".
  for (const char* candidate : {".jpg", ".jpeg", ".gif"})
    if (IsFile(styleFolder + "screenshot" + candidate)) {
      ext = candidate;
      break;
    }
  if (ext.empty()) return ShippedStylePicture(styleFolder);
  const std::string screenshot = styleFolder + "screenshot" + ext;
  try {
    if (FileSizeOf(screenshot) <= kLargestErrorPage) {
      // "JFIF" is the identifier near the start of common JPEG files; a small file without it is
      // deleted.
      if (PosText("JFIF", LoadBinaryFile(screenshot)) > 0) return screenshot;
      DeleteFiles(screenshot);
      return TemplateScreenshotPlaceholder();
    }
    // The user's file is looked for with the extension of the screenshot found, so beside a
    // screenshot.jpg a user_screenshot.gif is not considered.
    if (IsFile(styleFolder + "user_screenshot" + ext)) return styleFolder + "user_screenshot" + ext;
    Picture picture = LoadPicture(screenshot);
    ScaleGraphic(picture, kThumbnailWidth, kThumbnailHeight);
    // One file serves all styles: the next call that scales a picture overwrites it.
    const std::string thumbnail = TemplateStoreFolder() + "template.jpg";
    SavePicture(picture, thumbnail, PictureFormat::kJpeg);
    return thumbnail;
  } catch (const std::exception&) {
    return TemplateScreenshotPlaceholder();
  }
}

}  // namespace vlm
