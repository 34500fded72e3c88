/*
 * Chooses the scale box from the first source offering a size of at least 1, then decides whether
 * the picture is fitted into it at once, leaving the measuring to CalcFitSize.
 */
#include "imaging/core/factory/factory_box.h"

#include "foundation/core/text/numbers/fit_size.h"

namespace vlm {

FactoryBox DecideFactoryBox(int pictureWidth, int pictureHeight, int maxWidth, int maxHeight, int cropWidth,
                            int cropHeight, int storedWidth, int storedHeight) {
  FactoryBox box;
  // Each side is chosen separately: crop width 200 without a crop height, under a maximum height
  // of 600, gives 200 × 600.
  box.width = cropWidth >= 1 ? cropWidth : maxWidth >= 1 ? maxWidth : storedWidth;
  box.height = cropHeight >= 1 ? cropHeight : maxHeight >= 1 ? maxHeight : storedHeight;
  const bool cropped = cropWidth > 0 || cropHeight > 0;
  const bool exact = pictureWidth == maxWidth && pictureHeight == maxHeight;
  box.fitNow = cropped || (maxWidth >= 1 && maxHeight >= 1 && !exact);
  box.fittedWidth = pictureWidth;
  box.fittedHeight = pictureHeight;
  if (box.fitNow)
    CalcFitSize(pictureWidth, pictureHeight, box.width, box.height, box.fittedWidth, box.fittedHeight, kFitInside,
                false);
  return box;
}

}  // namespace vlm
