// Parts of the text image renderer shared by its two paths, and the layered
// path ("USE32 TRUE"): text and shadow drawn once, at their own size, with
// the alpha values of the settings, at the rectangle's top-left corner.
#pragma once
#include <optional>
#include <string>

#include "imaging/core/pictures/picture.h"
#include "imaging/core/text_images/text_image_background.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "imaging/core/text_images/text_image_settings.h"

namespace vlm {

// The request's settings read: the first text (emptied by the literal
// "DISABLETEXT TRUE") with its settings, and the second text's when given.
struct RequestSettings {
  std::string text;
  TWebImageIni first;
  std::optional<TWebImageIni> second;
};
RequestSettings ReadRequestSettings(const TextImageRequest& request);

// The background as a bitmap of width × height: repeated across when TILED,
// or the state band USE_STATE of a strip of STATES bands.
Picture BackgroundBitmap(const TWebImageIni& settings, const BackgroundFile& file, int width, int height);
// By the output's extension: ".gif" (16 colours with Gif16), ".png", else JPEG at the quality.
void WriteTextImage(const TextImageRequest& request, const Picture& picture, const TWebImageIni& settings,
                    int jpegQuality);

// False when nothing was written (a missing background).
bool MakeLayeredTextImage(TextImageRequest& request);

}  // namespace vlm
