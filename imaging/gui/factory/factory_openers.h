// Opening the image factory on one picture and collecting what it produced.
#pragma once
#include <string>
#include <vector>

class QWidget;

namespace vlm {

// Shows "Scale & Crop" on the picture, fitted into MaxWidth × MaxHeight or
// cut to a fixed crop size (0 for none), with the box the project's
// "ifactory.ini" remembers otherwise. An SVG is taken as it is, without the
// dialog. The produced file in ProjectFolder's "tempimages/" under a name of
// its own, or "" when cancelled or the picture could not be read (said in a
// message). The box chosen is stored back in "ifactory.ini".
std::string ScaleAndCropImage(const std::string& projectFolder, const std::string& fileName, int maxWidth,
                              int maxHeight, int cropWidth, int cropHeight, bool forceJpeg, QWidget* parent);

// The images plugin's single picture, in the stored box: "&SLIDESHOW=FALSE&"
// when the one line of the selection became the produced name, else "". The
// selection is read from the project's "scalepic.txt" when it exists and is
// written back to it.
std::string ScaleCropSinglePicture(const std::string& projectFolder, const std::string& fileName,
                                   std::vector<std::string>& selection, QWidget* parent);

}  // namespace vlm
