// The template header composed with the user's photo, and its click mask.
#pragma once
#include <string>

namespace vlm {

// Reads SourceFolder's "images/header.png" and, when present, the photo
// "images/header.jpg". The photo fills the header's pixels of the key colour
// (the colour at the header's centre), centred on the key area; the result is
// TargetFolder's "header.png", written only with a photo. The mask (grey 255
// − the header's alpha) is always written as TargetFolder's "cti_0.map", a
// GIF picture. Throws PictureError.
void ComposeTemplateHeader(const std::string& sourceFolder, const std::string& targetFolder);

}  // namespace vlm
