// The preview page of "Slideshow Properties": the slideshow as the page
// generator builds it, from the dialog's current slides and settings, in the
// dialog page skeleton, written beside the page so that the slides' relative
// addresses reach the site's pictures.
#pragma once
#include <string>

namespace vlm::props {

struct SlideshowPreviewRequest {
  std::string params;          // the object's parameters with the current slides and settings
  int kind = 0;                // "&SLID=": 12 is the gallery strip
  bool captions = false;       // "Use Captions"
  bool rootPage = false;       // the page lies in the site's root: no "../"
  std::string projectFolder;   // pictures the slider styles need are put into its site
  std::string programFolder;   // the slider scripts are read from there
  std::string sliceboxScript;  // the template's "SLICEBOX_JS" block
};

// The skeleton (the "[nivo.ini]" dialog page) with its first "%SLIDESHOW%"
// the slider markup, its first "%CSS%" the slider rules and its first
// "%SLIDESCRIPT%" the scripts the slider runs on; a root page's addresses lose
// their "../". Parameters without a slide list give the skeleton without a
// slider.
std::string BuildSlideshowPreviewPage(std::string skeleton, const SlideshowPreviewRequest& request);

// <project>web/<page folder>nfx.html
std::string SlideshowPreviewFile(const std::string& projectFolder, const std::string& pageFolder);

}  // namespace vlm::props
