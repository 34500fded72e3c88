// Sending phone visitors from a desktop page to its mobile version, and the
// body style that every mobile page carries.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// The page's head Scripts with its detection marker ("<!--iphone_detection-->"
// or "<!--mobile_detection-->") replaced by the template's detection script
// for "i_" + the page's file name. Pages that have no mobile version of their
// own (scripts, blogs, shop and lister pages…) lose both markers.
std::string InsertMobileDetectionScript(const TWebIni& settings, Dataset& page, const std::string& scripts);

// 0 none, 1 iPhone detection, 2 small-screen detection; always 0 for a
// responsive template unless Force.
int PageHasMobileDetection(const TWebIni& settings, Dataset& page, bool force);

// Html's first "<!--scripts-->" followed by the mobile body style made from
// the "<i_body>" block of MobileCss (a dark background without one).
std::string InsertMobileBodyStyle(const TWebIni& settings, const std::string& mobileCss, const std::string& html);

}  // namespace vlm
