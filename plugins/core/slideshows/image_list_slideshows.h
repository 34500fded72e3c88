// The slideshow objects that carry all their slides in one link
// ("openContainer(slidesN,0)" or, for sliders, "mootools(slidesN,0)",
// followed by "&SLIDEIMAGES=" and the object's parameters): image lists
// become Slide arrays of the shared slideshow script, sliders are built in
// place of their anchor with their styles collected into one style block.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

struct ImageListPage {
  bool fragment = false;                                     // a plugin's fragment rather than a whole page
  bool footer = false;                                       // a footer record
  std::string projectFolder, programFolder, templateFolder;  // each ends with "/"
};

// At most 100 objects a call, from the end of the page backwards, sliders
// first. Settings (may be null) give the start delay.
std::string ExpandImageListSlideshows(std::string html, const ImageListPage& page, TWebIni* settings);

}  // namespace vlm
