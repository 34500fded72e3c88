// Page address macros: "%PAGE_URL%", "%PAGE_URL_ENC%" and the full page URL
// "%FULLPAGEURL%", built from the site address (COMPANYURL).
#pragma once
#include <string>

namespace vlm {

class Dataset;

// The site address ending in exactly one "/" ("/" when none is set).
std::string SiteAddressWithSlash();

// "%PAGE_URL%" and "%PAGE_URL_ENC%" for the page Page stands on; a
// permalink placeholder file name ("%…") is the address itself.
std::string ExpandPageUrlMacros(Dataset& page, Dataset* lookup, const std::string& html);

// "%FULLPAGEURL%" and "=FULLPAGEURL&" for the page's generated file.
std::string ExpandFullPageUrl(Dataset& page, Dataset* lookup, const std::string& html);

}  // namespace vlm
