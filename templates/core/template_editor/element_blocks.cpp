/*
 * Maps an element's index to its settings section and moves that section between the template's
 * site.ini and the user's user.ini. Reading and writing belong together: a block written back
 * equal to the template's is stored empty, and an empty user block lets the template's text
 * through again on the next read.
 */
#include "templates/core/template_editor/element_blocks.h"

#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/engine/template_files.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

// The folder is joined to the file name directly, so it must end with a separator. An index
// outside 0 to 5 gives an empty name.
std::string ElementBlockName(int index, const std::string& templateFolder) {
  const std::string siteIni = templateFolder + "site.ini";
  switch (index) {
    case 0: return "BUTTONIMAGE";
    case 1: return "PAGEHEADERIMAGE";
    case 2: return ReadFileValue(siteIni, "TEMPLATE-MAINMENU", "") + "-MAINMENU-BTN";
    case 3: return ReadFileValue(siteIni, "TEMPLATE-SUBMENU", "") + "-SUBMENU-BTN";
    case 4: return ReadFileValue(siteIni, "TEMPLATE-SUBMENU", "") + "-SUBSUBMENU-BTN";
    case 5: return "CATEGORYHEADERIMAGE";
    default: return {};
  }
}

std::string ReadElementBlock(int index, const std::string& userFolder, const std::string& templateFolder) {
  const std::string name = ElementBlockName(index, templateFolder);
  std::string block = ReadTemplateSection(userFolder, templateFolder, name);
  // Levels 3 and 4 share the TEMPLATE-SUBMENU value, so changing "X-SUBSUBMENU-BTN" to
  // "X-SUBMENU-BTN" names the right section.
  if (index == 4 && Trim(block).empty())
    block = ReadTemplateSection(userFolder, templateFolder, ReplaceFirst(name, "SUBSUBMENU", "SUBMENU"));
  return block;
}

void WriteUserTemplateBlock(TWebIni& settings, const std::string& name, std::string text) {
  const std::string templateBlock = ReadFileSection(settings.projectTemplateFolder + "site.ini", name, false);
  if (name == "BUTTONIMAGE") {
    settings.buttonImageExtension.clear();
    // Program templates draw single-state buttons only.
    if (!settings.WEBTEMPLATE_ART) text = ReplaceFirst(text, "DUALSTATEBUTTONS TRUE", "DUALSTATEBUTTONS FALSE");
  }
  // Both sides are trimmed, so blank lines around a block do not make it count as changed.
  const std::string own = Trim(text);
  WriteFileSection(settings.userTemplateFolder + "user.ini", name,
                   own == Trim(templateBlock) ? std::string() : "\r\n" + own + "\r\n");
}

std::string ElementBackImage(const std::string& block) { return ExtractBetweenTrimmed(block, "BACKIMAGEPATH ", "\n"); }

}  // namespace vlm
