/*
 * Hands out the program's shared style sheet, filling it from the open project's style files on
 * first use and returning a reference to that one object afterwards.
 */
#include "generation/core/styles/site_sheet.h"

#include "content/core/styles/style_files.h"
#include "foundation/core/files/paths/program_folder.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

const richdoc::StyleSheet& OpenProjectSiteSheet(const TWebIni& settings) {
  richdoc::StyleSheet& sheet = siteStyleSheet();
  // A sheet that already has text styles is returned as it is, even when the settings passed in
  // differ.
  if (sheet.textStyles.empty())
    sheet = LoadSiteStyleSheet({.programFolder = ProgramFolder(),
                                .templateFolder = settings.projectTemplateFolder,
                                .projectFolder = settings.ProjectFolder(),
                                .artTemplate = settings.WEBTEMPLATE_ART,
                                .utf8 = settings.UNICODE2,
                                .koreanFont = settings.USEKOREANFONT});
  return sheet;
}

}  // namespace vlm
