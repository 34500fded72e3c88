/*
 * Draws a text image in one pass at its final size. The text rectangle is placed first, then the
 * canvas is filled or taken from the background, the shadow and letters go on top, and the side
 * pictures are glued on last. PlaceText has to come before the drawing, because it moves the
 * rectangle that DrawLayer uses and yields the canvas width. It also writes the new value into the
 * request's settings text, so the caller sees the change.
 */
#include "imaging/core/text_images/text_image_layered.h"

#include <QPainter>
#include <optional>

#include "imaging/core/effects/bitmap_rotate.h"
#include "imaging/core/effects/blur_effects.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_limits.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_drawing.h"

namespace vlm {
namespace {

// Automatic width: the measured right edge becomes RECTRIGHT and IMAGEWIDTH.
// Fixed width: the text is drawn from the rectangle's left edge, so that edge
// moves by the free width (right alignment) or half of it (centred).
int PlaceText(TWebImageIni& s, std::string& settingsText, const std::string& text) {
  const QRect measured = MeasureText(s, text, true);
  if (s.autoWidth) {
    // QRect::right() is left + width - 1, so the 1 makes the edge exclusive: left 3 and width 78
    // give 80, then 81.
    const int right = measured.right() + 1;
    s.rectRight = right;
    settingsText = SetKeyLineValue(settingsText, "IMAGEWIDTH", std::to_string(right));
    // With right 81 and left 3, left or right alignment gives 83, while centred text repeats its
    // left margin on the right and gives 84.
    return s.fontAlignment == 0 || s.fontAlignment == 1 ? right + 2 : right + measured.left();
  }
  // A rectangle from 10 to 110 with text 60 wide leaves 40 free: right alignment starts at 50,
  // centred at 30. Text wider than the rectangle makes this negative and moves the edge left.
  const int free = (s.rectRight - s.rectLeft) - measured.width();
  if (s.fontAlignment == 1)
    s.rectLeft += free;
  else if (s.fontAlignment != 0)
    s.rectLeft += free / 2;
  settingsText = SetKeyLineValue(settingsText, "RECTLEFT", std::to_string(s.rectLeft));
  return s.imageWidth;
}

// Runs between shadow and letters, so the letters of the same layer stay sharp.
void SoftenShadow(Picture& canvas, const TWebImageIni& s) {
  if (!s.quickBlur) return;
  if (!s.backImageOn) {
    SplitBlurClamped(canvas, s.quickBlurValue);
    return;
  }
  // On a background only the text's own area is softened.
  Picture area = CopyBitmapRegion(canvas, {s.rectLeft, s.rectTop, s.rectRight - 1, s.rectBottom - 1});
  if (area.isEmpty()) return;
  SplitBlurClamped(area, s.quickBlurValue);
  QPainter painter(&canvas.image);
  // Source mode replaces the pixels, alpha included; the default mode would blend half-transparent
  // softened pixels with the sharp shadow below them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(std::max(s.rectLeft, 0), std::max(s.rectTop, 0), area.image);
}

// The settings come by value, so the changes made here for drawing do not reach the caller's
// object.
void DrawLayer(Picture& canvas, TWebImageIni s, const std::string& text, const TextImageRequest& request,
               bool singleLine) {
  s.fontAlignment = 0;  // placed by PlaceText already
  if (s.shadowI) {
    s.blur = false;
    DrawTextShadow(canvas, s, text, 1, singleLine, request.frameText, s.textShadowTransparency);
    SoftenShadow(canvas, s);
  }
  DrawTextOn(canvas, s, text, 1, singleLine, request.frameText, s.textTransparancy);
}

}  // namespace

bool MakeLayeredTextImage(TextImageRequest& request) {
  RequestSettings read = ReadRequestSettings(request);
  const std::string& text = read.text;
  TWebImageIni& s = read.first;
  std::optional<TWebImageIni>& second = read.second;
  int width = PlaceText(s, request.settings, text);
  // Both texts share one canvas, so the wider one decides its width; the height comes from the
  // first settings alone.
  if (second) width = std::max(width, PlaceText(*second, request.settings2, request.text2));
  const int height = s.imageHeight;
  if (width < 1 || height < 1) throw PictureError(request.outputFile, "text image has no size");
  CheckPictureSize(width, height, request.outputFile, "text image");

  Picture canvas;
  std::optional<BackgroundFile> background;
  if (s.backImageOn && !s.backImagePath.empty()) {
    background = FindBackground(s.backImagePath, request.templateFolder, request.userFolder);
    if (!background) return false;
    TWebImageIni plain = s;
    // Zero states turn off the band crop in BackgroundBitmap, so the whole picture is used.
    plain.states = 0;
    canvas = BackgroundBitmap(plain, *background, width, height);
  } else {
    canvas = NewBitmap(width, height);
    canvas.image.fill(PixelOfColor(s.backColor));
  }
  // An untiled background arrives at its own size and is stretched here.
  if (canvas.width() != width || canvas.height() != height) ScaleBitmapTo(canvas, width, height);
  AddAlpha(canvas);
  if (!request.noText || s.shadowI) {
    TWebImageIni first = s;
    // Alpha 0 hides the letters while DrawLayer still draws their shadow.
    if (request.noText) first.textTransparancy = 0;
    DrawLayer(canvas, first, text, request, request.singleLine);
  }
  if (second) DrawLayer(canvas, *second, request.text2, request, request.singleLine2);
  if (background) {
    const SidePictures sides = LoadSidePictures(*background);
    canvas = GlueSideBySide({&sides.left, &canvas, &sides.right});
  }
  WriteTextImage(request, canvas, s, 90);
  return true;
}

}  // namespace vlm
