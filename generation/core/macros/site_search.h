// "%SITESEARCH(results,all,width,image)%": the site search form that posts
// to documents/search.php, built from the template's SEARCH_FORM block.
#pragma once
#include <string>

namespace vlm {

// A hidden input; the value's quotes are written as "&quot;".
std::string HiddenInput(const std::string& name, const std::string& value);

// With Wrap the form goes between "<!--search-->" markers wherever the
// macro stands; without it only a commented macro is filled, and only when
// the template places the form (TEMPLSITESEARCH). Switches USESEARCH on.
std::string ExpandSiteSearchMacro(const std::string& html, const std::string& language, const std::string& pageFolder,
                                  int pageId, bool wrap, int charset);

}  // namespace vlm
