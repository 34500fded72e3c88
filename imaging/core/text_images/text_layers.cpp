/*
 * Turns written text images into layers with alpha, and builds a shadow layer by drawing the
 * request again without its letters and laying the finished text over it.
 */
#include "imaging/core/text_images/text_layers.h"

#include "foundation/core/files/paths/paths.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/text_images/key_lines.h"

namespace vlm {

Picture ColouredTextLayer(const std::string& file, TColor colour) {
  Picture layer = LoadPicture(file);
  AddAlpha(layer);
  KeyColorToAlpha(layer, colour);
  return layer;
}

Picture UnderlayShadow(const TextImageRequest& drawn, const Picture& layer, TColor shadowColour) {
  TextImageRequest shadow = drawn;
  shadow.settings = SetOrAddKeyLine(SetOrAddKeyLine(drawn.settings, "SHADOWI", "TRUE"), "SHADOWCOLORI", "0");
  // "title.png" becomes "shtitle.png", so the shadow does not overwrite the text's own picture.
  shadow.outputFile = FileFolderOf(drawn.outputFile) + "sh" + FileNameOf(drawn.outputFile);
  shadow.noText = true;
  MakeTextImage(shadow);
  Picture shadowLayer = ColouredTextLayer(shadow.outputFile, shadowColour);
  // The shadow is the lower picture, so the text covers it.
  DrawPngOverPng(shadowLayer, layer);
  return shadowLayer;
}

}  // namespace vlm
