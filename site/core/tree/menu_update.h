// Regenerating a language's menus now, or holding it back while the user
// makes more menu changes.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// Regenerates the language's menus at once when the last regeneration was
// quick (MENUBUILD_TIME up to 3 s), Shift is not held and nothing is held
// back. Otherwise the language joins MENUBUILD_PENDING: at once when other
// languages wait already, else after the user agrees to wait (the pending
// updates panel then shows); a user who does not wait gets them now.
void RequestMenuUpdate(const std::string& language, TWebIni& settings, bool refreshPreview, bool firstLevel);

// Deletes the project's sitemap.ini and regenerates the language's menus.
void RewriteSitemapIni(const std::string& language, const TWebIni& settings);

}  // namespace vlm
