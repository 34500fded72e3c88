/*
 * Joins the store's paths onto the program folder, ending them in a slash so a file name can
 * follow directly; a rejected name gives an empty string instead of a path.
 */
#include "templates/core/store/template_store.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"

namespace vlm {

std::string TemplateStoreFolder() { return ProgramFolder() + "webtemplates/"; }

std::string SharedTemplateFolder() { return TemplateStoreFolder() + "___shared/"; }

std::string StyleFolder(const std::string& templateName, const std::string& styleName) {
  if (!IsSingleEntryName(templateName) || !IsSingleEntryName(styleName)) return "";
  return TemplateStoreFolder() + templateName + "/" + styleName + "/";
}

}  // namespace vlm
