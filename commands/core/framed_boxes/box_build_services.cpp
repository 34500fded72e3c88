/*
 * Connects framed boxes to page building through the current project's settings. Border tags are
 * converted with sources taken from the project and program folders, and the box kinds found in a
 * page are noted as flags in the settings. TableBlocksCss later reads those flags to choose the
 * rules, so detection has to come before it. Where there are no settings, conversion and CSS fall
 * back to the chained services.
 */
#include "commands/core/framed_boxes/box_build_services.h"

#include "commands/core/framed_boxes/box_css.h"
#include "commands/core/framed_boxes/box_markup.h"
#include "commands/core/framed_boxes/table_block_preset.h"
#include "commands/core/framed_boxes/toggle_script.h"
#include "generation/core/default_answers.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/build/page_outcome.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

BoxSources ProjectBoxSources(const TWebIni& settings) {
  BoxSources sources;
  const std::string program = ProgramFolder();
  const std::string project = settings.ProjectFolder();
  // The folders are captured by value because these functions are called after this one has
  // returned.
  sources.itemHtml = [program](const std::string& section) { return GetSiteIniSection("", program, section); };
  sources.presetText = [project](const std::string& name) {
    return LoadTableBlockPreset(name, project + "web/extimages/");
  };
  sources.xm3Template = settings.TEMPLATEXM3;
  sources.emptyEnding = settings.IsXhtml() ? " />" : ">";
  sources.framedTablesFolder = project + "framed_tables/";
  sources.webImagesFolder = project + "web/images/";
  return sources;
}

std::string FramedBoxServices::ConvertBorderTags(const std::string& html, const std::string& variant,
                                                 const std::string& pageFolder) {
  const TWebIni* settings = WebIni();
  if (!settings) return ChainedOutsideServices::ConvertBorderTags(html, variant, pageFolder);
  // The qualifier is needed: inside the member, the plain name would find the member itself and
  // not the free function.
  return vlm::ConvertBorderTags(html, variant, pageFolder, ProjectBoxSources(*settings));
}

void FramedBoxServices::DetectUsedBlocks(const std::string& html) {
  TWebIni* settings = WebIni();
  if (!settings || settings->TEMPLATEXM3) return;
  UsedBoxKinds used;
  DetectUsedBoxKinds(html, used);
  // Pages rendered together each note the kinds they use after their turn.
  EditSettingsAfterPage(*settings, [used](TWebIni& edited) {
    if (used.kinds[0]) edited.CSS_USEFTTYPE1 = true;
    if (used.kinds[1]) edited.CSS_USEFTTYPE2 = true;
    if (used.kinds[2]) edited.CSS_USEFTTYPE3 = true;
  });
}

std::string FramedBoxServices::FixToggleScript(int pageType, int pageId, const std::string& html) {
  // A page setting that is not stored reads as an empty text.
  return vlm::FixToggleScript(pageType, pageId, html, [](int id, const std::string& key) {
    return pageSettingsStore().ReadPageSetting(id, key, "");
  });
}

std::string FramedBoxServices::TableBlocksCss() {
  TWebIni* settings = WebIni();
  if (!settings || settings->TEMPLATEXM3) return ChainedOutsideServices::TableBlocksCss();
  const std::string program = ProgramFolder();
  const std::string section =
      GetSiteIniSection(settings->projectTemplateFolder, program, "FRAMED_CSS_XM1", settings->userTemplateFolder);
  // A sub-sub-menu drawn as a type III box needs its rules as well.
  const std::string subSub =
      GetSiteIniSection(settings->projectTemplateFolder, program,
                        settings->SUBSUBPOS == 1 || settings->SUBSUBPOS == 2 ? "PAGESUBSUBTAG" : "H-PAGESUBSUBTAG",
                        settings->userTemplateFolder);
  // Must run before the flags are gathered below, or the type III rules would be left out of this
  // answer.
  if (subSub.find("\"sub_t") != std::string::npos) settings->CSS_USEFTTYPE3 = true;
  const UsedBoxKinds used{{settings->CSS_USEFTTYPE1, settings->CSS_USEFTTYPE2, settings->CSS_USEFTTYPE3}};
  const BuildingOnNextAnswer buildingOn("TableBlocksCss");
  // The box rules come first and the chained services' CSS follows, so at equal specificity the
  // later rules win.
  return RuntimeBoxCss(section, used) + ChainedOutsideServices::TableBlocksCss();
}

}  // namespace vlm
