// The site's style sheet of the open project, as the pages and the template's
// text styles are written from it.
#pragma once
#include "document/core/style_sheet.h"

namespace vlm {

class TWebIni;

// The program's shared sheet, loaded from the project's style files while it
// has none.
const richdoc::StyleSheet& OpenProjectSiteSheet(const TWebIni& settings);

}  // namespace vlm
