/*
 * Supplies values that two generated scripts share, so both show the same colours and fields.
 */
#include "specialpages/core/admin/admin_site_values.h"

#include "foundation/core/css/css_template_colours.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/lister/data_fields.h"

namespace vlm {

void FillChartColours(TWebIni& settings, const std::string& programFolder) {
  // Empty means not yet chosen: colours already in the settings are kept, and a second call in the
  // same build changes nothing.
  if (settings.CA_GRAPH_COLORS.empty())
    settings.CA_GRAPH_COLORS = GetChartColorsFromCss(LoadSource(programFolder + "templates/ca.css"));
}

std::string RegistrationFields() {
  return pageSettingsStore().ReadPageSetting(0, "REG_FIELDS", DefaultRegistrationFields());
}

std::string RegistrationFieldsArray() { return DataFieldsToPhpArray(RegistrationFields(), false); }

}  // namespace vlm
