// Table Blocks Presets' preview: one box of the chosen template style and
// kind, its caption in the chosen font, in the dialog page
// "[blockpreset.ini]".
#pragma once
#include <functional>
#include <string>

namespace vlm {

struct BoxPresetPreviewParts {
  std::string pageTemplate;  // "[blockpreset.ini]"
  std::string itemHtml;      // the style's box section of the kind
  std::string styleCss;      // a CSS style's rules from its images, else its "styles.css"
  std::string fallbackCss;   // the rules of a style whose sheet has no box block
  std::string fontCss;       // the caption's font
  // The style's images folder as a file address; "" when the style is not
  // installed, and then RemoteBase (the template server's page of the style,
  // if known) is the page's base address.
  std::string imagesUrl;
  std::string remoteBase;
};

// ConvertBoxes draws the box markup a section may hold.
std::string BuildBoxPresetPreview(const BoxPresetPreviewParts& parts,
                                  const std::function<std::string(const std::string&)>& convertBoxes);

}  // namespace vlm
