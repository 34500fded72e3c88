// A template picture switched between a single picture and a slideshow in
// the template copy's page frame (noframes.html) and style sheet
// (styles.css). A slideshow sits between "<!--<name>-->" and
// "<!--/<name>-->" with its CSS in "/*<name>_slideshow*/ … /*-end-*/"; the
// single picture is the tag of the template's pristine frame (noframes.def).
#pragma once
#include <string>

#include "templates/core/template_images/editable_images.h"
#include "templates/core/template_images/template_slides.h"

namespace vlm {

struct SlideshowFrameInput {
  TEditableImage image;        // name, mode, size, caption style and slides
  SlideshowSettings settings;  // 3D and bullets
  std::string effectName;      // the chosen transition
  int pauseMs = kDefaultSlidePause;
  std::string sliceboxScript;     // the template's "SLICEBOX_JS" block
  bool importedTemplate = false;  // WEBTEMPLATE_ART_V3
  bool importedShapes = false;    // WEBTEMPLATE_ART_V4
  std::string importPrefix = "art-";
  std::string projectFolder, programFolder;  // the bullet picture goes into the site; "" copies none
};

// The single picture's tag in the pristine frame: for the banner its home
// link, else the "<img" naming the picture; "" when the frame has none.
std::string DefaultPictureTag(const std::string& frame, const std::string& name);
// The slider markup and its CSS block for a slideshow record.
std::string SlideshowMarkup(const SlideshowFrameInput& in);
std::string SlideshowCssBlock(const SlideshowFrameInput& in);

// Rewrites noframes.html and styles.css of TemplateCopy for the record when
// its mode differs from StoredMode or it is a slideshow; true when either
// file changed.
bool RewriteSlideshowFrame(const std::string& templateCopy, const SlideshowFrameInput& in, int storedMode);

}  // namespace vlm
