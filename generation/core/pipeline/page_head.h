// The frame and head of a page in stage one: the template's page block around
// the content, the META block with the two script markers, the login page's
// id, the include that protects a page, and the site-wide script file.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The page's body content put into the template block "PAGE" at
// "%PAGECONTENT%" (only "%PAGECONTENT%" with "%RENDER_CONTENT_ONLY%" in the
// page scripts or with TEMPLATEZERO). An empty body leaves the page as it is.
std::string ApplyPageBlock(const TWebIni& settings, const std::string& html, const std::string& pageScripts);

// The META (or MOBILE_META) block of the category, with description,
// keywords, robots and favicon filled in, then "<!--scripts-->" and
// "<!--endscripts-->", in front of the first "</head>"; then the protection
// include. Pages stands on the page's record.
std::string InsertPageMeta(const TWebIni& settings, Dataset& pages, const std::string& html,
                           const std::string& category, bool mobile);

// The login page's forms carry its id; "%LOGINID%" becomes the page it
// protects (LOGINID setting; -1 takes the first page protected by it).
std::string InsertLoginFormId(const TWebIni& settings, const std::string& html, int pageId);

// A protected page (W_PROTECT) starts with the PHP include of the central
// administration, once; a special page's script that reads the page as its
// frame drops that line.
std::string InsertProtectedPageInclude(Dataset& pages, const std::string& html, const std::string& folder);

// The site's documents/scripts.js in the head, unless the page names it.
void AddGlobalScriptsTag(std::string& html, bool rootPage);

}  // namespace vlm
