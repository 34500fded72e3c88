// The website title pictures' settings: which block a title picture is
// drawn from, and keeping the headline and slogan settings the user edited
// (with the site's title pictures drawn again).
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// The settings block of the headline (Primary) or the slogan: the
// template's own (FromTemplate), else Value, else the block the site uses;
// when that is empty, the headline's (for the slogan made into slogan
// settings).
std::string GetSiteTitleImage(const TWebIni& settings, bool fromTemplate, bool primary, const std::string& value);

struct SiteNameEdits {
  std::string headline, slogan;  // COMPANYTITLEIMAGE, COMPANYTITLEIMAGE2
  bool headlineSingleLine = true, sloganSingleLine = true;
};

// Stores edited title settings into user.ini, redraws the title pictures of
// every language and, when the JPEG choice changed, renames the banner's
// pictures in banner.xml. True when the site needs a rebuild. Throws
// FileError.
bool SaveSiteNameSettings(TWebIni& settings, const SiteNameEdits& edits);

}  // namespace vlm
