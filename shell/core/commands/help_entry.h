// The help entry the F1 key and the ribbon's help button open: chosen by the
// ribbon page in front, else by the current page's type; 0 is the help
// start page.
#pragma once
#include <string>

namespace vlm {

// ribbonPage: the caption of the ribbon page in front ("" when none of the
// five is); pageType: the current page's W_PAGETYPE, or -1 without a table.
long long HelpEntryFor(const std::string& ribbonPage, int pageType);

}  // namespace vlm
