#include "specialpages/core/admin/admin_lang.h"

#include "foundation/core/files/program_folder.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"

namespace vlm {

// Until the language sets are installed the scripts get no labels; they
// fall back to their own English texts.
std::string GlobalLangArrays(const TWebIni&, GlobalLangMode, const std::string&) { return {}; }

void InstallPageLangSet(const TWebIni& settings, int pageType) {
  if (pageType != 190) return;
  const std::string name = "lister_lang_set.txt";
  CopyUnlessSameSize(ProgramFolder() + "presets/" + name + (settings.UNICODE2 ? ".uni" : ""),
                     settings.ProjectFolder() + "web/vlm_data/" + name);
}

}  // namespace vlm
