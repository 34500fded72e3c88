#include "templates/core/template_ribbon_services.h"

#include "site/core/settings/web_ini.h"
#include "templates/core/site_title/site_title_settings.h"

#include "templates/core/images/title_images.h"

namespace vlm {

// Every headline carries the site name, so each one is drawn anew, not only the missing ones.
void TemplateRibbonServices::RegenerateBannerImages() { vlm::RegenerateBannerImages(true); }

std::string TemplateRibbonServices::GetSiteTitleImage(int elementCode) {
  const TWebIni* settings = WebIni();
  return settings ? vlm::GetSiteTitleImage(*settings, false, elementCode == 0, "") : std::string();
}

}  // namespace vlm
