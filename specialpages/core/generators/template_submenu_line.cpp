/*
 * Reads the sub-menu line from site.ini; a configured template folder must end in a separator,
 * because the file name is appended directly.
 */
#include "specialpages/core/generators/template_submenu_line.h"

#include "foundation/core/settings/section_block.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string TemplateSubmenuLine(const TWebIni& settings) {
  const std::string folder =
      settings.projectTemplateFolder.empty() ? settings.ProjectFolder() + "template/" : settings.projectTemplateFolder;
  return ReadFileSection(folder + "site.ini", "V-SUBMENU-TAG-TEXT", false);
}

}  // namespace vlm
