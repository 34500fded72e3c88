// The head scripts a page needs for the features found in its text: smooth
// scrolling, sortable tables, text size, galleries, jQuery UI, the captcha,
// responsive menus, the cookie notice and the rest; the script files they
// load are copied into the site.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// Pages stands on the page's record; Folder is the page folder ("" in the
// site root). Finding "%TEXT-SIZE%" switches the project to HTML5 output.
std::string AddPageScripts(TWebIni& settings, Dataset& pages, const std::string& html, const std::string& folder,
                           int pageType, bool mobile);

}  // namespace vlm
