// The style and script carriers the page content writer leaves in page
// bodies: "<zstyle>", "<xstyle type=\"text/css\">", "<xvstyle …>" and the
// accordion comments "<!--<toggler …-->". Site pages get their styles and
// scripts in the head; fragments (plugin content, previews) keep them in
// place. A carrier without its end stays in the text.
#pragma once
#include <string>

namespace vlm {

struct CarrierPlace {
  bool sitePage = true;
  bool footer = false;
  bool inFolder = false;  // the page lies below the web folder: "url(extimages/" gets "../"
};

// "<zstyle>" blocks: CSS into one style block, ready functions into scripts.
std::string MoveZStyles(const std::string& html);

// "<xstyle>" blocks; ScrollbarUsed tells whether one carried a scroll bar,
// whose script needs jquery_utils.js in the site.
std::string MoveXStyles(const std::string& html, const CarrierPlace& place, bool& scrollbarUsed);
std::string MoveXvStyles(const std::string& html, const CarrierPlace& place);

// Accordion comments: the template's ACCORDION_JQUERY block filled with each
// accordion's ids into the head; their toggler rules are appended to Css.
std::string ExpandAccordions(const std::string& html, const std::string& templateFolder, std::string& css);

}  // namespace vlm
