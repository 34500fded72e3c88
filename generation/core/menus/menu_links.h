// Links of menus: from a page in a folder of the site to the page record a
// cursor stands on.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

// "../" + folder + file of the page: the page's file, or for the special
// page kinds the link file name (in the script folder for the script kinds).
// FileName receives the file part.
std::string GetPageRelativeLink(Dataset& pages, std::string& fileName);

// The link menus give the page: GetPageRelativeLink, or the external address
// of a page that opens it in a frame of its own, with HIDEINDEXURL's site
// address for the start page. AltName receives W_ID + ".html" for the special
// page kinds, "" for others. Settings may be null (no HIDEINDEXURL).
std::string GetMenuLinkUrl(Dataset& pages, std::string& altName, const TWebIni* settings);

// A link from page data made safe for a double-quoted attribute: '"', '<'
// and '>' percent-encoded.
std::string AttributeSafeLink(const std::string& link);

}  // namespace vlm
