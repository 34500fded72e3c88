/*
 * Turns a list of source pictures into files in a temp folder and one text line per stored source.
 * ProduceImages loads a source once and passes it to ProduceStep for the thumbnail, the pop-up or
 * both; each result is saved under a fixed work name. StoreFactoryOutput is then told which of
 * these, or the source itself, to use, and its text starts the line. The work names are reused
 * from source to source, so storing must come before the next source begins. SVG files skip all
 * pixel work and are only copied.
 */
#include "imaging/core/images/images_production.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/effects/bitmap_rotate.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/factory_image_file.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/frame_settings.h"
#include "imaging/core/factory/watermark_settings.h"
#include "imaging/core/images/resize_settings.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/placement.h"
#include "imaging/core/pictures/png_crop.h"
#include "imaging/core/pictures/png_geometry.h"

namespace vlm {
namespace {

// One produced picture: the thumbnail ("temp_main") or the pop-up ("temp_pop").
struct ProducedStep {
  int boxWidth = 0, boxHeight = 0;
  bool ownSize = false;  // "Use Original Image": no scaling
  bool crop = false;     // auto+crop thumbnails
  ChromaPair effect;
  bool decorate = false;  // frame and shadow
  bool watermark = false;
};

// Scale modes outside the list are treated like kScaleAuto and fit inside the box.
int WizardFitMode(int scaleMode) {
  switch (scaleMode) {
    case kScaleSameWidth: return kFitBoxWidth;
    case kScaleSameHeight: return kFitBoxHeight;
    case kScaleAutoCrop: return kFitInsideOrCover;
    default: return kFitInside;
  }
}

// A size below 1 leaves the picture as it is. Pictures with alpha go through the PNG scalers
// first; when those return false, ScaleGraphic does the work instead.
void ResizeProduced(Picture& picture, int width, int height) {
  if (width < 1 || height < 1 || (width == picture.width() && height == picture.height())) return;
  if (picture.hasAlpha()) {
    // One growing side is enough to choose stretching: 100 x 50 to 80 x 60 counts as growing
    // because of the height.
    const bool grows = width > picture.width() || height > picture.height();
    if (grows ? StretchPng(picture, width, height) : ResizePng(picture, width, height)) return;
  }
  ScaleGraphic(picture, width, height);
}

void CropProducedCentred(Picture& picture, int width, int height) {
  // Nothing is cut when the wanted size covers the picture both ways.
  if (width < 1 || height < 1 || (width >= picture.width() && height >= picture.height())) return;
  const int left = static_cast<int>(std::lround(picture.width() / 2.0 - width / 2.0));
  const int top = static_cast<int>(std::lround(picture.height() / 2.0 - height / 2.0));
  // Right and bottom are inclusive, hence the − 1: cutting 300 pixels down to 200 gives left 150 −
  // 100 = 50 and right 249.
  const PictureRect rect{left, top, left + width - 1, top + height - 1};
  if (picture.hasAlpha()) {
    Picture target = NewBitmap(width, height);
    CopyPngRect(picture, target, rect);
    picture = std::move(target);
  } else {
    picture = CopyBitmapRegion(picture, rect);
  }
}

// Rotation counts quarter turns; 0 and values outside 1 to 3 change nothing. Pictures with alpha
// are turned in place by degrees (2 gives 180.0), the others are replaced by a turned bitmap.
void TurnProduced(Picture& picture, int rotation) {
  if (rotation <= 0 || rotation > 3) return;
  if (picture.hasAlpha()) {
    RotatePng(picture, rotation * 90.0);
    return;
  }
  picture = rotation == 1   ? RotateBitmap90(picture)
            : rotation == 2 ? RotateBitmap180(picture)
                            : RotateBitmap270(picture);
}

void DrawWizardWatermark(Picture& picture, const TIFIni& s, const std::string& tempFolder) {
  const std::string textPng = tempFolder + "watermark_text.png";
  const std::string imagePng = tempFolder + "watermark_image.png";
  MakeWatermarkPngs(textPng, imagePng, s);
  // The image goes on first, so the text lies on top where the two overlap.
  if (s.IF_WATERMARKIMAGEON) DrawPngAt(picture, imagePng, s.IF_WATERMARK_POS);
  if (s.IF_WATERMARKTEXTON) DrawPngAt(picture, textPng, s.IF_WATERMARKTEXT_POS);
}

// The step's picture from the source, saved as WorkName in the temp folder;
// gives its size.
std::pair<int, int> ProduceStep(const Picture& source, const ImageSource& item, const ProducedStep& step, int scaleMode,
                                const TIFIni& s, const std::string& tempFolder, const std::string& workName) {
  // Work goes on in a copy, because ProduceImages uses the same source again for the pop-up.
  Picture picture = source;
  if (!step.ownSize) {
    // Scaling and cropping come before the turn, so for a quarter turn the box sides are swapped:
    // a box 200 wide and 100 high is handled as 100 x 200, and the turned picture then matches the
    // box as asked.
    const bool turned = item.rotation == 1 || item.rotation == 3;
    const int boxW = turned ? step.boxHeight : step.boxWidth;
    const int boxH = turned ? step.boxWidth : step.boxHeight;
    int w = 0, h = 0;
    CalcFitSize(picture.width(), picture.height(), boxW, boxH, w, h, WizardFitMode(scaleMode), step.crop);
    ResizeProduced(picture, w, h);
    if (step.crop) CropProducedCentred(picture, boxW, boxH);
  }
  if (step.effect.u != 0 || step.effect.v != 0) ApplyImageEffect(picture, step.effect.u, step.effect.v);
  const FrameSettings frame = FrameFromSettings(s);
  // The frame is drawn before the turn and rotates with the picture; the shadow is drawn after it,
  // so the rotation does not change the side it falls on. Keep this order.
  if (step.decorate) DrawPictureFrame(picture, frame, 1);
  TurnProduced(picture, item.rotation);
  if (step.decorate) DrawPictureShadow(picture, frame);
  if (step.watermark && s.IF_WATERMARKON) DrawWizardWatermark(picture, s, tempFolder);
  const std::string ext = LowerAscii(ExtractFileExt(item.file));
  const int kind = FactoryKindForFile(item.file);
  const int quality = kind == kFactoryJpeg ? 85 : kind == kFactoryGif ? 8 : 9;
  SaveFactoryImage(picture, kind, ext == ".gif", tempFolder, workName, quality);
  // Measured after all steps, so a quarter turn shows up here as swapped sides.
  return {picture.width(), picture.height()};
}

// The copy takes a free name, with "_" used in making it. "logo.svg" gives "logo.svg||", the bars
// standing for empty fields, and ProduceImages appends the caption, file and link. A failed copy
// gives an empty text, which makes the caller leave the source out.
std::string ProduceSvgLine(const ImageSource& item, const std::string& tempFolder) {
  const std::string target = GetUniqueFileName(tempFolder, FileNameOf(item.file), "_");
  if (!CopyFileTo(item.file, target)) return {};
  return FileNameOf(target) + "||";
}

}  // namespace

// The W values go to the heights and the H values to the widths: MAINIMG_W 150 with MAINIMG_H 200
// means a thumbnail 200 wide and 150 high.
WizardSizes ReadWizardSizes(const TIFIni& settings) {
  WizardSizes sizes;
  sizes.thumbHeight = settings.MAINIMG_W;
  sizes.thumbWidth = settings.MAINIMG_H;
  sizes.popupHeight = settings.POPIMG_W;
  sizes.popupWidth = settings.POPIMG_H;
  return sizes;
}

// Heights are passed before widths, the counterpart of the crossing in ReadWizardSizes; change
// both together or saved sizes come back swapped.
void StoreWizardSizes(TIFIni& settings, const WizardSizes& sizes) {
  settings.StoreSizes(sizes.thumbHeight, sizes.thumbWidth, sizes.popupHeight, sizes.popupWidth);
}

ImagesProductionResult ProduceImages(const ImagesProductionRequest& request, const TIFIni& settings,
                                     Progress* progress) {
  ImagesProductionResult result;
  const int mode = request.mode;
  // At least one of the two flags holds in each mode: only kImagesPictures goes without a pop-up,
  // and the slide-only modes go without a thumbnail.
  const bool makeThumb = mode != kImagesSlideshow1 && mode != kImagesSlideshow3 && mode != kImagesFotorama;
  const bool makePop = mode != kImagesPictures;
  if (progress) progress->Open("", static_cast<int>(request.sources.size()));
  for (const ImageSource& item : request.sources) {
    // Stopping here keeps the lines made so far and still closes the progress below.
    if (progress && progress->Cancelled()) break;
    // Counted before the file check, so a missing source still moves the progress on.
    if (progress) progress->Step(1);
    if (!IsFile(item.file)) continue;
    std::string stored;
    int popH = 0, popW = 0;
    if (LowerAscii(ExtractFileExt(item.file)) == ".svg") {
      stored = ProduceSvgLine(item, request.tempFolder);
    } else {
      Picture source;
      try {
        source = LoadPicture(item.file);
        // A web image wanted in its original form is used directly, so no temp_main is made and
        // its own size feeds the maximum. An original in another format still goes through
        // ProduceStep, only without scaling.
        const bool webMain = mode == kImagesPictures && request.useOriginalMain && IsWebImageFile(item.file);
        if (makeThumb && !webMain) {
          ProducedStep thumb;
          thumb.boxWidth = request.sizes.thumbWidth;
          thumb.boxHeight = request.sizes.thumbHeight;
          thumb.ownSize = mode == kImagesPictures && request.useOriginalMain;
          thumb.crop = !thumb.ownSize && request.scaleMode == kScaleAutoCrop;
          thumb.effect = request.thumbEffect;
          thumb.decorate = true;
          // In the other modes the pop-up carries the watermark and the thumbnail stays without
          // it.
          thumb.watermark = mode == kImagesPictures;
          const auto [w, h] =
              ProduceStep(source, item, thumb, request.scaleMode, settings, request.tempFolder, "temp_main");
          result.thumbMaxWidth = std::max(result.thumbMaxWidth, w);
          result.thumbMaxHeight = std::max(result.thumbMaxHeight, h);
        } else if (webMain) {
          result.thumbMaxWidth = std::max(result.thumbMaxWidth, source.width());
          result.thumbMaxHeight = std::max(result.thumbMaxHeight, source.height());
        }
        if (makePop) {
          const bool webPop = request.useOriginalPopup && IsWebImageFile(item.file);
          if (webPop) {
            popW = source.width();
            popH = source.height();
          } else {
            ProducedStep pop;
            pop.boxWidth = request.sizes.popupWidth;
            pop.boxHeight = request.sizes.popupHeight;
            pop.ownSize = request.useOriginalPopup;
            pop.effect = request.popupEffect;
            pop.decorate = settings.IF_APPLYTOBOTH;
            pop.watermark = true;
            // Pop-ups ignore the chosen scale mode and are never cropped; that choice belongs to
            // the thumbnails.
            std::tie(popW, popH) = ProduceStep(source, item, pop, kScaleAuto, settings, request.tempFolder, "temp_pop");
          }
          // The viewer with original pop-ups keeps these sizes out of the maximum, yet the line
          // still records them for the source.
          if (!(mode == kImagesViewer && request.useOriginalPopup)) {
            result.popupMaxWidth = std::max(result.popupMaxWidth, popW);
            result.popupMaxHeight = std::max(result.popupMaxHeight, popH);
          }
        } else if (request.listOnly) {
          popW = source.width();
          popH = source.height();
        }
      } catch (const PictureError& error) {
        // The try block also covers the producing steps, so a PictureError from either one drops
        // the whole source, even if its thumbnail was already saved.
        ShowMessage(std::string("Cannot open picture (") + error.what() + ")", kIconWarning);
        continue;
      }
      FactoryOutputRequest out;
      out.sameFile = request.listOnly;
      out.baseName = RemoveFileExt(FileNameOf(item.file));
      out.sourceFile = item.file;
      out.tempFolder = request.tempFolder;
      out.mainKind = out.popKind = FactoryKindForFile(item.file);
      out.makePop = makePop;
      out.useSourceMain = mode == kImagesPictures && request.useOriginalMain;
      out.useSourcePop = request.useOriginalPopup;
      // Height comes before width: a pop-up 400 wide and 300 high gives "300|400".
      out.extra = makePop || request.listOnly ? std::to_string(popH) + "|" + std::to_string(popW) : std::string();
      if (!makeThumb) {
        // Slides only: the slide stands as the main picture too.
        out.useSourceMain = out.useSourcePop;
        // When the original web image serves as the slide, no temp_pop was written for this
        // source, so copying could pick up the file of an earlier one.
        if (!out.useSourceMain || !IsWebImageFile(item.file))
          CopyFileOver(request.tempFolder + "temp_pop" + FactoryExtension(out.popKind),
                       request.tempFolder + "temp_main" + FactoryExtension(out.mainKind));
      }
      stored = StoreFactoryOutput(out);
    }
    // Sources that gave nothing get no line, so the result can hold fewer lines than there were
    // sources.
    if (stored.empty()) continue;
    result.lines.push_back(stored + "|" + item.caption + "|" + item.file + "|" + item.link + "|");
  }
  if (progress) progress->Close();
  return result;
}

}  // namespace vlm
