// A page's own text styles (kept per page in the project's "cfonts.ini")
// travelling inside a page package's document, so that a preset or an
// exported page keeps its look in another page or project.
#pragma once
#include <string>

#include "document/core/style_sheet.h"

namespace vlm {

// The stored document with page PageId's own styles from CfontsFile inside,
// behind SiteSheet's styles (page styles in SiteSheet are dropped). Stored
// as it is when the page has no styles of its own or does not load.
std::string DocumentWithPageStyles(const std::string& stored, richdoc::StyleSheet siteSheet,
                                   const std::string& cfontsFile, int pageId, bool utf8);

// The package document's own page styles become page PageId's in
// CfontsFile (none when it carries none); answers the document as the page
// stores it, without a sheet. A document that does not load is answered as
// it is and changes nothing. Throws FileError when CfontsFile cannot be written.
std::string TakePageStyles(const std::string& document, const std::string& cfontsFile, int pageId);

}  // namespace vlm
