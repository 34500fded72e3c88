// The look of the mobile pages: mobile.css of the first generation (twelve
// colours) and the second generation's menu CSS built from the style of each
// element, which joins the runtime styles.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// web/documents/mobile.css of the project from MOBILE_PAGE_STYLE and the
// colour list; an unchanged text leaves the file alone.
void WriteMobileCss(const TWebIni& settings, const std::string& colours);

// MOBILE_PAGE_STYLE_2 with each element's CSS (its block in ElementCss, or
// its default) and the icons in the icon colour. An empty MOBILE_ICONS_COLOR
// takes the title's colour; MOBILECSS_USEDGOOGLEFONTS is updated.
std::string BuildMobileMenuCss(TWebIni& settings, const std::string& elementCss);

// The shared icon File (hamburger.svg, search.svg) filled with Colour, in
// Base64; "" when the file is missing.
std::string ColoredSvgBase64(const std::string& file, const std::string& colour);

// The background of the mobile pages' content where the page sets none: the
// owner's mobile page colour, or while the mobile colours are still the
// defaults, the page colour of the site's style (so its text stays readable).
std::string MobilePageColour(const TWebIni& settings);

// A colour that may go into markup and CSS: a colour word or "#" with 3 or 6
// hex digits ("#" added to bare hex digits); anything else gives "#ffffff".
std::string SafeIconColour(const std::string& colour);

}  // namespace vlm
