// Resampling pictures to a size (a smooth filter), optionally centred on a canvas.
#pragma once
#include "imaging/core/pictures/picture.h"

namespace vlm {

// The picture as an opaque bitmap: drawn onto white when it has alpha.
Picture FlattenToBitmap(const Picture& picture);

// The picture flattened and resampled to Width × Height. When CanvasWidth is
// above 0 the result is centred instead on a new CanvasWidth × CanvasHeight
// bitmap of CanvasColor, at (CanvasWidth/2 − Width/2, CanvasHeight/2 − Height/2).
void ScaleGraphic(Picture& picture, int width, int height, int canvasWidth = 0, int canvasHeight = 0,
                  TColor canvasColor = clWhite);
// Resamples in place to Width × Height; sizes below 1 leave it as it is.
void ScaleBitmapTo(Picture& bitmap, int width, int height);

}  // namespace vlm
