/*
 * Adapts the picture routines to the site's port, whose callers get plain true or false. Where a
 * method catches PictureError, it turns it into false.
 */
#include "imaging/core/factory/image_factory_port.h"

#include "imaging/core/factory/scale_to_file.h"
#include "imaging/core/favicon/icon_file.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/template_images/button_split.h"

namespace vlm {

bool PictureServices::SplitButtonImage(const std::string& picture, int leftCapWidth, int rightCapWidth, int& height) {
  try {
    // The parts are written into the object templateButtonParts gives by reference, so they remain
    // there after the call; only the middle part's height goes back to the caller, and only on
    // success.
    ButtonParts& parts = templateButtonParts();
    if (!vlm::SplitButtonImage(picture, leftCapWidth, rightCapWidth, parts)) return false;
    height = parts.middle.height();
    return true;
  } catch (const PictureError&) {
    return false;
  }
}

bool PictureServices::ScaleImageToFile(const std::string& picture, const std::string& target, int width, int height) {
  // Local variables take whatever the routine writes back, and are then dropped.
  std::string written = target, sizeText;
  return vlm::ScaleImageToFile(picture, written, width, height, false, false, sizeText);
}

bool PictureServices::WriteIconFile(const std::string& picture, const std::string& iconFile) {
  try {
    SaveBitmapAsIcon(LoadPicture(picture), iconFile);
    return true;
  } catch (const PictureError&) {
    return false;
  }
}

bool PictureServices::PictureSize(const std::string& picture, int& width, int& height) {
  return ReadPictureSize(picture, width, height);
}

void InstallImageFactoryServices() {
  // A static object outlives this call, so the pointer handed over stays valid; a second call
  // installs the same object.
  static PictureServices services;
  setImageFactoryServices(&services);
}

}  // namespace vlm
