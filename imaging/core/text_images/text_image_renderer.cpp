/*
 * Turns a text image request into a picture file, either by the layered path or by the one here,
 * which draws at a multiple of the final size and scales down to smooth the letters. The settings
 * text is parsed first, then the width is worked out, since it sizes the canvas and may change
 * both the rectangle and the request's settings. Background, shadows, blur and letters follow in
 * that order. In PNG mode with a background picture, RenderOnPng takes over and writes the file
 * itself. ReadRequestSettings, BackgroundBitmap and WriteTextImage serve both paths.
 */
#include "imaging/core/text_images/text_image_renderer.h"

#include <QPainter>
#include <mutex>
#include <optional>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/effects/blur_effects.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/picture_limits.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_crop.h"
#include "imaging/core/pictures/png_geometry.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_drawing.h"
#include "imaging/core/text_images/text_image_background.h"
#include "imaging/core/text_images/text_image_layered.h"
#include "site/core/build/build_progress.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

// The width of the image (and, for the automatic width, the settings'
// IMAGEWIDTH and RECTRIGHT set to the measured right edge).
int ImageWidth(TextImageRequest& request, TWebImageIni& s, const std::string& text, bool& singleLine) {
  if (s.autoWidth) {
    // A fixed width returns before any measuring, so the rectangle and the request's settings stay
    // as they were.
    if (s.autoWidthFixedWidth >= 1) return s.autoWidthFixedWidth;
    QRect measured;
    if (s.wordBreak && text.find_first_of("\r\n") != std::string::npos) {
      measured = MeasureTextLines(s, text);
      s.rectTop = 0;
      // Text with line breaks sets the image height too: a measured bottom of 47 gives 48. The
      // caller keeps the earlier height in firstHeight for this reason.
      s.rectBottom = s.imageHeight = measured.bottom() + 1;
    } else {
      measured = MeasureText(s, text, singleLine);
    }
    const int right = measured.right() + 1, left = measured.left();
    // Room for effects beyond the letters: shadow extent 2, quick blur 3 and 4 for smoothed text
    // that is not bold make 9. With a right edge of 80, left alignment then returns 91. IMAGEWIDTH
    // gets the plain 80, and centred text does without the extras.
    const int extras = (s.shadowI ? s.shadowExtentI : 0) + (s.quickBlur ? s.quickBlurValue : 0) +
                       (s.blur ? s.blurValue : 0) + (s.antial ? (s.font.bold ? 2 : 4) : 0);
    s.rectRight = right;
    request.settings = SetKeyLineValue(request.settings, "IMAGEWIDTH", std::to_string(right));
    return s.fontAlignment == 0 || s.fontAlignment == 1 ? extras + right + 2 : right + left;
  }
  if (singleLine && s.vAlign != 3) {
    const int single = MeasureText(s, text, true).width();
    const int wrapped = MeasureText(s, text, false).height();
    // A single line wider than its rectangle is wrapped instead. Clearing singleLine tells the
    // caller to draw it that way, and the rectangle is fitted to the wrapped height.
    if (single > s.rectRight - s.rectLeft) {
      singleLine = false;
      if (s.vAlign == 0) {
        // An image 60 high with 40 of wrapped text gives top 10 and bottom 50; text taller than
        // the image starts at 0.
        s.rectTop = std::max(0, (s.imageHeight - wrapped) / 2);
        s.rectBottom = s.rectTop + wrapped;
      } else if (s.vAlign == 1) {
        s.rectBottom = s.rectTop + wrapped;
      } else if (s.vAlign == 2) {
        // Bottom alignment keeps the lower edge if the text fits above it: bottom 50 and height 40
        // give top 10. With bottom 30 the edge moves down to 40 and the top is 0.
        if (s.rectBottom - wrapped < 0) s.rectBottom = wrapped;
        s.rectTop = std::max(0, s.rectBottom - wrapped);
      }
    }
  }
  return s.imageWidth;
}

}  // namespace

RequestSettings ReadRequestSettings(const TextImageRequest& request) {
  RequestSettings read{request.text, TWebImageIni(request.charset), std::nullopt};
  // The search is case sensitive and looks at the first settings only, so the second text is not
  // affected.
  if (request.settings.find("DISABLETEXT TRUE") != std::string::npos) read.text.clear();
  read.first.LoadFromText(request.settings);
  if (!request.settings2.empty()) {
    read.second.emplace(request.charset);
    read.second->LoadFromText(request.settings2);
  }
  return read;
}

Picture BackgroundBitmap(const TWebImageIni& s, const BackgroundFile& file, int width, int height) {
  const Picture picture = FlattenToBitmap(LoadPicture(file.path()));
  if (s.states >= 1) {
    // USE_STATE counts from 1, so state 3 with height 30 starts 60 rows down. useState is 0 when
    // STATES is 1, which the maximum turns into the first band. The crop is IMAGEWIDTH wide, not
    // the width passed in; the supersampled path scales it afterwards.
    const int band = std::max(s.useState, 1);
    return CropPng(picture, 0, s.imageWidth, height, (band - 1) * height, 0);
  }
  if (!s.tiled) return picture;
  Picture tiled = NewBitmap(width, height);
  QPainter painter(&tiled.image);
  // A width of 250 over a picture 100 wide draws copies at 0, 100 and 200; the painter clips what
  // runs past the edge.
  for (int k = 0; k <= width / picture.width(); ++k) painter.drawImage(k * picture.width(), 0, picture.image);
  return tiled;
}

namespace {

bool ThreeStateTemplateButton() {
  const TProject* project = Project();
  return project && project->settings->WEBTEMPLATE_ART_V3 && !project->settings->BTN_HTML.empty();
}

// PngMode: the text straight onto the PNG background, glued between its
// side pictures or, for a blank background made here, turned into text of
// the remembered colour with alpha.
void RenderOnPng(const TextImageRequest& request, const TWebImageIni& s, const std::string& text,
                 const BackgroundFile& file, int width, int firstHeight, std::optional<TColor> textColour) {
  Picture png = LoadPicture(file.path());
  AddAlpha(png);
  // A narrower background is stretched to the text's width, a wider one is cut. Its height stays
  // its own, except that stretching for a three-state template button uses the settings' height
  // from before measuring.
  if (png.width() < width)
    StretchPng(png, width, ThreeStateTemplateButton() ? firstHeight : png.height());
  else if (png.width() > width)
    png = CropPng(png, 0, width, png.height(), 0, 0);
  // The PNG is not supersampled, so the text is drawn at its own size.
  DrawTextOn(png, s, text, 1, request.singleLine, request.frameText);
  const SidePictures sides = LoadSidePictures(file);
  if (!sides.left.isEmpty() || !sides.right.isEmpty()) {
    // Sides 10 and 12 wide around a middle of 100 make 122, with the middle at 10 and the right
    // side at 110. The height is the middle picture's.
    Picture glued = NewRgbaPng(sides.left.width() + png.width() + sides.right.width(), png.height());
    OverlayPngInPlace(glued, sides.left, QPoint(0, 0));
    OverlayPngInPlace(glued, png, QPoint(sides.left.width(), 0));
    OverlayPngInPlace(glued, sides.right, QPoint(sides.left.width() + png.width(), 0));
    png = glued;
  } else if (textColour) {
    KeyColorToAlpha(png, *textColour);
  }
  // Written as PNG whatever the output's extension is.
  SavePicture(png, request.outputFile, PictureFormat::kPng);
}

}  // namespace

void WriteTextImage(const TextImageRequest& request, const Picture& picture, const TWebImageIni& s, int jpegQuality) {
  // Lower case makes ".GIF" count as ".gif"; an unknown or missing extension ends up as JPEG.
  const std::string extension = LowerAscii(ExtractFileExt(request.outputFile));
  const PictureFormat format = extension == ".gif"   ? (s.gif16 ? PictureFormat::kGif16 : PictureFormat::kGif)
                               : extension == ".png" ? PictureFormat::kPng
                                                     : PictureFormat::kJpeg;
  SavePicture(picture, request.outputFile, format, jpegQuality);
}

namespace {

bool MakeSupersampledTextImage(TextImageRequest& request) {
  RequestSettings read = ReadRequestSettings(request);
  const std::string& text = read.text;
  TWebImageIni& s = read.first;
  std::optional<TWebImageIni>& second = read.second;
  // Level 3 gives a factor of 4, so an image of 200 × 30 is drawn at 800 × 120. Without smoothing
  // the factor is 1.
  const int m = s.antial ? s.b32AaLevel + 1 : 1;
  const int firstHeight = s.imageHeight;
  bool singleLine = request.singleLine;
  int width = ImageWidth(request, s, text, singleLine);
  // An unset size falls back to the rectangle's right and bottom edges.
  if (width < 1) width = s.rectRight;
  if (s.imageHeight < 1) s.imageHeight = s.rectBottom;
  const int height = s.imageHeight;
  if (width < 1 || height < 1) throw PictureError(request.outputFile, "text image has no size");
  // A huge IMAGEWIDTH, or a font size times the supersampling factor.
  CheckPictureSize(std::int64_t{width} * m, std::int64_t{height} * m, request.outputFile, "text image");

  std::optional<BackgroundFile> background;
  if (s.backImageOn && !s.backImagePath.empty()) {
    background = FindBackground(s.backImagePath, request.templateFolder, request.userFolder);
    if (!background) {
      const std::optional<BackgroundFile> home =
          BackgroundHome(s.backImagePath, request.templateFolder, request.userFolder);
      if (!request.pngMode || !home) return false;
      // The blank picture has to be on disk before drawing, because RenderOnPng loads its
      // background from the path.
      SavePicture(NewRgbaPng(width, height), home->path(), PictureFormat::kPng);
      // The colour is remembered before the font turns black; RenderOnPng hands it to
      // KeyColorToAlpha once the text is drawn.
      const TColor textColour = s.font.color;
      s.font.color = clBlack;
      RenderOnPng(request, s, text, *home, width, firstHeight, textColour);
      return true;
    }
    if (request.pngMode) {
      RenderOnPng(request, s, text, *background, width, firstHeight, std::nullopt);
      return true;
    }
  }

  Picture canvas;
  if (background) {
    canvas = BackgroundBitmap(s, *background, width, height);
  } else {
    canvas = NewBitmap(width, height);
    if (!s.backImageOn) canvas.image.fill(PixelOfColor(s.backColor));
  }
  ScaleBitmapTo(canvas, m * width, m * height);
  // A second text without smoothing on a background picture waits until the canvas is back at its
  // final size, and is then drawn at factor 1, so the scaling does not soften it.
  const bool secondLate = second && !second->antial && background;
  if (s.shadowI) DrawTextShadow(canvas, s, text, m, singleLine, request.frameText);
  if (second && second->shadowI && (second->antial || !background))
    DrawTextShadow(canvas, *second, request.text2, m, request.singleLine2, request.frameText);
  // Comes after the shadows and before the letters, so only what lies beneath the text is blurred.
  if (!background && s.quickBlur) SplitBlurClamped(canvas, s.quickBlurValue);
  if (!request.noText) DrawTextOn(canvas, s, text, m, singleLine, request.frameText);
  if (second && !secondLate) DrawTextOn(canvas, *second, request.text2, m, request.singleLine2, request.frameText);
  ScaleBitmapTo(canvas, width, height);
  if (secondLate) {
    if (second->shadowI) DrawTextShadow(canvas, *second, request.text2, 1, request.singleLine2, request.frameText);
    DrawTextOn(canvas, *second, request.text2, 1, request.singleLine2, request.frameText);
  }
  if (background) {
    const SidePictures sides = LoadSidePictures(*background);
    canvas = GlueSideBySide({&sides.left, &canvas, &sides.right});
  }
  WriteTextImage(request, canvas, s, 100);
  return true;
}

}  // namespace

void MakeTextImage(TextImageRequest& request) {
  // One font system, one drawing at a time.
  static std::mutex drawing;
  // Held until the function returns, the progress display included, and released on a throw. The
  // mutex is not recursive, so nothing called from here may call MakeTextImage again.
  const std::lock_guard<std::mutex> lock(drawing);
  // The path is chosen by searching the raw text, before any parsing; the parsed use32 member
  // plays no part.
  const bool written = request.settings.find("USE32 TRUE") != std::string::npos ? MakeLayeredTextImage(request)
                                                                                : MakeSupersampledTextImage(request);
  if (written && request.showProgress) ShowProcessingImage(request.outputFile);
}

}  // namespace vlm
