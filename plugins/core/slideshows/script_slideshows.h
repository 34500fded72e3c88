// Slideshows of a generated page: the shared slideshow script installed into
// the site and linked into the page head, and the single-slide links that
// page content leaves ("openContainer(i)[slide]…]" for the page's default
// slideshow, "openContainer(i)[slide_id]…]" for slideshow id) turned into
// calls of that script, with one script block of Slide arrays and SlideShow
// objects.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

struct SlideshowFolders {
  std::string projectFolder, templateFolder, programFolder;  // each ends with "/"
};

// Installs slideshow2.js and slideshow2.css (and the control pictures) into
// web/extimages/scripts/ when the shared script changed or the site lacks
// it, and links them into the page head; a page without slideshow links is
// returned unchanged.
std::string AddSlideshowScripts(const std::string& html, const SlideshowFolders& folders, TWebIni* settings);
// The same for a page whose slideshows the check does not see (an image
// viewer's pictures shown without Flash).
std::string LinkSlideshowScript(const std::string& html, const SlideshowFolders& folders, TWebIni* settings);

// The single-slide links expanded. Settings (may be null) give the start
// delay and note that the default slideshow needs the container style.
std::string ExpandSingleSlideLinks(std::string html, TWebIni* settings);

// The slideshow id of a link's first "openContainer(" call: 0 without one,
// -1 when its "[slide_…]" holds no number.
int GetOpenContainerSlide(const std::string& text);

}  // namespace vlm
