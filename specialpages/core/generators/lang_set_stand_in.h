// The one place the generators install a page kind's language set into the
// site's vlm_data/. A stand-in that installs nothing until the language sets
// of the PHP pages are part of the special pages.
#pragma once

namespace vlm {

class TWebIni;

void InstallPageLangSet(const TWebIni& settings, int pageType);

}  // namespace vlm
