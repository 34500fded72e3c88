/*
 * Fills a paragraph's rectangle with its colour and then tiles the CSS picture over it, loading
 * that picture into the caller's ParagraphBackground once and dropping it when the CSS has no url.
 */
#include "content/gui/backgrounds/paragraph_background_painter.h"

#include "content/core/backgrounds/paragraph_background.h"
#include "content/gui/backgrounds/background_painting.h"
#include "foundation/core/colours/qt_color.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {

void PaintParagraphBackground(QPainter& painter, ParagraphBackground& background, const QRect& rect,
                              std::string_view css, const std::string& projectFolder, bool inColour) {
  // The fill reaches one pixel past rect to the right and below: a 44 by 19 rect fills 45 by 20.
  if (background.colour != clNone && inColour) painter.fillRect(rect.adjusted(0, 0, 1, 1), ToQColor(background.colour));
  if (css.find("url(") == std::string_view::npos) {
    background.picture = QImage();
    return;
  }
  // A missing file or a PictureError leaves the picture null, so the next paint tries again.
  if (background.picture.isNull()) {
    const std::string file = ParagraphBackgroundPicture(css, projectFolder);
    if (!file.empty() && PathExists(file)) {
      try {
        background.picture = LoadPicture(file).image;
      } catch (const PictureError&) {
        background.picture = QImage();
      }
    }
  }
  if (!background.picture.isNull()) TileBackgroundPicture(painter, css, rect, background.picture);
}

}  // namespace vlm
