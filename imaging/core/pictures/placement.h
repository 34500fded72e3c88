// Placing a picture at one of nine positions of an area (watermarks, logos).
#pragma once
#include <string>

#include "imaging/core/pictures/picture.h"

namespace vlm {

// Top-left corner of a PictureWidth × PictureHeight picture in a Width ×
// Height area, 10 pixels from the edges: positions 0–8 run left to right and
// top to bottom (0 top left, 4 centre, 8 bottom right). Any other position
// leaves X and Y as they were. A picture that would end past the right or
// bottom edge is moved back to end there.
void GetPlacement(int position, int width, int height, int& x, int& y, int pictureHeight, int pictureWidth);

// Draws the picture file onto Bitmap at the position; position 9 tiles it
// over the whole bitmap. A missing file draws nothing; an unreadable one
// throws PictureError.
void DrawPngAt(Picture& bitmap, const std::string& fileName, int position);

}  // namespace vlm
