/*
 * Mirrors the program's jQuery UI folder into the site, keeping its subfolder layout.
 */
#include "generation/core/support/jquery_ui.h"

#include <filesystem>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/copy_if_changed.h"

namespace vlm {

void CopyJqueryUiToSite(const std::string& projectFolder) {
  namespace fs = std::filesystem;
  const fs::path source = ProgramFolder() + "webtemplates/___shared/jquery-ui";
  std::error_code error;
  // Through the error_code a source folder that is missing ends the loop before its first pass
  // instead of throwing, so nothing is copied.
  for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string relative = fs::relative(it->path(), source).generic_string();
    CopyFileIfChanged(it->path().string(), projectFolder + "web/jquery-ui/" + relative);
  }
}

}  // namespace vlm
