/*
 * Loads a picture, flattens it, fits it into the given box and writes it in the format the
 * target's extension picks. Failures of the picture and file layers both end as a plain false, so
 * a caller needs no handler for them. The target name and the size text are assigned only after a
 * write has succeeded, which is what keeps them unchanged on failure.
 */
#include "imaging/core/factory/scale_to_file.h"

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/fit_size.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "site/core/project/project.h"

namespace vlm {
namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + "|" + std::to_string(height) + "|"; }

}  // namespace

int ImageTypeFromExt(const std::string& ext) {
  const std::string lower = LowerAscii(ext);
  if (lower == ".gif") return 1;
  if (lower == ".png") return 2;
  return 0;
}

bool ScaleImageToFile(const std::string& source, std::string& target, int maxWidth, int maxHeight, bool forceJpeg,
                      bool keepOriginal, std::string& sizeText) {
  try {
    const Picture loaded = LoadPicture(source);
    Picture bitmap = FlattenToBitmap(loaded);
    const std::string extension = LowerAscii(ExtractFileExt(target));
    // The extension was lower-cased above, so ".PNG" counts as PNG; ".jpeg" is not matched and
    // ends as GIF.
    PictureFormat format = extension == ".png"   ? PictureFormat::kPng
                           : extension == ".jpg" ? PictureFormat::kJpeg
                                                 : PictureFormat::kGif;
    int quality = Project() ? 100 : 90;
    if (bitmap.width() == maxWidth && bitmap.height() == maxHeight) {
      if (keepOriginal) {
        // The bytes are copied without encoding them again, so the name has to carry the source's
        // extension: target "a.png" with source "b.gif" is written as "a.gif".
        const std::string kept = RemoveFileExt(target) + ExtractFileExt(source);
        SavePictureBytes(kept, LoadBinaryFile(source));
        target = kept;
      } else {
        SavePicture(bitmap, target, format, quality);
      }
      sizeText = SizeText(maxWidth, maxHeight);
      return true;
    }
    int width = 0, height = 0;
    CalcFitSize(bitmap.width(), bitmap.height(), maxWidth, maxHeight, width, height, kFitInside, false);
    // A very long, thin picture can be left without a whole pixel on its short side; this stops
    // before anything is written.
    if (width < 1 || height < 1) return false;
    ScaleGraphic(bitmap, width, height);
    // A ".jpg" target keeps its quality of 100 or 90; other targets get JPEG data while their name
    // stays.
    if (forceJpeg && extension != ".jpg") {
      format = PictureFormat::kJpeg;
      quality = 80;
    }
    SavePicture(bitmap, target, format, quality);
    sizeText = SizeText(width, height);
    return true;
  } catch (const PictureError&) {
    return false;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace vlm
