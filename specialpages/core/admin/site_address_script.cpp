/*
 * Writes a small PHP file into the data folder that defines $vlm_site with the site's address from
 * COMPANYURL.
 */
#include "specialpages/core/admin/site_address_script.h"

#include <string>

#include "foundation/core/web/php_literal.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"

namespace vlm {

void WriteSiteAddressScript(const TWebIni& settings, const AdminFolders& folders) {
  // The address is escaped for single quotes, so a quote or backslash in it cannot end the literal
  // early.
  const std::string literal = "'" + PhpSingleQuoted(settings.COMPANYURL) + "'";
  WriteIfChanged(folders.data + "vlm_site.php",
                 "<?php\n// The site's own address, for the links of its feeds and mails.\n"
                 "$vlm_site = array('address' => " +
                     literal + ");\n");
}

}  // namespace vlm
