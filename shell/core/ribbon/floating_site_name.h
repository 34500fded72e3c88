// The floating site-name editor that opens over the headline or slogan in
// browse mode: its text goes into the site name or slogan, and its font
// into the template's style sheet (text headlines) or into the user
// template's title picture settings (picture headlines).
#pragma once
#include <string>

#include "foundation/core/colours/colours.h"

namespace vlm {

class TWebIni;

struct FloatingSiteNameEdit {
  int elementCode = 0;     // 0 the headline, 1 the slogan
  std::string text;        // UTF-8
  std::string elementCss;  // the element's current CSS (text headlines)
  bool bold = false, italic = false;
  int fontSize = 13;  // pixels for text headlines, points for pictures
  std::string fontFamily;
  TColor colour = clBlack;
};

// Writes the edited font where the template keeps it. A text headline
// whose CSS changes is replaced (first occurrence) in template/styles.css
// and web/documents/textstyles_nf.css; without template/styles.css nothing
// is written and the user is told. Answers the element's CSS afterwards.
std::string StoreFloatingSiteNameStyle(const FloatingSiteNameEdit& edit, TWebIni& settings);

// Apply of the floating editor: the style stored, the text put in place of
// the site name (code 0) or the slogan, and both applied for the language.
void ApplyFloatingSiteName(const FloatingSiteNameEdit& edit, int languageIndex, std::string siteName,
                           std::string slogan);

}  // namespace vlm
