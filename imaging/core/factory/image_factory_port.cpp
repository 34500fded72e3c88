#include "imaging/core/factory/image_factory_port.h"

#include "imaging/core/factory/scale_to_file.h"
#include "imaging/core/favicon/icon_file.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/template_images/button_split.h"
#include "site/core/ports/image_factory_services.h"

namespace vlm {
namespace {

class PictureServices final : public ImageFactoryServices {
 public:
  bool SplitButtonImage(const std::string& picture, int leftCapWidth, int rightCapWidth, int& height) override {
    try {
      ButtonParts& parts = templateButtonParts();
      if (!vlm::SplitButtonImage(picture, leftCapWidth, rightCapWidth, parts)) return false;
      height = parts.middle.height();
      return true;
    } catch (const PictureError&) {
      return false;
    }
  }

  bool ScaleImageToFile(const std::string& picture, const std::string& target, int width, int height) override {
    std::string written = target, sizeText;
    return vlm::ScaleImageToFile(picture, written, width, height, false, false, sizeText);
  }

  bool WriteIconFile(const std::string& picture, const std::string& iconFile) override {
    try {
      SaveBitmapAsIcon(LoadPicture(picture), iconFile);
      return true;
    } catch (const PictureError&) {
      return false;
    }
  }

  bool PictureSize(const std::string& picture, int& width, int& height) override {
    return ReadPictureSize(picture, width, height);
  }
};

}  // namespace

void InstallImageFactoryServices() {
  static PictureServices services;
  setImageFactoryServices(&services);
}

}  // namespace vlm
