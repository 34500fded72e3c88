// What opening a project and choosing its favicon ask of the image
// factories: button, icon and title pictures. Each default does nothing and
// answers false; the imaging library installs the real one
// (InstallImageFactoryServices).
#pragma once
#include <string>

namespace vlm {

class ImageFactoryServices {
 public:
  virtual ~ImageFactoryServices() = default;

  // Cuts a button picture into the three program-wide button pictures and
  // gives their height (false when it could not).
  virtual bool SplitButtonImage(const std::string& picture, int leftCapWidth, int rightCapWidth, int& height) {
    return false;
  }
  // Scales a picture to fit width × height into the target file.
  virtual bool ScaleImageToFile(const std::string& picture, const std::string& target, int width, int height) {
    return false;
  }
  virtual bool WriteIconFile(const std::string& picture, const std::string& iconFile) { return false; }
  // Width and height of a picture file; false when it cannot be read.
  virtual bool PictureSize(const std::string& picture, int& width, int& height) { return false; }
};

ImageFactoryServices& imageFactoryServices();
ImageFactoryServices* setImageFactoryServices(ImageFactoryServices* services);  // nullptr: the defaults

}  // namespace vlm
