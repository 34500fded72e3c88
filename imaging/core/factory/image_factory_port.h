// The image factories as the site model reaches them (ImageFactoryServices).
#pragma once
#include "site/core/ports/image_factory_services.h"

namespace vlm {

// The picture routines without windows; the GUI adds the dialogs on top.
class PictureServices : public ImageFactoryServices {
 public:
  bool SplitButtonImage(const std::string& picture, int leftCapWidth, int rightCapWidth, int& height) override;
  bool ScaleImageToFile(const std::string& picture, const std::string& target, int width, int height) override;
  bool WriteIconFile(const std::string& picture, const std::string& iconFile) override;
  bool PictureSize(const std::string& picture, int& width, int& height) override;
};

// Installs the picture routines behind the site's image factory port; the
// program and tools/vlm-build call it once at start.
void InstallImageFactoryServices();

}  // namespace vlm
