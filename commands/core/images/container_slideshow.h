// The slide list of a container slideshow and the tag of the picture that
// carries it: every slide moved into web/extimages/ and written as one
// escaped entry "image",height,width,"caption","link" of the list, the
// list travelling in the tag of the inline slider's main view.
#pragma once
#include <string>
#include <vector>

#include "imaging/core/images/images_settings.h"

namespace vlm {

struct ContainerSlides {
  std::string entries;  // each entry escaped and followed by "|"
  int largestHeight = 0, largestWidth = 0;
  std::string caption;  // the first slide's, escaped, cut before "_vlm_"; "" with captions off
};

// Lines: the selection list; the slides are taken out of TempFolder (their
// main copies go too).
ContainerSlides MoveContainerSlides(const std::vector<std::string>& lines, const std::string& tempFolder,
                                    const std::string& extimagesFolder, bool captions);

// The tag of the one picture that opens container slideshow N (mode 5).
std::string ContainerPictureTag(const ContainerSlides& slides, const ImagesSettings& s, const std::string& n);

// The main view's tag of an inline slider (modes 3 and 12) for slideshow N.
std::string SliderMainViewTag(const ContainerSlides& slides, const ImagesSettings& s, const std::string& n);

}  // namespace vlm
