// What opening a project, choosing its favicon and picking pictures anywhere
// in the program ask of the image factories: button, icon and title
// pictures, and the "Scale & Crop" dialog. Each default does nothing and
// answers false or ""; the imaging library installs the real one
// (InstallImageFactoryServices, and the dialogs with the GUI).
#pragma once
#include <string>
#include <vector>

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

  // Lets the user scale, crop and decorate the picture in the image factory,
  // fitted into maxWidth × maxHeight or cut to a fixed crop size (0 for
  // none). The produced file in the project's temp images folder, under a
  // name of its own; "" when cancelled or the picture could not be read.
  virtual std::string ScaleAndCropImage(const std::string& picture, int maxWidth, int maxHeight, int cropWidth,
                                        int cropHeight, bool forceJpeg) {
    return {};
  }
  // The same for the images plugin's single picture, in the stored box:
  // "&SLIDESHOW=FALSE&" when the one line of the selection (read from and
  // written back to the project's "scalepic.txt") became the produced name,
  // else "".
  virtual std::string ScaleCropSinglePicture(const std::string& projectFolder, const std::string& picture,
                                             std::vector<std::string>& selection) {
    return {};
  }
};

ImageFactoryServices& imageFactoryServices();
ImageFactoryServices* setImageFactoryServices(ImageFactoryServices* services);  // nullptr: the defaults

}  // namespace vlm
