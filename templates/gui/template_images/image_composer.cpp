/*
 * Builds the picture the form shows by laying the user's picture over a base, which is the merge
 * file when it loads and the template picture otherwise. PNG templates take the alpha blend. The
 * others are drawn over directly or blended through the map. Nothing is kept between calls.
 */
#include "templates/gui/template_images/image_composer.h"

#include <QPainter>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/effects/blend_masked.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_composite.h"

namespace vlm {
namespace {

Picture Base(const ImageComposition& how) {
  if (!how.mergeFile.empty() && IsFile(how.mergeFile)) {
    Picture merged = LoadPicture(how.mergeFile);
    if (!merged.isEmpty()) return merged;
  }
  return how.source;
}

Picture DrawnOver(Picture base, const Picture& over, int x, int y) {
  QPainter painter(&base.image);
  painter.drawImage(x, y, over.image);
  return base;
}

}  // namespace

Picture ComposeEditableImage(const ImageComposition& how) {
  Picture user = LoadPicture(how.userFile);
  // Without a user picture or a source the bare source comes back, even when a merge file exists.
  if (user.isEmpty() || how.source.isEmpty()) return how.source;
  const bool pngFile = LowerAscii(ExtractFileExt(how.userFile)) == ".png";
  if (how.format == ".png") {
    Picture base = Base(how);
    AddAlpha(base);
    if (!(pngFile && how.pngTransparency) || !user.hasAlpha()) AddAlpha(user);
    BlendPngMasked(base, user, how.mask,
                   {.ignoreMask = !how.mask_,
                    .useOverAlpha = how.pngTransparency,
                    .softMask = how.softMask,
                    .rowOffset = -how.y,
                    .colOffset = -how.x});
    return base;
  }
  // Transparency wins over the map here: a PNG is drawn whole and mask_ is not looked at.
  if (how.pngTransparency && pngFile) return DrawnOver(Base(how), user, how.x, how.y);
  if (how.mask_) return BlendBitmapMasked(Base(how), user, how.mask, -how.x, -how.y, how.softMask);
  return DrawnOver(Base(how), user, how.x, how.y);
}

}  // namespace vlm
