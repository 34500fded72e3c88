/*
 * Reads a named template block for the per-page passes, taking the template and project folders
 * from the settings so that callers need only the block's name.
 */
#include "generation/core/pipeline/template_section.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string PageSection(const TWebIni& settings, const std::string& name, bool trim) {
  return GetSiteIniSection(settings.projectTemplateFolder, ProgramFolder(), name, settings.ProjectFolder(), trim);
}

}  // namespace vlm
