/*
 * Fills bracketed placeholders in a fixed address pattern, matching them without regard to case.
 * Neither builder puts a slash between site address, folder and page name, so the parts must bring
 * their own.
 */
#include "site/core/project/addresses/admin_urls.h"

#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

// The fallback ends with a slash, so an empty folder and "blog.php" still give "[YOUR SITE
// URL]/blog.php?action=index&".
std::string SiteUrl() {
  const TWebIni* settings = WebIni();
  return settings != nullptr && !settings->COMPANYURL.empty() ? settings->COMPANYURL : "[YOUR SITE URL]/";
}

}  // namespace

std::string GetAdminActionUrl(const std::string& pageName, const std::string& folder, const std::string& action) {
  std::string url = "[YOUR SITE URL][DIR][PNAME]?action=[ACTION]&";
  url = ReplaceAllNoCase(url, "[PNAME]", pageName);
  url = ReplaceAllNoCase(url, "[DIR]", folder);
  url = ReplaceAllNoCase(url, "[ACTION]", action);
  return ReplaceAllNoCase(url, "[YOUR SITE URL]", SiteUrl());
}

std::string GetShopOrdersUrl(const std::string& pageName) {
  std::string url = "[YOUR SITE URL][DIR][PNAME]?action=orders&password=[YOUR PASSWORD]&pending";
  url = ReplaceAllNoCase(url, "[PNAME]", pageName);
  Dataset& current = dm().tabWeb;
  // The folder is read from the current record, so a closed or empty table gives none.
  const std::string folder = current.Active() && !current.IsEmpty() ? GetPageFolder(current, true) : std::string();
  url = ReplaceAllNoCase(url, "[DIR]", folder);
  return ReplaceAllNoCase(url, "[YOUR SITE URL]", SiteUrl());
}

}  // namespace vlm
