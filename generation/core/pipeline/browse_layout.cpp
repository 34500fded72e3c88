/*
 * Finds the template's browse-mode list and reads three sizes from it; a caller wanting the whole
 * list can stop at the first step.
 */
#include "generation/core/pipeline/browse_layout.h"

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/pipeline/template_section.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string ReadBrowseModeList(const TWebIni& settings) {
  std::string list;
  for (const std::string& folder : {settings.userTemplateFolder, settings.projectTemplateFolder}) {
    if (!folder.empty() && std::filesystem::exists(folder + "bmode.ini")) {
      // The first folder that has the file wins, even if its file is empty; the section is then
      // tried, not the next folder.
      list = LoadTextFile(folder + "bmode.ini");
      break;
    }
  }
  if (list.empty()) list = PageSection(settings, "bmode.ini");
  return Trim(list);
}

BrowseLayout ReadBrowseLayout(const TWebIni& settings) {
  const std::string list = ReadBrowseModeList(settings);
  auto value = [&](int n) { return ParseInt(Trim(GetField(list, n)), 0); };
  // Order matters: the values fill headerHeight, menuHeight and menuWidth by position.
  return {value(5), value(6), value(7)};
}

}  // namespace vlm
