/*
 * Picks the published site's address out of the project settings and passes it to the browser
 * opener.
 */
#include "shell/core/commands/site_address.h"

#include "foundation/core/web/product_links.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string SiteAddress(const TWebIni& settings) {
  std::string address =
      settings.UPLOADTODIR && !settings.ALTSITEURL.empty() ? settings.ALTSITEURL : settings.COMPANYURL;
  if (!address.empty() && address.find(':') == std::string::npos) address = "http://" + address;
  return address;
}

bool OpenOnlinePreview() {
  const TProject* project = Project();
  // The && chain stops before the dereference when no project is bound or it has no settings.
  return project && project->settings && OpenWebAddress(SiteAddress(*project->settings));
}

}  // namespace vlm
