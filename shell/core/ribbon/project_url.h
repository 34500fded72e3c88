// The Project URL box and the sitemap button beside it: an address without
// "http://" or "https://" shows red, disables the button and removes the
// generated sitemap, which would carry wrong addresses.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The address the site is published at begins with a web prefix.
bool HasWebPrefix(std::string_view url);
// What a red address box says.
inline constexpr const char* kProjectUrlWarning = "PROJECT URL must begin with http:// or https://";

struct SitemapControls {
  bool warningVisible = false;
  bool buttonEnabled = true;
  bool buttonDown = false;
  std::string caption;
};
// The controls for an address box shown red or not; a red one also deletes
// web/sitemap.xml of the open project and releases the button.
SitemapControls UpdateSitemapControls(bool urlShownRed, bool buttonDown);

// COMPANYURL: the trimmed text with its trailing "/" (empty stays empty).
void StoreProjectUrl(std::string_view text);
// XMLSITEMAP takes the sitemap button's state.
void StoreXmlSitemap(bool down);

}  // namespace vlm
