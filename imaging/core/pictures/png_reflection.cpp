/*
 * Draws a picture above its own faded mirror image and saves the result as PNG. The trimmed
 * picture is kept as the original and then flipped, so the top rows cropped for the reflection are
 * the original's bottom rows. Both are laid on one transparent canvas.
 */
#include "imaging/core/pictures/png_reflection.h"

#include <cmath>

#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_crop.h"
#include "imaging/core/pictures/png_geometry.h"

namespace vlm {

void MakeReflection(const std::string& source, const std::string& target, const ReflectionStyle& style) {
  Picture picture = LoadPicture(source);
  // Taken before trimming, because keepHeight asks for the untrimmed height.
  const int sourceHeight = picture.height();
  TrimPng(picture, style.keepHeight);
  const Picture original = picture;

  const int height = static_cast<int>(std::lrint(picture.height() * style.heightPercent / 100.0));
  FlipPngVertical(picture);
  Picture reflection = CropPng(picture, 0, picture.width(), height, 0, 0);
  FadePngAlpha(reflection, style.opacity);

  Picture canvas =
      NewTransparentPng(original.width(), style.keepHeight ? sourceHeight : original.height() + reflection.height());
  OverlayPngInPlace(canvas, original, QPoint(0, 0));
  if (style.offset < 1) {
    OverlayPngInPlace(canvas, reflection, QPoint(0, original.height() + style.offset));
  } else {
    // The gap becomes empty rows on top of a helper picture: offset 5 and 60 reflection rows give
    // 65 rows.
    Picture shifted = NewTransparentPng(reflection.width(), style.offset + reflection.height());
    OverlayPngInPlace(shifted, reflection, QPoint(0, style.offset));
    OverlayPngInPlace(canvas, shifted, QPoint(0, original.height()));
  }
  SavePicture(canvas, target, PictureFormat::kPng);
}

}  // namespace vlm
