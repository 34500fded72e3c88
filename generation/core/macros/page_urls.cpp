/*
 * Builds a page's address from the site address, its folder and its file name, and puts it in
 * place of the address macros.
 */
#include "generation/core/macros/page_urls.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string SiteAddressWithSlash() {
  const TWebIni* ini = WebIni();
  std::string address = ini ? ini->COMPANYURL : std::string();
  while (address.ends_with('/')) address.pop_back();
  return address + "/";
}

std::string ExpandPageUrlMacros(Dataset& page, Dataset* lookup, const std::string& html) {
  const std::string fileName = GetPageFileName(page, lookup, true);
  std::string url = fileName;
  if (!fileName.starts_with('%')) {
    const TWebIni* ini = WebIni();
    std::string site = ini ? ini->COMPANYURL : std::string();
    if (!site.empty() && !site.ends_with('/')) site += '/';
    // A site address without its closing slash has just been given one, but an empty one stays
    // empty; the result is then a relative path such as "shop/x.html".
    url = site + GetPageScriptFolder(page, true) + fileName;
  }
  std::string text = ReplaceAll(html, "%PAGE_URL%", url);
  return ReplaceAllCases(text, "%PAGE_URL_ENC%", UrlEncode(url));
}

std::string ExpandFullPageUrl(Dataset& page, Dataset* lookup, const std::string& html) {
  if (FindAsciiNoCase(html, "FULLPAGEURL") == std::string::npos) return html;
  const std::string url = SiteAddressWithSlash() + GetPageFolder(page, true) + GetPageFileName(page, lookup, false);
  std::string text = ReplaceAllCases(html, "%FULLPAGEURL%", url);
  // In a query string the macro may stand without percent signs. The "=" and "&" around it are
  // matched and written back, so only a whole parameter value followed by another parameter is
  // replaced.
  return ReplaceAllCases(text, "=FULLPAGEURL&", "=" + url + "&");
}

}  // namespace vlm
