// Turning one picture file into a prepared picture file without a dialog
// (the project's favicon pictures, object properties).
#pragma once
#include <string>

namespace vlm {

// 1 for ".gif", 2 for ".png", 0 for anything else (a whole file name gives 0);
// compared without regard to case.
int ImageTypeFromExt(const std::string& ext);

// Scales Source to fit MaxWidth × MaxHeight (keeping its proportions; smaller
// pictures grow) on white, and writes it as Target's extension asks: ".png"
// PNG, ".jpg" JPEG (quality 100 while a project is open, else 90), anything
// else GIF; with ForceJpeg a JPEG of quality 80 under Target's name. A picture
// of exactly that size is written unscaled, or with KeepOriginal copied as it
// is under Target's name with Source's extension (Target changes). SizeText
// becomes "width|height|". False, with Target and SizeText left, when the
// source cannot be read or the target cannot be written.
bool ScaleImageToFile(const std::string& source, std::string& target, int maxWidth, int maxHeight, bool forceJpeg,
                      bool keepOriginal, std::string& sizeText);

}  // namespace vlm
