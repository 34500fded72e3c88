// How the text factory draws its text layer: the text at (5, 5) over its
// shadow copies, the shadow softened once when blurred, on a transparent
// picture of the layer's size.
#pragma once
#include <QImage>
#include <QString>

#include "foundation/core/colours/colours.h"

namespace vlm {

struct TextLayerLook {
  QString text;
  QString fontName;
  int size = 20;
  bool bold = false, italic = false, underline = false;
  TColor colour = clWhite;
  TColor shadowColour = clBlack;
  int shadowWidth = 0;
  bool blurred = false;
};

QImage PaintTextLayer(const TextLayerLook& look, int width, int height);

}  // namespace vlm
