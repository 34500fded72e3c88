// The preview page of the style dialogs: the dialog's skeleton with the
// working sheet's own CSS, so each example looks as the site will show it,
// and the list of styles; Google fonts the CSS names get their link.
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

class TWebIni;

struct StylePreviewPage {
  std::string html;
  std::string googleFonts;  // the fonts found, kept for the next page
};

// GoogleFonts: what the last page found ("" after another family was chosen).
StylePreviewPage BuildStylePreviewPage(richdoc::StyleSheet sheet, const TWebIni& settings, const std::string& styles,
                                       const std::string& googleFonts);

}  // namespace vlm
