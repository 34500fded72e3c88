/*
 * Checks and stores the project address and derives the sitemap button's state from it. The
 * functions do not call each other: the caller decides whether the box is red and passes that in,
 * and storing an address does not test its prefix.
 */
#include "shell/core/ribbon/project_url.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool HasWebPrefix(std::string_view url) {
  const std::string text = Trim(url);
  return text.starts_with("http://") || text.starts_with("https://");
}

SitemapControls UpdateSitemapControls(bool urlShownRed, bool buttonDown) {
  SitemapControls controls;
  controls.warningVisible = urlShownRed;
  controls.buttonEnabled = !urlShownRed;
  // A red box releases the button even if it was down; otherwise the caller's state is kept.
  controls.buttonDown = urlShownRed ? false : buttonDown;
  controls.caption =
      urlShownRed ? "Generate Google XML Sitemap (PROJECT URL MUST BE DEFINED!)" : "Generate Google XML Sitemap";
  if (urlShownRed)
    if (const TWebIni* settings = WebIni()) DeleteFiles(settings->ProjectFolder() + "web/sitemap.xml");
  return controls;
}

void StoreProjectUrl(std::string_view text) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string trimmed = Trim(text);
  settings->COMPANYURL = trimmed.empty() ? std::string() : NormalizeFolderUrl(trimmed, false);
}

void StoreXmlSitemap(bool down) {
  if (TWebIni* settings = WebIni()) settings->XMLSITEMAP = down;
}

}  // namespace vlm
