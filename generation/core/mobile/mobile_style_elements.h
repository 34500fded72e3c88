// The elements of the mobile page that "Mobile Pages Style" edits one at a
// time: where each shows in the preview, which panels edit it, what it looks
// like without a block of its own, and its blocks in MOBILE_CSS
// ("<name>" CSS "</name>", "<name_a>" for the active state).
#pragma once
#include <optional>
#include <string>

namespace vlm {

class TWebIni;

// The element's CSS for each panel of the dialog.
struct MobileElementLook {
  std::string font, margins, padding, background, border, boxShadow, textShadow;
};

// The preview's selector of the element ("#i_" + name for names not listed).
std::string MobileElementSelector(const std::string& name);
// Titles, menu levels and descriptions are edited with the font panels,
// the others with the background, box shadow and border panels.
bool MobileElementUsesFont(const std::string& name);
// The look of an element without a block; Colours is the twelve-colour list.
MobileElementLook MobileElementDefaults(const std::string& name, const std::string& colours);

// The CSS of Name's first block (tags in any case); none without one.
std::optional<std::string> MobileElementBlock(const std::string& elementCss, const std::string& name);
// Name's first block with Css in it, or a new block at the end.
std::string SetMobileElementBlock(const std::string& elementCss, const std::string& name, const std::string& css);
// The element CSS without Name's block when that block is empty.
std::string RemoveEmptyMobileElementBlock(const std::string& elementCss, const std::string& name);

// The element a preview click asks for: the text after "action=edit_" up
// to "&"; empty when the address holds none.
std::string MobileElementOfAddress(const std::string& address);

// The preview page of the style dialog: the template's mobile page with the
// menu of the mobile index, a sample paragraph, the element CSS as the
// runtime styles build it, the editing styles and the picking script.
std::string MobileStylePreviewPage(TWebIni& settings, const std::string& elementCss, const std::string& menu);

}  // namespace vlm
