/*
 * Loads, scales, crops, edits and encodes one picture, which stays in memory while work files
 * carry its other states. Scaling reads state.currentFile afresh, so repeated scaling starts from
 * the same pixels until an edit is saved; an edit changes the picture in memory and SaveEdited
 * makes temp.bmp the current file. The file if_temp.bmp serves both as the Undo state and as the
 * base of the lightness slider, so an edit writes it before touching the picture. Open comes first
 * because later steps rely on the file names it sets, and Finish comes last to settle the result
 * file.
 */
#include "imaging/core/factory/factory_work.h"

#include <cmath>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/effects/bitmap_rotate.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/effects/tone_effects.h"
#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/factory_image_file.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_geometry.h"

namespace vlm {
namespace {

bool HasExtension(const std::string& file, const char* extension) {
  return LowerAscii(ExtractFileExt(file)) == extension;
}

}  // namespace

FactoryWork::FactoryWork(std::string tempFolder) : tempFolder_(std::move(tempFolder)) {}

// The names go over as one list with "|" after each. The result file is not in it, as it has to
// outlive this object.
FactoryWork::~FactoryWork() { DeleteFiles(TempFile("if_temp_pop.bmp") + "|" + TempFile("if_temp.bmp") + "|"); }

int FactoryWork::OutputQuality() const { return state.outputKind == kFactoryJpeg ? 80 : 8; }

std::string FactoryWork::OutputFile() const { return TempFile("temp_main" + FactoryExtension(state.outputKind)); }

bool FactoryWork::CurrentIsGif() const { return HasExtension(state.currentFile, ".gif"); }

void FactoryWork::Open(const std::string& sourceFile) {
  state.sourceFile = state.currentFile = sourceFile;
  picture = LoadPicture(sourceFile);
  NormalizeTo24Bit();
  // The size is read after the picture was made opaque, so it describes what is in memory.
  curWidth = picture.width();
  curHeight = picture.height();
}

void FactoryWork::NormalizeTo24Bit() {
  picture = FlattenToBitmap(picture);
  try {
    SavePicture(picture, TempFile("if_temp.bmp"), PictureFormat::kBmp);
  } catch (const PictureError&) {
    // The work bitmap is a convenience for Undo; the picture itself is in memory.
  }
}

// Unlike NormalizeTo24Bit, this lets a PictureError through, so an edit stops before changing the
// picture when its Undo state cannot be kept.
void FactoryWork::SaveWorkBitmap() { SavePicture(picture, TempFile("if_temp.bmp"), PictureFormat::kBmp); }

void FactoryWork::WriteOutput() {
  SaveFactoryImage(picture, state.outputKind, CurrentIsGif(), tempFolder_, "temp_main", OutputQuality());
}

void FactoryWork::LoadAndFit(const std::string& file, int maxWidth, int maxHeight) {
  // Whatever is loaded here counts as a new result, even at an unchanged size, so the source may
  // no longer stand for it.
  state.useSource = false;
  picture = LoadPicture(file);
  curWidth = picture.width();
  curHeight = picture.height();
  // One zero is enough to keep the file's own size; AcceptCrop and AcceptLayered pass 0, 0 for
  // this.
  if (maxWidth != 0 && maxHeight != 0)
    CalcFitSize(picture.width(), picture.height(), maxWidth, maxHeight, curWidth, curHeight, kFitInside, false);
  if (curWidth != picture.width() || curHeight != picture.height()) {
    // A PNG goes to ResizePng first; ScaleGraphic runs for other files and where ResizePng gives
    // false.
    if (!HasExtension(file, ".png") || !ResizePng(picture, curWidth, curHeight))
      ScaleGraphic(picture, curWidth, curHeight);
  }
  WriteOutput();
}

void FactoryWork::FitInto(int width, int height) {
  LoadAndFit(state.currentFile, width, height);
  state.scaled = true;
  // The scaled picture goes to if_temp.bmp and not to the current file, so the next fit starts
  // from unscaled pixels again.
  SaveWorkBitmap();
}

void FactoryWork::FitToBox() {
  FitInto(boxWidth, boxHeight);
  lastBoxWidth = boxWidth;
  lastBoxHeight = boxHeight;
}

void FactoryWork::ScaleBy(bool bigger) {
  // The factors are inverse, but each step rounds to whole pixels: 100 grows to 120 and returns to
  // 100, while 100 shrinks to 83.
  const double factor = bigger ? 1.2 : 1 / 1.2;
  boxWidth = static_cast<int>(std::nearbyint(boxWidth * factor));
  boxHeight = static_cast<int>(std::nearbyint(boxHeight * factor));
  FitInto(boxWidth, boxWidth);
  lastBoxWidth = boxWidth;
  lastBoxHeight = boxHeight;
}

void FactoryWork::ScaleTo(int width, int height) {
  FitInto(width, height);
  boxWidth = width;
  boxHeight = height;
  // The size reached is remembered, not the box asked for, and ReloadEffects fits into it later.
  lastBoxWidth = curWidth;
  lastBoxHeight = curHeight;
}

void FactoryWork::ReloadOriginal() {
  state.useSource = state.forceJpeg ? MeetsJpegRule(state.currentFile, true) : true;
  state.currentFile = state.sourceFile;
  picture = LoadPicture(state.currentFile);
  NormalizeTo24Bit();
  WriteOutput();
  state.scaled = false;
  curWidth = picture.width();
  curHeight = picture.height();
  lastBoxWidth = lastBoxHeight = 0;
}

Picture FactoryWork::OriginalPicture() const { return FlattenToBitmap(LoadPicture(state.sourceFile)); }

void FactoryWork::AcceptCrop(const Picture& cropped) {
  // Setting cropFile makes the crop the picture that ReloadEffects goes back to.
  cropFile = TempFile("crop.bmp");
  SavePicture(cropped, cropFile, PictureFormat::kBmp);
  picture = cropped;
  SaveEdited();
  LoadAndFit(state.currentFile, 0, 0);
}

void FactoryWork::RefitToCropBox() {
  // One positive side is enough to go on; the fit itself uses the box, not the crop size.
  if (cropWidth <= 0 && cropHeight <= 0) return;
  FitInto(boxWidth, boxHeight);
  lastBoxWidth = curWidth;
  lastBoxHeight = curHeight;
}

void FactoryWork::CropRegion(PictureRect rect) {
  const Picture part = CopyBitmapRegion(picture, rect);
  // An empty part leaves before anything is written, so the picture and its Undo state stay as
  // they were.
  if (part.isEmpty()) return;
  SaveWorkBitmap();
  picture = part;
  curWidth = picture.width();
  curHeight = picture.height();
  SaveEdited();
}

void FactoryWork::SaveEdited() {
  // From here on loads of the current file give the edited picture. Its ".bmp" name also fails
  // HasWebImageExtension, so UpdateSaveChoice stops offering the source.
  state.currentFile = TempFile("temp.bmp");
  SavePicture(picture, state.currentFile, PictureFormat::kBmp);
  state.edited = true;
}

void FactoryWork::ApplyEffect(int tag, int value, EffectRandom& random) {
  SaveWorkBitmap();
  // An effect that reports false leaves the current file and the edited flag alone.
  if (ApplyFactoryEffect(picture, tag, value, random)) SaveEdited();
}

void FactoryWork::ApplyTint(int u, int v) {
  SaveWorkBitmap();
  TintPicture(picture, u, v);
  SaveEdited();
}

void FactoryWork::SetLightness(int position) {
  // Only the first move stores the base. Later moves start from it again, so going from 5 to 6
  // applies 60 to the base and not 60 on top of 50.
  if (!lightnessMarked) {
    SaveWorkBitmap();
    lightnessMarked = true;
  }
  picture = FlattenToBitmap(LoadPicture(TempFile("if_temp.bmp")));
  AdjustLightness(picture, position * 10);
  SaveEdited();
}

void FactoryWork::Undo() {
  picture = LoadPicture(TempFile("if_temp.bmp"));
  curWidth = picture.width();
  curHeight = picture.height();
  // The next slider move must take the restored picture as its new base.
  lightnessMarked = false;
}

void FactoryWork::Rotate90() {
  SaveWorkBitmap();
  picture = RotateBitmap90(FlattenToBitmap(picture));
  // A quarter turn swaps the sides, 400 × 300 becoming 300 × 400, so the current size is read
  // again.
  curWidth = picture.width();
  curHeight = picture.height();
  SaveEdited();
}

void FactoryWork::ReloadEffects() {
  // The last crop stays the picture's origin, so a later "Use source image "
  // cannot bring back what was cropped away.
  const std::string file = cropFile.empty() ? state.sourceFile : cropFile;
  state.currentFile = file;
  picture = LoadPicture(file);
  NormalizeTo24Bit();
  if (state.scaled) LoadAndFit(file, lastBoxWidth, lastBoxHeight);
  curWidth = picture.width();
  curHeight = picture.height();
  state.edited = false;
}

void FactoryWork::AcceptLayered(const Picture& flattened) {
  picture = flattened;
  SaveEdited();
  LoadAndFit(state.currentFile, 0, 0);
}

std::string FactoryWork::ApplySaveChoice(bool useSourceChecked, bool saveAsChecked) {
  if (state.useSource && useSourceChecked) {
    picture = LoadPicture(state.currentFile);
    NormalizeTo24Bit();
    return state.currentFile;
  }
  if (!saveAsChecked) return {};
  // The work bitmap is what gets encoded, so it must already hold the picture meant for saving.
  picture = LoadPicture(TempFile("if_temp.bmp"));
  return SaveFactoryImage(picture, state.outputKind, false, tempFolder_, "temp_main", OutputQuality());
}

bool FactoryWork::Finish(bool useSourceChecked, bool useSourceEnabled) {
  NormalizeTo24Bit();
  const bool source = ResultIsSource(state, useSourceChecked, useSourceEnabled);
  bool rewrite = FinishRewritesOutput(state, useSourceEnabled);
  // A result kept by the rules may still not exist under the chosen kind's extension; then it is
  // written after all, unless the source is the result.
  if (!rewrite && !source && !IsFile(OutputFile())) rewrite = true;
  if (rewrite) WriteOutput();
  return source;
}

}  // namespace vlm
