/*
 * Builds paths from menu and template file names by joining text, so the folders passed in must
 * already end with a slash. Nothing is created on disk.
 */
#include "site/core/project/addresses/site_paths.h"

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string GetMenuFolderName(std::string_view menuName) { return ReplaceNonWordChars(menuName, true); }

std::string GetMenuTempFolder(std::string_view menuName) {
  const TWebIni* settings = WebIni();
  if (settings == nullptr) return {};
  return settings->ProjectFolder() + "tempmenus/" + GetMenuFolderName(menuName) + "/";
}

// The first two places are tested in turn, so a user's copy hides the template's. The shared path
// is returned untested, and a caller must be ready for a file that does not exist.
std::string ResolveTemplateFile(const std::string& projectFolder, const std::string& templateFolder,
                                const std::string& fileName) {
  if (std::string user = projectFolder + "template_user/" + fileName; PathExists(user)) return user;
  if (std::string own = templateFolder + fileName; PathExists(own)) return own;
  return ProgramFolder() + "webtemplates/___shared/" + fileName;
}

}  // namespace vlm
