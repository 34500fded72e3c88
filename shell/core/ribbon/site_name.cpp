/*
 * Stores a language's site name and slogan, then brings the site in line with them. Templates that
 * show the name as text get their pages updated; the others get a newly drawn title image. The
 * page view is reloaded last, so it shows the finished result.
 */
#include "shell/core/ribbon/site_name.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "generation/core/styles/title_image.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "shell/core/ribbon/language_settings_writer.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {

bool TemplateShowsSiteNameAsText(const TWebIni& settings) {
  return settings.TEMPLATETEXTSITENAME || settings.WEBTEMPLATE_ART;
}

void ApplySiteName(int languageIndex, const std::string& siteName, const std::string& slogan) {
  TWebIni* settings = WebIni();
  // Language positions start at 1, so 0 and anything above the language count are ignored.
  if (!settings || languageIndex < 1 || languageIndex > settings->GetLanguageCount()) return;
  // The mark holds until the function returns, so it also covers the reload.
  BusyMarkScope quiet(dm().tabWeb);
  WriteSiteNames(*settings, languageIndex, siteName, slogan);
  const std::string language = codepage::Utf16ToUtf8(settings->GetLanguageDisplayName(languageIndex));
  if (TemplateShowsSiteNameAsText(*settings)) {
    UpdateSiteNameInPages(dm().tabWeb_clone, language, true, *settings);
  } else {
    RenderTitleImage(language, *settings);
    // Banner images are redrawn only when the project's template has a banner map.
    if (IsFile(settings->projectTemplateFolder + "images/banner.map")) ribbonServices().RegenerateBannerImages();
  }
  buildServices().ReloadBrowsePage();
}

}  // namespace vlm
